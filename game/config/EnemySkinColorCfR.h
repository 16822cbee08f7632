#pragma once
// The particle colour name of a duck skin's death effect.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

class EnemySkinColorCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("skin", skin);
        r("color", color);
    }

    int Id() const { return id; }  // row number
    const std::string& Skin() const { return skin; }  // skin name, the key
    const std::string& Color() const { return color; }  // colour name in the effect's colour table

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string skin;
    std::string color;
};

}  // namespace orbitwing
