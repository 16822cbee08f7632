#pragma once
// One boss: hit points and template.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

class BossCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("hp", hp);
        r("template", template_);
    }

    int Id() const { return id; }  // boss id 1..10, also the number of its behaviour
    int Hp() const { return hp; }  // hit points before scales
    // Asset path of the boss template.
    std::string Template() const { return "Boss/" + template_; }
    // The template name as authored.
    const std::string& TemplateName() const { return template_; }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t hp = 0;
    std::string template_;
};

}  // namespace orbitwing
