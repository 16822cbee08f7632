/*
 * Flies the player's ship by posing as the engine's input source. Each Poll first lets the wrapped
 * source fill the frame, checks whether a life was lost, takes a fresh look at the battle, and
 * then presses, moves or lifts one simulated finger. Steer turns the planner's chosen target into
 * a screen point for that finger. The look and the choice of the previous step stay in the object,
 * so WatchLives must run before they are replaced. Report gives the counters and the recorded
 * deaths as JSON.
 */
#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/app/Engine.h"
#include "engine/base/Text.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerMovement.h"

namespace orbitwing {

Autopilot::Autopilot(eng::Engine& engine, std::unique_ptr<eng::IInputSource> inner, const DodgePlanner::Tuning& tuning)
    : inner_(std::move(inner)), planner_(tuning), engine_(engine) {}

// The old input source moves into the autopilot before the autopilot takes its place, so it goes
// on being polled inside. The platform owns the autopilot, and the reference lasts only as long as
// it stays there.
Autopilot& Autopilot::Install(eng::Engine& engine, const DodgePlanner::Tuning& tuning) {
    auto pilot = std::make_unique<Autopilot>(engine, std::move(engine.platform().input), tuning);
    Autopilot& ref = *pilot;
    engine.platform().input = std::move(pilot);
    return ref;
}

DodgePlanner::Tuning Autopilot::TuningFrom(const std::vector<std::pair<std::string, std::string>>& pairs) {
    DodgePlanner::Tuning tuning;
    for (const auto& [name, value] : pairs) tuning.Set(name, value);
    return tuning;
}

void Autopilot::Poll(eng::RawInputFrame& out) {
    if (inner_) inner_->Poll(out);
    WatchLives();
    const BattleSnapshot& snap = sight_.Look(static_cast<float>(eng::Time::deltaTime()));
    eng::Vec2 point;
    const bool fly = snap.engaged && Steer(snap, point);
    // With no flight and the finger already up there is nothing to add; a finger still down goes
    // on, because its lift must be reported.
    if (!fly && !down_) return;  // the platform's pointers as they came

    // Saved around tracker_.Report so that the mouse position the platform gave survives it.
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
        // On frames between choices these counters stand still, so threatened and unsafe count
        // choices, not frames.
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
        // The ship settles at finger plus anchor, so the finger goes to target minus anchor:
        // target x 2.0 with anchor x 0.1 puts it at 1.9.
        world = choice_.target - ship->anchorDir.xy();
    }
    const eng::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    // Without a renderer the size is 0 by 0, so a point with a positive coordinate counts as off
    // the screen.
    const eng::Vec2i size = engine_.platform().render ? engine_.platform().render->ScreenSize() : eng::Vec2i{0, 0};
    if (s.x < 0 || s.y < 0 || s.x > static_cast<float>(size.x) || s.y > static_cast<float>(size.y)) {
        // Off the screen, where no finger can go: lift, and touch down on the ship again next time.
        ++stats_.fingerClamped;
        return false;
    }
    screenPoint = {s.x, s.y};
    return true;
}

std::string Autopilot::Death::Line() const {
    static const char* const kSource[] = {"touched an enemy", "shot", "touched the boss", "boss attack"};
    const char* what = source >= 0 && source < 4 ? kSource[source] : "hit";
    std::string line = eng::text::FormatFixed(battleSeconds, 1) + " s (" + eng::text::FormatFixed(runSeconds, 2) +
                       " s of the run) in " + (wave[0] ? wave : "no wave") + ": " + what + " (enemy " +
                       std::to_string(entityId) + ", attack " + std::to_string(entityParam) + ") at " +
                       eng::text::FormatFixed(ship.x, 2) + "," + eng::text::FormatFixed(ship.y, 2) + ", ";
    // A choice judged safe makes the hit "not foreseen"; an unsafe one reads "no way out seen"
    // when it was under threat, else "foreseen".
    line += predictedSafe ? "not foreseen" : (threatened ? "no way out seen" : "foreseen");
    return line + ", " + std::to_string(threatsNear) + " threats near";
}

void Autopilot::WatchLives() {
    PlayerMaster* master = PlayerMaster::instanceOrNull();
    // -1 stands for no player. It blocks the comparison on both sides, so 3, then -1, then 3 again
    // is no loss; losing two lives between polls counts as one death.
    const int lives = master != nullptr ? master->stat.Life() : -1;
    const bool lost = lives >= 0 && lives_ >= 0 && lives < lives_;
    lives_ = lives;
    // lives_ is already up to date here, so losses after the first kMaxDeaths are simply not
    // recorded.
    if (!lost || deathCount_ >= kMaxDeaths) return;
    // The sight still holds the step before the hit.
    const BattleSnapshot& snap = sight_.snapshot();
    Death& d = deaths_[deathCount_++];
    // Clears wave too, which keeps it terminated: the strncpy below copies at most one byte less
    // than its size.
    d = Death{};
    d.ship = snap.ship;
    d.runSeconds = eng::Time::unscaledTime();
    d.target = choice_.target;
    d.predictedSafe = choice_.safe;
    d.threatened = choice_.threatened;
    d.threatsNear = choice_.threatsNear;
    const DamageInfor& hit = master->LastestDmgInfor();
    d.source = static_cast<int>(hit.source);
    d.entityId = hit.entityId;
    d.entityParam = hit.entityParam;
    if (LevelManager* level = LevelManager::instanceOrNull()) {
        const LM_Norm& norm = level->norm;
        d.battleSeconds = norm.playTime;
        // The index may lie outside waves and the slot may be null; wave then stays empty, which
        // Line words as "no wave".
        if (norm.index >= 0 && norm.index < static_cast<int>(norm.waves.size()))
            if (const Wave* wave = norm.waves[static_cast<size_t>(norm.index)].get())
                std::strncpy(d.wave, wave->node().name().c_str(), sizeof d.wave - 1);
    }
    for (const SightThreat& t : snap.threats) {
        Death::Near n;
        n.offset = t.centre - snap.ship;
        n.velocity = t.velocity;
        // A threat with no radius is measured as a box, whose larger half extent stands for its
        // size.
        n.size = t.radius > 0 ? t.radius : std::max(t.half.x, t.half.y);
        n.clearance = t.Clearance(snap.ship);
        // Kept nearest first.
        int at = std::min(d.nearestCount, Death::kNearest - 1);
        // A full list drops a newcomer no nearer than its last entry. Otherwise farther entries
        // shift back: with room for three, 0.2, 0.5, 0.9 and a new 0.4 become 0.2, 0.4, 0.5.
        if (d.nearestCount == Death::kNearest && d.nearest[at].clearance <= n.clearance) continue;
        while (at > 0 && d.nearest[at - 1].clearance > n.clearance) {
            d.nearest[at] = d.nearest[at - 1];
            --at;
        }
        d.nearest[at] = n;
        d.nearestCount = std::min(d.nearestCount + 1, Death::kNearest);
    }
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
    auto round2 = [](float v) { return std::round(v * 100) / 100; };
    auto point = [&](eng::Vec2 v) { return nlohmann::ordered_json::array({round2(v.x), round2(v.y)}); };
    nlohmann::ordered_json deaths = nlohmann::ordered_json::array();
    for (int i = 0; i < deathCount_; ++i) {
        const Death& d = deaths_[i];
        nlohmann::ordered_json one;
        one["battleSeconds"] = round2(d.battleSeconds);
        one["runSeconds"] = round2(static_cast<float>(d.runSeconds));
        one["wave"] = d.wave;
        one["ship"] = point(d.ship);
        one["target"] = point(d.target);
        one["predictedSafe"] = d.predictedSafe;
        one["threatened"] = d.threatened;
        one["threatsNear"] = d.threatsNear;
        one["source"] = d.source;
        one["entityId"] = d.entityId;
        one["entityParam"] = d.entityParam;
        nlohmann::ordered_json near = nlohmann::ordered_json::array();
        for (int k = 0; k < d.nearestCount; ++k) {
            const Death::Near& n = d.nearest[k];
            near.push_back({{"clearance", round2(n.clearance)}, {"offset", point(n.offset)},
                            {"velocity", point(n.velocity)}, {"size", round2(n.size)}});
        }
        one["nearest"] = std::move(near);
        deaths.push_back(std::move(one));
    }
    j["deaths"] = std::move(deaths);
    return j;
}

}  // namespace orbitwing
