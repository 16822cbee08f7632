// input-echo: the ship's pointer under scripted touches. Creates the input manager and prints one line
// per event it raises, with the frame it came in:
//   frame 6 OnDown 540 400
//   frame 7 OnStayDown 540 400 false
//   frame 12 OnUp 560 420
// and reports the counts (downs, ups, stays, changes: held frames whose touch count changed).
//
//   orbitwing-headless --scenario input-echo --script testdata/two-finger.txt
#include <cstdio>
#include <string>

#include "app/scenarios/Scenario.h"
#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/core/InputManager.h"

namespace orbitwing {

class InputEchoScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 120; }

    void Setup(ScenarioContext&) override {
        InputManager& im = InputManager::ins();
        eng::Node& owner = im.node();
        im.OnDown.Subscribe(owner, [this](eng::Vec2 p) {
            ++downs_;
            Print("OnDown", p, "");
        });
        im.OnUp.Subscribe(owner, [this](eng::Vec2 p) {
            ++ups_;
            Print("OnUp", p, "");
        });
        im.OnStayDown.Subscribe(owner, [this](eng::Vec2 p, bool changed) {
            ++stays_;
            if (changed) ++changes_;
            Print("OnStayDown", p, changed ? " true" : " false");
        });
    }

    void Report(ScenarioContext& ctx) override {
        ctx.result["downs"] = downs_;
        ctx.result["ups"] = ups_;
        ctx.result["stays"] = stays_;
        ctx.result["changes"] = changes_;
    }

private:
    static void Print(const char* event, eng::Vec2 p, const char* rest) {
        std::printf("frame %llu %s %s %s%s\n", static_cast<unsigned long long>(eng::Time::frameCount()), event,
                    eng::text::FormatFloatDefault(p.x).c_str(), eng::text::FormatFloatDefault(p.y).c_str(), rest);
    }

    int downs_ = 0, ups_ = 0, stays_ = 0, changes_ = 0;
};

ORBITWING_SCENARIO("input-echo", InputEchoScenario);

}  // namespace orbitwing
