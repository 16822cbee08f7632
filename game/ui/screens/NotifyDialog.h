#pragma once
// A message with a close button (NOTIFY): a translated key or a text as given.
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/QButton.h"

namespace orbitwing {

class NotifyDialog : public BaseDialog {
public:
    eng::Ref<QButton> btnClose;     // closes
    eng::Ref<eng::Text> txtNotify;  // the message

    void OnInit() override;
    // With a key, its translation (a key not in the table leaves the previous text); else the text.
    void Setup(const DialogParam* param) override;

    void Reflect(eng::Reflector& r) override;  // BaseDialog's, btnClose, txtNotify
};

}  // namespace orbitwing
