// boss-duel: one boss from its record, template and boss wave against a ship at the fly-in point; the
// result gives each attack's volleys, bullets and length (of its first finished run), the boss's hit
// points, and the hits the player took. Without --player-god the first hit ends the duel.
//
//   orbitwing-headless --scenario boss-duel --boss 10 --player-god --seconds 60
//       --expect attacks.Boss_10_Skill_2.shots=32 --expect attacks.Boss_10_Skill_4.bullets=72
// Options: --boss 1..10 (bosses whose frame is built), --player-god, --ship 1..7, --upgrade N,
// --kill-at S (one blow takes the boss's hit points S whole seconds in: the death freeze and pay-out).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/scenarios/BossDuel.h"
#include "app/scenarios/AllocationCount.h"
#include "app/scenarios/BattleStage.h"
#include "app/scenarios/Scenario.h"
#include "engine/base/Text.h"
#include "engine/time/Time.h"
#include "game/boss/BossAttack.h"

namespace orbitwing {

class BossDuelScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 3600; }
    bool AcceptsOption(const std::string& name) const override {
        return name == "boss" || name == "player-god" || name == "ship" || name == "upgrade" || name == "kill-at";
    }

    void Setup(ScenarioContext& ctx) override {
        BossDuel::Options o;
        int god = 0;
        if (!BattleStage::ReadInt(ctx, "boss", 10, 1, 10, o.boss) ||
            !BattleStage::ReadInt(ctx, "player-god", 0, 0, 1, god) ||
            !BattleStage::ReadInt(ctx, "ship", 1, 1, 7, o.ship) ||
            !BattleStage::ReadInt(ctx, "upgrade", 1, 1, 100, o.upgrade))
            return;
        o.god = god == 1;
        bossAsked_ = o.boss;
        if (!BattleStage::ReadInt(ctx, "kill-at", -1, -1, 100000, killAt_)) return;
        const RunOptions& run = ctx.options;
        const long total = run.frames >= 0 ? run.frames
                         : run.seconds >= 0 ? static_cast<long>(std::ceil(run.seconds / run.dt - 1e-9))
                                            : DefaultFrames();
        countFrom_ = std::max(1L, total / 2);
        std::string error;
        if (!duel_.Build(ctx.engine, o, error)) ctx.Fail(error);
    }

    void OnFrame(ScenarioContext& ctx) override {
        BossBase* boss = duel_.Boss();
        if (killAt_ >= 0 && eng::Time::time() >= killAt_ && boss && !boss->IsDeath() && !boss->Invulnerable() &&
            boss->currentState != nullptr)
            boss->OnDamage(DamageInfor{boss->hp});  // one blow that takes what is left
        duel_.Step();
        // Allocations are counted over the second half of the run, once every attack has run once.
        ++frames_;
        if (frames_ == countFrom_) {
            entriesAtStart_ = AttackEntries();
            AllocationCount::Start();
            counting_ = true;
        }
        if (!duel_.body->god && duel_.body->hits > 0) ctx.finished = true;  // the player is down
        if (duel_.director->started && !boss)
            ctx.Fail("boss " + eng::text::FormatGrouped(bossAsked_) + " has no template of its own yet");
    }

    void Report(ScenarioContext& ctx) override {
        if (counting_) {
            const long allocations = AllocationCount::Stop();
            ctx.result["allocationsLaterHalf"] = AllocationCount::Installed() ? allocations : -1;
            ctx.result["attackEntriesLaterHalf"] = AttackEntries() - entriesAtStart_;
        }
        BossBase* boss = duel_.Boss();
        ctx.result["boss"] = boss ? boss->bossId : 0;
        ctx.result["bossHp"] = boss ? boss->hp : 0;
        ctx.result["bossMaxHp"] = boss ? boss->maxHp : 0;
        ctx.result["killed"] = duel_.deathTime >= 0;
        ctx.result["waveOverAtDeath"] = duel_.overAtDeath;
        ctx.result["freezeSeconds"] = duel_.resumedTime >= 0 ? std::round((duel_.resumedTime - duel_.deathTime) * 100) / 100 : -1.0;
        ctx.result["bigDrumsticks"] = duel_.paidDrumsticks;
        ctx.result["timeScale"] = eng::Time::timeScale();
        ctx.result["playerHits"] = duel_.body ? duel_.body->hits : 0;
        ctx.result["playerDown"] = duel_.body && !duel_.body->god && duel_.body->hits > 0;
        if (duel_.body && duel_.body->hits > 0) {
            const DamageInfor& last = duel_.body->last;
            ctx.result["lastHit"] = {{"source", static_cast<int>(last.source)}, {"entityId", last.entityId},
                                     {"entityParam", last.entityParam}};
        }
        nlohmann::ordered_json attacks = nlohmann::ordered_json::object();
        for (FSMState* state : duel_.Attacks()) {
            auto* attack = dynamic_cast<BossAttack*>(state);
            if (!attack) continue;
            const AttackLog& log = attack->log;
            attacks[attack->Name()] = {{"runs", log.runs},
                                       {"shots", log.firstShots},
                                       {"bullets", log.firstBullets},
                                       {"seconds", std::round(log.firstSeconds * 100) / 100}};
            std::printf("%s: %s volleys, %s bullets, %s s (%s runs)\n", attack->Name(),
                        eng::text::FormatGrouped(log.firstShots).c_str(), eng::text::FormatGrouped(log.firstBullets).c_str(),
                        eng::text::FormatFixed(log.firstSeconds, 2).c_str(), eng::text::FormatGrouped(log.runs).c_str());
        }
        ctx.result["attacks"] = attacks;
    }

private:
    int AttackEntries() const {
        int n = 0;
        for (FSMState* state : duel_.Attacks())
            if (auto* attack = dynamic_cast<BossAttack*>(state)) n += attack->log.runs;
        return n;
    }

    BossDuel duel_;
    long frames_ = 0;
    long countFrom_ = 0;      // the frame counting starts at: half the run
    bool counting_ = false;
    int entriesAtStart_ = 0;
    int bossAsked_ = 0;  // the boss asked for
    int killAt_ = -1;  // scaled seconds into the run the boss is struck down; below 0 never
};

ORBITWING_SCENARIO("boss-duel", BossDuelScenario);

}  // namespace orbitwing
