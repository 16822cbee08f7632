#pragma once
// Physics probes shared by the ships and bosses, and the real-time clip playback of the views.
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/routine/Routine.h"

namespace eng {
class ClipPlayer;
class Collider2D;
}  // namespace eng

namespace orbitwing {

struct QPhysic2dExt {
    // Casts `rayCount` parallel rays along `dir` over `distance`, side by side across `size`, in order
    // k = 0 .. rayCount - 1 from pos + p x o with p = (-dir.y, dir.x) and o = -size / 2 + k x size / rayCount;
    // returns the collider of the first ray that hits anything, or none. The fan is not centred: its
    // last ray is at size / 2 - size / rayCount.
    static eng::Collider2D* MultiRaycast(int rayCount, eng::Vec2 pos, eng::Vec2 dir, float size, eng::LayerMask layerMask,
                                         float distance);

    // Plays a clip of the player on real time, whatever the time scale (a view opening while the game is
    // paused): from progress 0, at the end of every frame the real time since the previous frame is added
    // and the clip sampled there; at the clip's length a looping clip starts again at 0 and any other
    // stops. After it stops the routine yields once more and then calls onComplete (if given). A clip
    // the player lacks is logged and completes at once. Start it on the view that owns the animation:
    //   StartRoutine(QPhysic2dExt::PlayAnim(player, "panel_in", [this] { OnShown(); }));
    static eng::Routine PlayAnim(eng::Ref<eng::ClipPlayer> animation, std::string clipName,
                                 std::function<void()> onComplete);
};

}  // namespace orbitwing
