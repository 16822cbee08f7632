/*
 * Turns the band of a shine effect by a fixed angle each physics step and starts the turn over
 * whenever the component is enabled; without a shine nothing turns.
 */
#include "game/fx/ShinyRotateAnim.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

ENG_COMPONENT(ShinyRotateAnim);

void ShinyRotateAnim::Reflect(eng::Reflector& r) { r("shiny", shiny); }

void ShinyRotateAnim::OnCreate() {
    if (!shiny) shiny = node().GetComponent<eng::ShineEffect>();
}

void ShinyRotateAnim::OnEnable() {
    if (eng::ShineEffect* s = shiny.get()) s->rotation = -180;
}

void ShinyRotateAnim::OnFixedUpdate() {
    eng::ShineEffect* s = shiny.get();
    if (!s) return;
    s->rotation += 5;
    // -180 and 180 are the same angle, so the reset shows no jump; a turn takes 360 / 5 = 72
    // steps.
    if (s->rotation >= 180) s->rotation = -180;
}

void ShinyRotateAnim::Enable() {
    if (eng::ShineEffect* s = shiny.get()) s->setEnabled(true);
    setEnabled(true);
}

void ShinyRotateAnim::Disable() {
    if (eng::ShineEffect* s = shiny.get()) s->setEnabled(false);
    setEnabled(false);
}

}  // namespace orbitwing
