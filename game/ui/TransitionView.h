#pragma once
// The loading screen between scenes: one of the ships at random, a shine across it once it has
// entered, and the load's progress.
#include <string>
#include <vector>

#include "engine/base/Rng.h"
#include "engine/object/Ref.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/UiImage.h"
#include "game/ui/BaseView.h"
#include "game/ui/ImgProgressBar.h"

namespace orbitwing {

class TransitionView : public BaseView {
public:
    std::vector<std::string> ships;      // sprite names of the ship pictures
    eng::Ref<eng::UiImage> imgShip;      // shows one of them at its own size
    eng::Ref<eng::ShineEffect> shiny;    // on the picture
    eng::Ref<ImgProgressBar> progressBar;

    // Picks a ship uniformly, progress 0, hides the resource top bar; the parameter is ignored.
    void Setup(const ViewParam* p) override;
    // Progress of the load in 0..1.
    void SetProgress(float progress);
    void OnEndShowView() override;  // the shine plays from its start

    void Reflect(eng::Reflector& r) override;  // BaseView's, ships, imgShip, shiny, progressBar

private:
    eng::Rng pick_{0x7A5E};  // a cosmetic stream of its own, never the gameplay one
};

}  // namespace orbitwing
