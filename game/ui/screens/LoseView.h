#pragma once
// The lost battle (LoseView): the ship, the score, the gold kept, and in normal mode try again (two
// buttons) and the hangar to upgrade the ship.
#include "engine/object/Ref.h"
#include "game/ui/LoseViewParam.h"
#include "game/ui/screens/ResultView.h"

namespace orbitwing {

class LoseView : public ResultView {
public:
    eng::Ref<QButton> btnUpgrade;   // to the ship hangar
    eng::Ref<QButton> btnTryagain;  // this level's choice again
    eng::Ref<QButton> btnReset;     // the same
    LoseViewParam p;

    void OnInit() override;
    void Setup(const ViewParam* param) override;
    void OnStartShowView() override;  // the music stops, the lose sound

    void Reflect(eng::Reflector& r) override;  // ResultView's and the references above
};

}  // namespace orbitwing
