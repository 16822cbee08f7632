#pragma once
// The screen the game stops on when it cannot go on (a table that does not load, a scene that is
// missing): a title and what went wrong, over everything else, kept across scene loads. There is no
// way on from it; the player closes the game.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace orbitwing {

class ErrorScreen : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "Boot/ErrorScreen";  // the screen's template

    eng::Ref<eng::Text> title;    // what stopped the game
    eng::Ref<eng::Text> message;  // the details, as the log has them

    // Shows the screen with these texts, building it on first use (the same screen afterwards). None
    // when its template is missing; the log has the texts either way.
    static ErrorScreen* Show(const std::string& titleText, const std::string& messageText);
    // The screen shown now, none before the first Show.
    static ErrorScreen* current() { return current_.get(); }

    void Reflect(eng::Reflector& r) override;  // title, message

private:
    static inline eng::Ref<ErrorScreen> current_;
};

}  // namespace orbitwing
