/*
 * Asks one question per opening. Setup copies the param into p, re-arms the buttons and shows the
 * layout for p.type; a tap then goes through Answer, which runs the matching callback from p and
 * hides the dialog.
 */
#include "game/ui/screens/ConfirmDialog.h"

#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/config/LanguageCfR.h"
#include "game/fx/SFXManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/TextTranslator.h"

namespace orbitwing {

ENG_COMPONENT(ConfirmDialog);

namespace {
// Switches the whole node on or off, and skips a reference that is not set.
template <class T>
void Show(eng::Ref<T>& ref, bool on) {
    if (T* t = ref.get()) t->node().SetActive(on);
}
}  // namespace

void ConfirmDialog::Reflect(eng::Reflector& r) {
    BaseDialog::Reflect(r);
    r("btnYes", btnYes);
    r("btnNo", btnNo);
    r("txtDesResource", txtDesResource);
    r("txtDesRate", txtDesRate);
    r("txtYes", txtYes);
    r("imgAds", imgAds);
    r("img", img);
}

void ConfirmDialog::OnInit() {
    if (QButton* b = btnYes.get()) b->onClick.Subscribe(*this, [this] { Answer(true); });
    if (QButton* b = btnNo.get()) b->onClick.Subscribe(*this, [this] { Answer(false); });
}

void ConfirmDialog::Setup(const DialogParam* param) {
    if (const auto* q = dynamic_cast<const ConfirmDialogParam*>(param)) p = *q;
    answered_ = false;
    for (QButton* b : {btnYes.get(), btnNo.get()})
        if (b) b->interactable = true;
    // Everything is hidden first because the same dialog serves both layouts, and the last opening
    // may have left the other one showing.
    Show(txtDesResource, false);
    Show(txtYes, false);
    Show(txtDesRate, false);
    Show(imgAds, false);
    Show(img, false);
    const int lang = TextTranslator::CurrentLanguage();
    if (p.type == ConfirmDialogType::RATE) {
        if (eng::Text* t = txtDesRate.get()) t->text = p.langCfR ? p.langCfR->GetTranslate(lang) : std::string();
        Show(txtYes, true);
        Show(txtDesRate, true);
    } else {
        Show(txtDesResource, true);
        Show(imgAds, true);
        Show(img, true);
        // The offer's text has paramKey replaced by param: "Get {0}" with key "{0}" and param "50"
        // reads "Get 50". Without a language record, param itself is the whole text.
        if (eng::Text* t = txtDesResource.get())
            t->text = p.langCfR ? eng::text::ReplaceAll(p.langCfR->GetTranslate(lang), p.paramKey, p.param) : p.param;
        if (eng::UiImage* i = img.get()) i->SetSprite(p.sprite);
    }
}

// answered_ is set before the callback runs, so a second tap finds it set and returns; Setup
// clears it for the next opening.
void ConfirmDialog::Answer(bool yes) {
    if (answered_) return;
    answered_ = true;
    for (QButton* b : {btnYes.get(), btnNo.get()})
        if (b) b->interactable = false;
    if (yes) SFXManager::ins().PlayUIYes();
    else SFXManager::ins().PlayUINo();
    // The action may open the same dialog again, so the copy it runs from is its own.
    std::function<void()> action = yes ? p.onYes : p.onNo;
    if (action) action();
    DialogManager::ins().HideDialog(DialogIndex::CONFIRM);
}

}  // namespace orbitwing
