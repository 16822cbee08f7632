#pragma once
// The electric links of a wave: a local pool of link lines, sized when the wave sets it up to the number
// of enemies, under this extension's own object. The wave hands lines out and sets their ends.
#include <string>

#include "game/core/TK_Local_Pool.h"
#include "game/fx/LineParExt.h"
#include "game/wave/W_Ext.h"

namespace orbitwing {

class W_Ext_Electric : public W_Ext {
public:
    std::string linePar = "Fx/Electric_Line";          // asset path of the link line
    TK_Local_Pool<LineParExt> pool;                     // made by Setup

    W_Ext_Type GetExtType() const override { return W_Ext_Type::ELECTRIC; }
    // Makes the pool of param.count lines (a W_Exit_Electric_Param); another parameter makes none.
    void Setup(const W_Ext_Setup_Param& param) override;

    void Reflect(eng::Reflector& r) override;  // linePar
};

}  // namespace orbitwing
