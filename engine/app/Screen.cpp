/*
 * Asks the current engine's render backend on each call, answering 1080 x 1920 when there is none.
 */
#include "engine/app/Screen.h"

#include "engine/app/Engine.h"

namespace eng {

Vec2i Screen::size() {
    auto& render = Engine::Current().platform().render;
    return render ? render->ScreenSize() : Vec2i{1080, 1920};
}
int Screen::width() { return size().x; }
int Screen::height() { return size().y; }

}  // namespace eng
