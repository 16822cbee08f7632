/*
 * Reads the battle camera's edges afresh on each call; without a camera the struct's default view
 * is returned.
 */
#include "game/boss/BossView.h"

#include "game/core/QCameraExt.h"

namespace orbitwing {

BossView BossView::Current() {
    BossView v;
    if (QCameraExt* cam = QCameraExt::instanceOrNull()) {
        v.left = cam->Left();
        v.right = cam->Right();
        v.top = cam->Up();
        v.bottom = cam->Down();
        v.centreY = (v.top + v.bottom) / 2;
        v.height = cam->Height();
    }
    return v;
}

}  // namespace orbitwing
