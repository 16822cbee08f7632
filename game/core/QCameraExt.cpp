#include "game/core/QCameraExt.h"

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(QCameraExt);

void QCameraExt::OnAwake() {
    main = node().GetComponent<eng::Camera>();
    if (!main) {
        // Asked for before the scene gave one (made on a bare object): measure the main camera, or the
        // play field would have no size and the ship no room to move.
        main = eng::Camera::Main();
        if (!main) {
            eng::Log::Warning("QCameraExt: no camera to measure; the play field has no size");
            return;
        }
    }
    main->orthographicSize = CameraScale::FittedSize(main->orthographicSize, main->aspect());
    height_ = 2 * main->orthographicSize;
    width_ = height_ * main->aspect();
}

eng::Vec2 QCameraExt::CameraPosition() const {
    return main ? main->transform().position().xy() : transform().position().xy();
}

float QCameraExt::Left() const { return CameraPosition().x - width_ / 2; }
float QCameraExt::Right() const { return CameraPosition().x + width_ / 2; }
float QCameraExt::Up() const { return CameraPosition().y + height_ / 2; }
float QCameraExt::Down() const { return CameraPosition().y - height_ / 2; }

bool QCameraExt::IsInCamera2D(eng::Vec2 pos, float scale) const {
    return !(pos.x < Left() * scale || pos.x > Right() * scale || pos.y > Up() * scale || pos.y < Down() * scale);
}

}  // namespace orbitwing
