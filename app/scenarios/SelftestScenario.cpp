// selftest: exercises the engine core end to end on the headless backend — objects, templates with
// tuning values and internal references, routines on the scaled and real clocks, events whose
// listeners die with their objects, a scene load with a kept object, and the preference store.
#include <cmath>
#include <string>

#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/base/Event.h"
#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"

namespace orbitwing {

// A small moving part with tuning values and references into its own template.
class SelftestProbe : public eng::Behaviour {
public:
    float speed = 1;
    std::string label;
    eng::Ref<eng::Node> muzzle;
    eng::Ref<SelftestProbe> partner;
    int updates = 0;
    int steps = 0;

    // The names given here are the keys a template sets the fields by. The two counters are left
    // out because they only record what happens to this probe during the run.
    void Reflect(eng::Reflector& r) override {
        r("speed", speed);
        r("label", label);
        r("muzzle", muzzle);
        r("partner", partner);
    }
    void OnUpdate() override {
        ++updates;
        // With the speed of 2.5 that the copy check expects, the probe turns by 25 for each scaled
        // second, and it stands still while the time scale is 0.
        transform().RotateZ(speed * eng::Time::deltaTime() * 10.0f);
    }
    void OnFixedUpdate() override { ++steps; }
};
ENG_COMPONENT(SelftestProbe);

// Lives across the scene load and counts ticks of both clocks.
class SelftestKeeper : public eng::Behaviour {
public:
    int scaledTicks = 0;
    int realTicks = 0;
    int frameWaits = 0;
    eng::Routine ScaledClock() {
        for (;;) {
            co_await eng::wait::Seconds{1.0};
            ++scaledTicks;
        }
    }
    eng::Routine RealClock() {
        for (;;) {
            co_await eng::wait::Realtime{0.5};
            ++realTicks;
        }
    }
    // The three kinds of wait are chained, so the count reaches 1 only after each has resumed in
    // turn. A final 0 means that one of them never came back.
    eng::Routine Frames() {
        co_await eng::wait::NextFrame{};
        co_await eng::wait::EndOfFrame{};
        co_await eng::wait::PhysicsStep{};
        ++frameWaits;
    }
    void OnStart() override {
        StartRoutine(ScaledClock());
        StartRoutine(RealClock());
        StartRoutine(Frames());
    }
};
ENG_COMPONENT(SelftestKeeper);

// Setup creates the objects, OnFrame runs one check at each of a few fixed frame numbers, and
// Report writes down what was seen. The checks build on each other: probe 0 is destroyed at frame
// 30, so the copy at frame 60 is taken from probe 1, before the load at frame 120 starts.
class SelftestScenario final : public Scenario {
public:
    void Setup(ScenarioContext&) override {
        firstDraw_ = GameConstant::rnd.RangeInclusive(0, 999999);  // shows the run's seed took effect
        eng::Node& keeper = eng::Node::Create("Keeper");
        keeper_ = &keeper.AddComponent<SelftestKeeper>();
        // This has to happen before the load at frame 120, or the keeper would go with the old
        // scene and its tick counts with it.
        eng::KeepAcrossLoads(keeper);
        for (int i = 0; i < 3; ++i) {
            eng::Node* n = eng::Instantiate("Selftest/Probe");
            // A template that fails to load leaves probes_ shorter than three, which shows up as
            // "templates" in the report.
            if (!n) continue;
            n->transform().SetLocalPosition({static_cast<float>(i) - 1.0f, 2, 0});
            probes_.push_back(n->GetComponent<SelftestProbe>());
        }
        // Each listener is bound to its probe's node, so its lifetime ends with that node. The
        // lambda adds the event's argument, so one Invoke(1) adds one per living listener.
        for (eng::Ref<SelftestProbe>& p : probes_)
            if (p) ping_.Subscribe(p->node(), [this](int n) { pings_ += n; });
    }

    void OnFrame(ScenarioContext& ctx) override {
        uint64_t f = eng::Time::frameCount();
        if (f == 30) {
            // One probe goes; its listener must never be called again.
            if (!probes_.empty() && probes_[0]) eng::Destroy(probes_[0]->node());
            // Invoked in the same frame as the Destroy above, so the listener must already be
            // silent. Three probes less one gives pings_ == 2; a 3 would mean the destroyed probe
            // was still called.
            ping_.Invoke(1);
        }
        if (f == 60) {
            eng::Node* copy = probes_.size() > 1 && probes_[1] ? eng::Instantiate(probes_[1]->node()) : nullptr;
            auto* p = copy ? copy->GetComponent<SelftestProbe>() : nullptr;
            // The copy must carry the tuning value, and its references must point into itself: the
            // muzzle sits two levels below the copy's root, and the partner is on another node
            // than the partner of the source probe.
            copyOk_ = p && p->speed == 2.5f && p->muzzle && p->muzzle->parent() && p->muzzle->parent()->parent() == copy &&
                      p->partner && &p->partner->node() != &probes_[1]->partner->node();
        }
        if (f == 120) load_ = ctx.engine.scenes().LoadAsync("Selftest");
        // Between these two frames Seconds waits make no progress while Realtime waits go on, so
        // one stopped second adds about two to realTicks and nothing to scaledTicks.
        if (f == 180) eng::Time::setTimeScale(0);   // a second with the scaled clock stopped
        if (f == 240) eng::Time::setTimeScale(1);
        if (f == 300) {
            auto& prefs = *ctx.engine.platform().prefs;
            prefs.SetInt("selftestFrames", static_cast<int>(f));
            prefs.SetString("selftestText", "Orbit Wing \xC4\x91\xC6\xB0\xE1\xBB\x9Dng");
            // The fallbacks, -1 and an empty text, differ from what was stored, so a lost key
            // fails the check. The text holds multi-byte UTF-8 characters to show that they
            // survive the round trip.
            prefsOk_ = prefs.GetInt("selftestFrames", -1) == 300 &&
                       prefs.GetString("selftestText").value_or("") == "Orbit Wing \xC4\x91\xC6\xB0\xE1\xBB\x9Dng";
        }
    }

    void Report(ScenarioContext& ctx) override {
        eng::World& world = ctx.engine.world();
        auto& r = ctx.result;
        r["gameplayDraw"] = firstDraw_;
        r["templates"] = static_cast<int>(probes_.size());
        r["copy"] = copyOk_;
        r["pings"] = pings_;
        r["listeners"] = static_cast<int>(ping_.ListenerCount());
        // A -1 says the keeper itself is gone, which a plain 0 could not tell from clocks that
        // never ticked.
        r["scaledTicks"] = keeper_ ? keeper_->scaledTicks : -1;
        r["realTicks"] = keeper_ ? keeper_->realTicks : -1;
        r["frameWaits"] = keeper_ ? keeper_->frameWaits : -1;
        r["sceneLoaded"] = load_ && load_->isDone();
        r["activeScene"] = ctx.engine.scenes().activeSceneName();
        r["kept"] = static_cast<bool>(keeper_);
        r["oldProbesGone"] = load_ && load_->isDone() && !probes_[1];
        auto* sceneProbe = world.FindFirst<SelftestProbe>();
        r["sceneProbeUpdates"] = sceneProbe ? sceneProbe->updates : -1;
        r["prefs"] = prefsOk_;
        r["nodes"] = static_cast<int>(world.liveNodeCount());
        float angle = sceneProbe ? sceneProbe->transform().localRotationZ() : 0.0f;
        // Parsing the fixed text back puts a number with at most three decimals into the report
        // instead of a string or a long float.
        r["sceneProbeAngle"] = nlohmann::ordered_json::parse(eng::text::FormatFixed(angle, 3));
        // Only these three results decide failure; the other entries are just reported. The
        // preferences are checked at frame 300, so a run that ends earlier fails here.
        if (!copyOk_ || !prefsOk_ || pings_ != 2) ctx.Fail("the engine self test found a fault");
    }

private:
    eng::Ref<SelftestKeeper> keeper_;
    std::vector<eng::Ref<SelftestProbe>> probes_;
    eng::Event<int> ping_;
    int pings_ = 0;
    int firstDraw_ = 0;
    bool copyOk_ = false;
    bool prefsOk_ = false;
    std::shared_ptr<eng::SceneLoad> load_;
};

ORBITWING_SCENARIO("selftest", SelftestScenario);

}  // namespace orbitwing
