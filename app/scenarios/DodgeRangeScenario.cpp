// dodge-range: the firing range fired back at; the result counts the shots that hit the ship, its
// contacts with bodies and hazards, the pickups it collected and how far it roamed. Steer it with
// --script, or with --autopilot:
//
//   orbitwing-headless --scenario dodge-range --guns stream,aimed,fan,rocks --drops 1 --seconds 30 --autopilot
// Options: --guns LIST (any of stream, aimed, fan, rocks, comma-separated; default stream), --drops 1
// (an upgrade or a drumstick drops from the top every 3 s). Killed ducks always burst into coins.
#include <string>

#include "app/scenarios/AllocationWindow.h"
#include "app/scenarios/DodgeRange.h"
#include "app/scenarios/Scenario.h"
#include "engine/time/Time.h"
#include "game/player/PlayerMovement.h"

namespace orbitwing {

class DodgeRangeScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 1200; }
    bool AcceptsOption(const std::string& name) const override { return name == "guns" || name == "drops"; }

    void Setup(ScenarioContext& ctx) override {
        DodgeRange::Options o;
        o.stream = false;
        std::string guns = ctx.options.Option("guns", "stream");
        size_t from = 0;
        while (from <= guns.size()) {
            size_t comma = guns.find(',', from);
            if (comma == std::string::npos) comma = guns.size();
            const std::string gun = guns.substr(from, comma - from);
            if (gun == "stream") o.stream = true;
            else if (gun == "aimed") o.aimed = true;
            else if (gun == "fan") o.fan = true;
            else if (gun == "rocks") o.rocks = true;
            else if (!gun.empty()) return ctx.Fail("--guns takes stream, aimed, fan or rocks, comma-separated; got " + gun);
            from = comma + 1;
        }
        const std::string drops = ctx.options.Option("drops", "0");
        if (drops != "0" && drops != "1") return ctx.Fail("--drops takes 0 or 1, got " + drops);
        o.drops = drops == "1";
        std::string error;
        if (!range_.Build(ctx.engine, o, error)) ctx.Fail(error);
        built_ = true;
    }

    void OnFrame(ScenarioContext& ctx) override {
        if (built_ && range_.movement) range_.Step(eng::Time::deltaTime());
        // None are expected after the warm-up, the autopilot's included.
        allocations_.OnFrame(ctx, DefaultFrames());
    }

    void Report(ScenarioContext& ctx) override {
        if (!range_.guard) return;
        ctx.result["shotsFired"] = range_.shotsFired;
        ctx.result["hits"] = range_.guard->hits;
        ctx.result["contacts"] = range_.guard->contacts;
        ctx.result["dropped"] = range_.dropped;
        ctx.result["pickups"] = range_.guard->pickups;
        ctx.result["coins"] = range_.Coins();
        ctx.result["upgrades"] = range_.upgrades;
        ctx.result["kills"] = range_.range.Kills();
        ctx.result["framesOutOfView"] = range_.framesOutOfView;
        ctx.result["shipMin"] = {range_.shipMin.x, range_.shipMin.y};
        ctx.result["shipMax"] = {range_.shipMax.x, range_.shipMax.y};
        ctx.result["allocationsAfterWarmup"] = allocations_.Result();
    }

private:
    DodgeRange range_;
    bool built_ = false;
    AllocationWindow allocations_;
};

ORBITWING_SCENARIO("dodge-range", DodgeRangeScenario);

}  // namespace orbitwing
