/*
 * Answers where the view and the player are, with fixed values to fall back on when the camera or
 * the marker cannot tell. Nothing is cached: each call looks the camera up again, so answers
 * change as soon as it has a size.
 */
#include "game/wave/FormationField.h"

#include "engine/object/Node.h"
#include "game/core/QCameraExt.h"
#include "game/player/PlayerDumo.h"

namespace orbitwing {

namespace {

constexpr float kAuthoredHeight = 10;
constexpr float kAuthoredWidth = 5.625f;
constexpr float kFlyInDrop = 0.2f;  // of the view's height below its centre

// The battle camera once it has measured the view.
const QCameraExt* FormationView() {
    const QCameraExt* view = QCameraExt::instanceOrNull();
    // A camera whose height is still 0 counts as none, so callers get the authored size and not an
    // empty field.
    return view != nullptr && view->Height() > 0 ? view : nullptr;
}

}  // namespace

float FormationField::Height() { return FormationView() ? FormationView()->Height() : kAuthoredHeight; }
float FormationField::Width() { return FormationView() ? FormationView()->Width() : kAuthoredWidth; }
float FormationField::Left() { return FormationView() ? FormationView()->Left() : -kAuthoredWidth / 2; }
float FormationField::Right() { return FormationView() ? FormationView()->Right() : kAuthoredWidth / 2; }

eng::Vec3 FormationField::PlayerPosition() {
    // A marker that exists but is inactive is passed over too.
    if (PlayerDumo* marker = PlayerDumo::instanceOrNull(); marker && marker->node().activeInHierarchy())
        return marker->transform().position();
    const QCameraExt* view = FormationView();
    const float centreX = view ? (view->Left() + view->Right()) / 2 : 0;
    const float centreY = view ? (view->Up() + view->Down()) / 2 : 0;
    // Without a camera this is (0, -2, 0): centre 0 less 0.2 x 10.
    return {centreX, centreY - kFlyInDrop * Height(), 0};
}

}  // namespace orbitwing
