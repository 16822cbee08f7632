#pragma once
// One wave: the name of its data asset.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

class WaveCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("template", template_);
    }

    int Id() const { return id; }  // wave id, referenced by levels
    // Asset path of the wave data.
    std::string Asset() const { return "Wave/" + template_; }
    // The wave's file name as authored.
    const std::string& TemplateName() const { return template_; }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string template_;
};

}  // namespace orbitwing
