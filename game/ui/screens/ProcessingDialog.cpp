/*
 * Shows a cycling wait text, runs the caller's action once at kProcessAt seconds and closes itself
 * at kCloseAt. Setup resets the three clocks and both flags, and OnUpdate advances them until
 * closing_ is set.
 */
#include "game/ui/screens/ProcessingDialog.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ProcessingParam.h"

namespace orbitwing {

ENG_COMPONENT(ProcessingDialog);

void ProcessingDialog::Reflect(eng::Reflector& r) {
    BaseDialog::Reflect(r);
    r("txtProcessing", txtProcessing);
}

void ProcessingDialog::Setup(const DialogParam* param) {
    if (const auto* p = dynamic_cast<const ProcessingParam*>(param)) processAction = p->process;
    state = 0;
    timeCount = 0;
    timeCountDeath = 0;
    timeCountProcess = 0;
    isCallProcess = false;
    closing_ = false;
    if (eng::Text* t = txtProcessing.get()) t->text = animatedText[0];
}

void ProcessingDialog::OnUpdate() {
    // Stops the text and the clocks during the exit, so HideDialog is called once per opening.
    if (closing_) return;
    const float dt = eng::Time::deltaTime();
    timeCount += dt;
    if (timeCount >= kStep) {
        timeCount = 0;
        // After the last text the index wraps to 0.
        state = (state + 1) % static_cast<int>(animatedText.size());
        if (eng::Text* t = txtProcessing.get()) t->text = animatedText[static_cast<size_t>(state)];
    }
    timeCountProcess += dt;
    if (!isCallProcess && timeCountProcess >= kProcessAt) {
        isCallProcess = true;
        if (processAction) processAction();
    }
    timeCountDeath += dt;
    // The close runs on its own clock and does not wait for a result from the action. A long frame
    // that passes both marks still runs the action first.
    if (timeCountDeath >= kCloseAt) {
        closing_ = true;
        DialogManager::ins().HideDialog(DialogIndex::PROCESSING);
    }
}

}  // namespace orbitwing
