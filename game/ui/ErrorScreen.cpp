/*
 * Logs a fatal message and puts it on one reusable screen. The log comes first, so the texts are
 * recorded even if the screen cannot be built.
 */
#include "game/ui/ErrorScreen.h"

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/ObjectBuilder.h"

namespace orbitwing {

ENG_COMPONENT(ErrorScreen);

void ErrorScreen::Reflect(eng::Reflector& r) {
    r("title", title);
    r("message", message);
}

ErrorScreen* ErrorScreen::Show(const std::string& titleText, const std::string& messageText) {
    eng::Log::Error(titleText + ": " + messageText);
    // Empty before the first call and also once the screen has been destroyed; in both cases a new
    // one is built from the template.
    ErrorScreen* screen = current_.get();
    if (!screen) {
        eng::Node* node = eng::Instantiate(kTemplate);
        screen = node ? node->GetComponent<ErrorScreen>() : nullptr;
        if (!screen) return nullptr;
        eng::KeepAcrossLoads(*node);
        current_ = screen;
    }
    screen->node().SetActive(true);
    if (eng::Text* t = screen->title.get()) t->text = titleText;
    if (eng::Text* m = screen->message.get()) m->text = messageText;
    return screen;
}

}  // namespace orbitwing
