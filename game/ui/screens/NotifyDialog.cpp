/*
 * Puts a message from NotifyParam on screen, either as given or looked up by key in the current
 * language, and closes on its button.
 */
#include "game/ui/screens/NotifyDialog.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/config/ConfigManager.h"
#include "game/fx/SFXManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/NotifyParam.h"
#include "game/ui/TextTranslator.h"

namespace orbitwing {

ENG_COMPONENT(NotifyDialog);

void NotifyDialog::Reflect(eng::Reflector& r) {
    BaseDialog::Reflect(r);
    r("btnClose", btnClose);
    r("txtNotify", txtNotify);
}

void NotifyDialog::OnInit() {
    if (QButton* b = btnClose.get())
        b->onClick.Subscribe(*this, [] {
            SFXManager::ins().PlaySound("uiClose", 1);
            DialogManager::ins().HideDialog(DialogIndex::NOTIFY);
        });
}

void NotifyDialog::Setup(const DialogParam* param) {
    const auto* p = dynamic_cast<const NotifyParam*>(param);
    eng::Text* t = txtNotify.get();
    // A param of another type, or no text reference, ends Setup here with the shown message
    // unchanged.
    if (!p || !t) return;
    if (!p->isUseKey) {
        t->text = p->text;
        return;
    }
    // The language is read at each opening, so a change of language shows the next time the dialog
    // is set up.
    if (const LanguageCfR* record = ConfigManager::ins().language.Get(p->textKey))
        t->text = record->GetTranslate(TextTranslator::CurrentLanguage());
}

}  // namespace orbitwing
