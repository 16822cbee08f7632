// firing-range: a chosen ship at a chosen power count fires at stand-in ducks; the result counts the
// bullets fired (laser: shot ticks), the hits, the damage and the kills, and the heap allocations made
// after two seconds of warm-up (none are expected: every shot, hit and effect comes from a pool).
//
//   orbitwing-headless --scenario firing-range --ship 4 --upgrade 15 --seconds 10
//       --expect allocationsAfterWarmup=0 --screenshot range.png@3
// Options: --ship 1..7, --upgrade N (the power count), --robot L (its robot's level, 0 none),
// --buff 1 (the maximum-power buff throughout), --hp N (each target's hit points), --shield S and
// --rocket S (the 5 s shield and the atom rocket, S whole seconds into the run), --enemies 1,9,11 (the
// game's own enemies by EnemyCf id instead of the stand-ins; "all" for a row of each duck and egg).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/scenarios/AllocationCount.h"
#include "app/scenarios/FiringRange.h"
#include "app/scenarios/BattleStage.h"
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/base/Text.h"
#include "engine/time/Time.h"
#include "game/config/ShipCfR.h"

namespace orbitwing {

class FiringRangeScenario final : public Scenario {
public:
    static constexpr long kWarmupFrames = 120;

    long DefaultFrames() const override { return 600; }
    bool AcceptsOption(const std::string& name) const override {
        return name == "ship" || name == "upgrade" || name == "robot" || name == "buff" || name == "hp" ||
               name == "shield" || name == "rocket" || name == "enemies";
    }

    void Setup(ScenarioContext& ctx) override {
        FiringRange::Options o;
        if (!BattleStage::ReadInt(ctx, "ship", 1, 1, 7, o.ship) ||
            !BattleStage::ReadInt(ctx, "upgrade", 1, -1000, 100000, o.upgrade) ||
            !BattleStage::ReadInt(ctx, "robot", 0, 0, 100, o.robot) ||
            !BattleStage::ReadInt(ctx, "hp", 600, 1, 1000000000, o.targetHp))
            return;
        int buff = 0;
        if (!BattleStage::ReadInt(ctx, "buff", 0, 0, 1, buff)) return;
        o.buff = buff == 1;
        int shieldAt = -1, rocketAt = -1;
        if (!BattleStage::ReadInt(ctx, "shield", -1, -1, 100000, shieldAt) ||
            !BattleStage::ReadInt(ctx, "rocket", -1, -1, 100000, rocketAt))
            return;
        o.shieldAt = static_cast<float>(shieldAt);
        o.rocketAt = static_cast<float>(rocketAt);
        if (!ReadEnemies(ctx, o.enemies)) return;
        std::string error;
        if (!range_.Build(ctx.engine, o, error)) ctx.Fail(error);
    }

    void OnFrame(ScenarioContext& ctx) override {
        range_.Step(eng::Time::deltaTime());
        ++frames_;
        if (frames_ == kWarmupFrames) {
            AllocationCount::Start();
            counting_ = true;
        }
        // Counting ends with the last frame, before the runner writes its result.
        if (counting_ && frames_ >= LastFrame(ctx)) {
            allocations_ = AllocationCount::Stop();
            counted_ = true;
            counting_ = false;
        }
    }

    void Report(ScenarioContext& ctx) override {
        const long allocations = counted_ ? allocations_ : -1;
        if (!range_.ship) return;
        ctx.result["ship"] = range_.ship->cfR ? range_.ship->cfR->Id() : 0;
        ctx.result["upgrade"] = range_.shoot->CurUpgrade();
        ctx.result["weaponLevel"] = range_.shoot->IsBuff() ? 999 : range_.shoot->CurShipUpgrade();
        ctx.result["damagePerHit"] = range_.ship->param ? range_.ship->param->dmgInfor.dmg : 0;
        ctx.result["shotsFired"] = range_.shots;  // "shots" is the runner's list of screenshots
        ctx.result["hits"] = range_.Hits();
        ctx.result["damage"] = range_.Damage();
        ctx.result["kills"] = range_.Kills();
        if (!range_.enemies.empty()) ctx.result["enemyKills"] = range_.enemyKills;
        // -1: the counting allocator is not in this program, or the run ended inside the warm-up.
        ctx.result["allocationsAfterWarmup"] = AllocationCount::Installed() ? allocations : -1;
    }

private:

    // --enemies 1,2,9,11: EnemyCf ids of the game's enemies to shoot at; "all" for one of every duck and egg.
    static bool ReadEnemies(ScenarioContext& ctx, std::vector<int>& out) {
        const std::string text = ctx.options.Option("enemies");
        if (text.empty()) return true;
        if (text == "all") {
            out = {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 17, 13, 3, 2, 1};
            return true;
        }
        size_t start = 0;
        while (start <= text.size()) {
            const size_t comma = std::min(text.find(',', start), text.size());
            auto v = eng::text::ParseInt64(text.substr(start, comma - start));
            if (!v || *v < 1 || *v > 1000000) {
                ctx.Fail("--enemies takes EnemyCf ids separated by commas (or all), got " + text);
                return false;
            }
            out.push_back(static_cast<int>(*v));
            start = comma + 1;
        }
        return true;
    }

    // The run's last frame, as the runner works it out.
    long LastFrame(const ScenarioContext& ctx) const {
        const RunOptions& o = ctx.options;
        if (o.frames >= 0) return o.frames;
        if (o.seconds >= 0) return static_cast<long>(std::ceil(o.seconds / o.dt - 1e-9));
        return DefaultFrames();
    }

    FiringRange range_;
    long frames_ = 0;
    bool counting_ = false;
    bool counted_ = false;
    long allocations_ = 0;
};

ORBITWING_SCENARIO("firing-range", FiringRangeScenario);

}  // namespace orbitwing
