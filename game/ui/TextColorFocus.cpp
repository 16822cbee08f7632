/*
 * Blinks a text by writing a ping-pong of its clock into the colour's alpha each frame; the clock
 * restarts on enable, so the blink begins from transparent.
 */
#include "game/ui/TextColorFocus.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/ui/UiAnimTime.h"

namespace orbitwing {

ENG_COMPONENT(TextColorFocus);

void TextColorFocus::Reflect(eng::Reflector& r) { r("speed", speed); }

void TextColorFocus::OnCreate() { txt = node().GetComponent<eng::Text>(); }

void TextColorFocus::OnEnable() { timeCount = 0; }

void TextColorFocus::OnUpdate() {
    timeCount += eng::Time::deltaTime() * speed;
    // At speed 1, 0.25 s gives alpha 0.25, and 1.75 s, on the way down, gives 0.25 again.
    if (eng::Text* t = txt.get()) t->color.a = UiAnimTime::PingPong(timeCount, 1);
}

}  // namespace orbitwing
