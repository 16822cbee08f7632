#pragma once
// The offer of one more life after the ship is destroyed (REVIVE): for 2000 gold or for a rewarded
// advert, with a countdown from 5 that closes the dialog. The dialog only grants the life; the player
// controller decides on the revive once it has closed. Either button locks both at the press, and one
// opening grants at most one life, so a second tap during the exit pays and grants nothing.
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/QButton.h"

namespace orbitwing {

class ReviveDialog : public BaseDialog {
public:
    static constexpr int kRevivePrice = 2000;        // gold
    static constexpr float kCountdownTime = 5.1f;    // seconds on frame time

    eng::Ref<QButton> btnGold;   // pay the price
    eng::Ref<QButton> btnAds;    // watch an advert; shown only while one is ready
    eng::Ref<eng::Text> txtCount;  // the countdown, "6" for the first tenth of a second, "0" at the end
    eng::Ref<eng::Text> txtGold;   // the price
    bool isDone = true;          // the countdown has expired (or never started)
    float timeCount = 0;         // seconds since Setup
    bool granted = false;        // this opening has given its life

    void OnInit() override;                      // the price and the two buttons
    void Setup(const DialogParam* p) override;   // the countdown from the start; buttons by gold and advert
    void OnUpdate() override;                    // the countdown

    // The number shown `elapsed` seconds into the countdown: ceiling(5.1 - elapsed).
    static int CountdownNumber(float elapsed);

    void Reflect(eng::Reflector& r) override;  // BaseDialog's and the references above

private:
    void Lock();                 // both buttons refuse presses
    void Unlock();               // after a failed advert: as Setup left them
    void Grant();                // one life (once per opening), then the dialog closes
    bool Open() const;           // open, not closing, and no life given yet
};

}  // namespace orbitwing
