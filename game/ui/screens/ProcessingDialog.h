#pragma once
// A waiting caption (PROCESSING) while an action runs: "Processing" gains a dot every 0.2 s, the
// action runs once 2 s after opening, and the dialog closes itself 7 s after opening, finished or not.
#include <array>
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"

namespace orbitwing {

class ProcessingDialog : public BaseDialog {
public:
    eng::Ref<eng::Text> txtProcessing;  // the caption
    std::array<std::string, 4> animatedText{"Processing", "Processing.", "Processing..", "Processing..."};
    int state = 0;                      // caption shown
    float timeCount = 0;                // seconds since the caption changed
    float timeCountDeath = 0;           // seconds since opening, toward 7
    bool isCallProcess = false;         // the action has run
    float timeCountProcess = 0;         // seconds since opening, toward 2
    std::function<void()> processAction;  // the action; kept from the last parameter that had one

    static constexpr float kStep = 0.2f;      // seconds per caption
    static constexpr float kProcessAt = 2;    // the action runs then
    static constexpr float kCloseAt = 7;      // the dialog closes then

    void Setup(const DialogParam* param) override;
    void OnUpdate() override;

    void Reflect(eng::Reflector& r) override;  // BaseDialog's, txtProcessing

private:
    bool closing_ = false;  // asked to close itself already
};

}  // namespace orbitwing
