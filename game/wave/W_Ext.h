#pragma once
// An extension of a wave (electric links, ...): a component under the wave object, one per kind, that
// the wave finds by its kind and sets up with a parameter record.
#include "engine/object/Behaviour.h"
#include "game/wave/W_Ext_Setup_Param.h"
#include "game/wave/path/W_Ext_Type.h"

namespace orbitwing {

class W_Ext : public eng::Behaviour {
public:
    virtual W_Ext_Type GetExtType() const = 0;              // its kind
    virtual void Setup(const W_Ext_Setup_Param& param) = 0;  // prepares it for the wave's enemies
};

}  // namespace orbitwing
