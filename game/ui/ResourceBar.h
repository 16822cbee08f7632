#pragma once
// One counter of the resource top bar: the amount and the "+" button that offers an advert for more.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/QButton.h"

namespace orbitwing {

class ResourceBar : public eng::Behaviour {
public:
    eng::Ref<QButton> btn;   // "+"
    eng::Ref<eng::Text> txt; // the amount

    QButton* Btn() const { return btn.get(); }
    eng::Text* Txt() const { return txt.get(); }

    void Reflect(eng::Reflector& r) override;  // btn, txt
};

}  // namespace orbitwing
