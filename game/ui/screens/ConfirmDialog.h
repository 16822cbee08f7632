#pragma once
// The yes/no dialog (CONFIRM) in two layouts: a reward offer with its picture and the advert mark, or
// a plain question with a yes caption. Each opening takes one answer: a second tap, or a tap on the
// other button during the exit, does nothing.
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/ConfirmDialogParam.h"
#include "game/ui/QButton.h"

namespace orbitwing {

class ConfirmDialog : public BaseDialog {
public:
    eng::Ref<QButton> btnYes;             // runs onYes and closes
    eng::Ref<QButton> btnNo;              // runs onNo and closes
    eng::Ref<eng::Text> txtDesResource;   // the offer's text (RESOURCE)
    eng::Ref<eng::Text> txtDesRate;       // the question (RATE)
    eng::Ref<eng::Text> txtYes;           // the yes caption (RATE)
    eng::Ref<eng::UiImage> imgAds;        // advert mark (RESOURCE)
    eng::Ref<eng::UiImage> img;           // the offer's picture (RESOURCE)
    ConfirmDialogParam p;                 // the question being asked

    void OnInit() override;                       // button handlers
    void Setup(const DialogParam* param) override;  // shows the layout of the question's type

    void Reflect(eng::Reflector& r) override;  // BaseDialog's and the references above

private:
    // Takes the answer once per opening: sound, action, close.
    void Answer(bool yes);
    bool answered_ = false;  // this opening has its answer
};

}  // namespace orbitwing
