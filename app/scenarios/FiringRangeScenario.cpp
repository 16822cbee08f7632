// firing-range: a chosen ship at a chosen power count fires at stand-in ducks; the result counts the
// bullets fired (laser: shot ticks), the hits, the damage and the kills, and the heap allocations made
// after two seconds of warm-up (none are expected: every shot, hit and effect comes from a pool).
//
//   orbitwing-headless --scenario firing-range --ship 4 --upgrade 15 --seconds 10
//       --expect allocationsAfterWarmup=0 --screenshot range.png@3
// Options: --ship 1..7, --upgrade N (the power count), --robot L (its robot's level, 0 none),
// --buff 1 (the maximum-power buff throughout), --hp N (each target's hit points), --shield S and
// --rocket S (the 5 s shield and the atom rocket, S whole seconds into the run).
#include <string>

#include "app/scenarios/AllocationWindow.h"
#include "app/scenarios/FiringRange.h"
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/base/Text.h"
#include "engine/time/Time.h"
#include "game/config/ShipCfR.h"

namespace orbitwing {

class FiringRangeScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 600; }
    bool AcceptsOption(const std::string& name) const override {
        return name == "ship" || name == "upgrade" || name == "robot" || name == "buff" || name == "hp" ||
               name == "shield" || name == "rocket";
    }

    void Setup(ScenarioContext& ctx) override {
        FiringRange::Options o;
        if (!ReadInt(ctx, "ship", 1, 1, 7, o.ship) || !ReadInt(ctx, "upgrade", 1, -1000, 100000, o.upgrade) ||
            !ReadInt(ctx, "robot", 0, 0, 100, o.robot) || !ReadInt(ctx, "hp", 600, 1, 1000000000, o.targetHp))
            return;
        int buff = 0;
        if (!ReadInt(ctx, "buff", 0, 0, 1, buff)) return;
        o.buff = buff == 1;
        int shieldAt = -1, rocketAt = -1;
        if (!ReadInt(ctx, "shield", -1, -1, 100000, shieldAt) || !ReadInt(ctx, "rocket", -1, -1, 100000, rocketAt)) return;
        o.shieldAt = static_cast<float>(shieldAt);
        o.rocketAt = static_cast<float>(rocketAt);
        std::string error;
        if (!range_.Build(ctx.engine, o, error)) ctx.Fail(error);
    }

    void OnFrame(ScenarioContext& ctx) override {
        range_.Step(eng::Time::deltaTime());
        allocations_.OnFrame(ctx, DefaultFrames());
    }

    void Report(ScenarioContext& ctx) override {
        if (!range_.ship) return;
        ctx.result["ship"] = range_.ship->cfR ? range_.ship->cfR->Id() : 0;
        ctx.result["upgrade"] = range_.shoot->CurUpgrade();
        ctx.result["weaponLevel"] = range_.shoot->IsBuff() ? 999 : range_.shoot->CurShipUpgrade();
        ctx.result["damagePerHit"] = range_.ship->param ? range_.ship->param->dmgInfor.dmg : 0;
        ctx.result["shots"] = range_.shots;
        ctx.result["hits"] = range_.Hits();
        ctx.result["damage"] = range_.Damage();
        ctx.result["kills"] = range_.Kills();
        // -1: the counting allocator is not in this program, or the run ended inside the warm-up.
        ctx.result["allocationsAfterWarmup"] = allocations_.Result();
    }

private:
    // An integer option within bounds; fails the run with a message otherwise.
    static bool ReadInt(ScenarioContext& ctx, const char* name, int fallback, int lo, int hi, int& out) {
        std::string text = ctx.options.Option(name);
        if (text.empty()) {
            out = fallback;
            return true;
        }
        auto v = eng::text::ParseInt64(text);
        if (!v || *v < lo || *v > hi) {
            ctx.Fail(std::string("--") + name + " takes a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", got " + text);
            return false;
        }
        out = static_cast<int>(*v);
        return true;
    }

    FiringRange range_;
    AllocationWindow allocations_;
};

ORBITWING_SCENARIO("firing-range", FiringRangeScenario);

}  // namespace orbitwing
