/*
 * Fills the wave's line pool when the wave sets the extension up, taking the number of lines from
 * the electric parameter record.
 */
#include "game/wave/W_Ext_Electric.h"

#include "engine/base/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/wave/W_Exit_Electric_Param.h"

namespace orbitwing {

ENG_COMPONENT(W_Ext_Electric);

void W_Ext_Electric::Reflect(eng::Reflector& r) { r("linePar", linePar); }

void W_Ext_Electric::Setup(const W_Ext_Setup_Param& param) {
    const auto* electric = dynamic_cast<const W_Exit_Electric_Param*>(&param);
    // A record of another kind leaves the pool as it was.
    if (electric == nullptr) {
        eng::Log::Error("The electric links were set up without a line count; they make no lines");
        return;
    }
    pool = TK_Local_Pool<LineParExt>(linePar, electric->count, &node());
}

}  // namespace orbitwing
