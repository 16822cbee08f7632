#include "app/autopilot/Autopilot.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/player/PlayerMovement.h"

namespace orbitwing {

Autopilot::Autopilot(eng::Engine& engine, std::unique_ptr<eng::IInputSource> inner, const DodgePlanner::Tuning& tuning)
    : inner_(std::move(inner)), planner_(tuning), engine_(engine) {}

Autopilot& Autopilot::Install(eng::Engine& engine, const DodgePlanner::Tuning& tuning) {
    auto pilot = std::make_unique<Autopilot>(engine, std::move(engine.platform().input), tuning);
    Autopilot& ref = *pilot;
    engine.platform().input = std::move(pilot);
    return ref;
}

void Autopilot::Poll(eng::RawInputFrame& out) {
    if (inner_) inner_->Poll(out);
    const BattleSnapshot& snap = sight_.Look(static_cast<float>(eng::Time::deltaTime()));
    eng::Vec2 point;
    const bool fly = snap.engaged && Steer(snap, point);
    if (!fly && !down_) return;  // the platform's pointers as they came

    const bool mouseKnown = out.mouseKnown;
    const eng::Vec2 mouse = out.mousePosition;
    tracker_.BeginFrame();
    if (fly) {
        // The controls are the autopilot's: the platform's touches and button are held back.
        out.touches.clear();
        if (!down_) {
            tracker_.FingerDown(kFinger, point);
            ++stats_.presses;
        } else {
            tracker_.FingerMove(kFinger, point);
        }
        finger_ = point;
        down_ = true;
    } else {
        tracker_.FingerUp(kFinger);
        down_ = false;
        planner_.Forget();
    }
    tracker_.Report(out);
    out.mouseKnown = mouseKnown;
    out.mousePosition = mouse;
    if (fly) out.mouseButton = out.mousePressed = out.mouseReleased = false;
}

bool Autopilot::Steer(const BattleSnapshot& snap, eng::Vec2& screenPoint) {
    const eng::Camera* cam = eng::Camera::Main();
    PlayerMovement* ship = sight_.ship();
    if (cam == nullptr || ship == nullptr) return false;
    ++stats_.framesFlown;
    // A fresh choice on every kThinkEvery-th step (and on the first); between them the ship keeps
    // heading for the last one, as a player's reactions take a moment too.
    if (!down_ || stats_.framesFlown % kThinkEvery == 0) {
        choice_ = planner_.Choose(snap);
        if (choice_.threatened) ++stats_.threatened;
        if (!choice_.safe) ++stats_.unsafe;
        stats_.mostThreatsNear = std::max(stats_.mostThreatsNear, choice_.threatsNear);
    }

    eng::Vec2 world = snap.ship;  // a new touch lands on the ship, so the drag's anchor is nearly nothing
    if (down_) {
        // The movement keeps the ship at the finger plus the anchor it took when the drag began; until
        // it has taken one, the finger stays where it is.
        if (!ship->isDown) {
            screenPoint = finger_;
            return true;
        }
        ++stats_.framesSteering;
        world = choice_.target - ship->anchorDir.xy();
    }
    const eng::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    const eng::Vec2i size = engine_.platform().render ? engine_.platform().render->ScreenSize() : eng::Vec2i{0, 0};
    if (s.x < 0 || s.y < 0 || s.x > static_cast<float>(size.x) || s.y > static_cast<float>(size.y)) {
        // Off the screen, where no finger can go: lift, and touch down on the ship again next time.
        ++stats_.fingerClamped;
        return false;
    }
    screenPoint = {s.x, s.y};
    return true;
}

nlohmann::ordered_json Autopilot::Report() const {
    nlohmann::ordered_json j;
    j["framesFlown"] = stats_.framesFlown;
    j["presses"] = stats_.presses;
    j["framesSteering"] = stats_.framesSteering;
    j["threatened"] = stats_.threatened;
    j["unsafe"] = stats_.unsafe;
    j["fingerOffScreen"] = stats_.fingerClamped;
    j["mostThreatsNear"] = stats_.mostThreatsNear;
    return j;
}

}  // namespace orbitwing
