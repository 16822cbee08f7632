// balance: the autopilot plays every level that can be built, one after the other, and the run writes
// the table a designer tunes the levels by:
//
//   orbitwing-headless --scenario balance --difficulty 1 --out DIR [--levels 1-5] [--tries N] [--seed N]
//       [--data-dir DIR]      (one line; DIR/balance.csv and DIR/balance.png, a progress line per level)
//
// The autopilot flies every battle (--autopilot is implied).
//
// A level is built when every wave it names is of a kind that has joined the wave factory; any other
// level is listed as skipped with the waves that cannot play yet, so the run grows by itself as wave
// kinds arrive. Each level is a fresh battle scene whose random stream starts from --seed, so a run is
// the same every time.
//
// The run models one player going through the game, not a new player in every level: the save is
// carried forward, so the gold each battle pays (and the first-win rewards) stays with the player, and
// between levels that player spends it in the hangar on the ship flown (START_SHIP), buying through the
// hangar's own purchase rule (ShipUpgradeShop: unlocked by the current level, paid in its currency),
// always the cheaper of the next power and limit steps while one is affordable. Later levels scale
// their enemies for an upgraded ship, so a level-1 ship against them says little. The player model
// never watches adverts (no doubled gold, no revives). With --tries N (default 1) a lost level is flown
// again, up to N battles in all, as a player retries it, after spending in the hangar what the lost
// battle paid; a level still lost after them, unfinished or skipped still moves the current level on
// (as if cleared on a later try), so the hangar's unlocks follow the level reached.
//
// The result holds the table (`levels`: level, result, clearSeconds, livesLost, gold, score, the ship's
// power and limit levels, tries, what hit the ship, a skipped level's reason; the figures are the last
// try's) and `levelsWon`, `levelsWonFirstTry`, `levelsLost`, `levelsUnfinished`, `levelsSkipped`,
// `goldLeft`, `shipPower`, `shipLimit`, and the run's wall-clock seconds (`timing`,
// the only figure that differs from run to run). Every level playable, it runs in about 5 s.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/scenarios/BalanceChart.h"
#include "app/scenarios/BalancePlan.h"
#include "app/scenarios/BalanceRow.h"
#include "app/scenarios/LevelChoice.h"
#include "app/scenarios/LevelRun.h"
#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/base/Text.h"
#include "engine/gfx/PngWriter.h"
#include "game/config/ConfigTables.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/data/ShipData.h"
#include "game/level/LevelManager.h"
#include "game/ui/ShipUpgradeShop.h"

namespace orbitwing {

namespace {

constexpr double kLevelSecondsLimit = 900;  // a battle still running after this much play is unfinished

// The row as its progress line; a flown level also says how long it took to run, and which try it was
// when a level may be tried more than once; `hitsFrom`: its first hit of this try.
void PrintRow(const BalanceRow& row, int tries, double wallSeconds = 0, size_t hitsFrom = 0) {
    if (row.Played()) {
        const std::string which = tries > 1 ? ", try " + std::to_string(row.tries) + " of " + std::to_string(tries) : "";
        std::printf("%s (ship power %d, limit %d%s; run in %s s)\n", row.figures.Line().c_str(), row.shipPower,
                    row.shipLimit, which.c_str(), eng::text::FormatFixed(wallSeconds, 2).c_str());
        for (size_t i = hitsFrom; i < row.deaths.size(); ++i) std::printf("  hit at %s\n", row.deaths[i].c_str());
    } else {
        std::printf("level %d: skipped, %s\n", row.figures.level, row.reason.c_str());
    }
    std::fflush(stdout);
}

// A CSV field: quoted when it holds a comma or a quote.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

class BalanceScenario final : public Scenario {
public:
    long DefaultFrames() const override { return static_cast<long>(60 * kLevelSecondsLimit) * 40; }
    bool AcceptsOption(const std::string& name) const override { return name == "difficulty" || name == "levels" || name == "tries"; }

    void Setup(ScenarioContext& ctx) override {
        ConfigTables tables;
        if (!tables.LoadAll(*ctx.engine.platform().files)) return ctx.Fail("the level table could not be read: " + tables.error());
        std::vector<int> levels;
        std::string fault = BalancePlan::ParseLevels(ctx.options.Option("levels"), tables.level.LevelCount(), levels);
        if (fault.empty()) fault = BalancePlan::ParseTries(ctx.options.Option("tries"), tries_);
        if (fault.empty()) fault = choice_.Parse("1", ctx.options.Option("difficulty"));
        if (fault.empty()) fault = choice_.Check(ctx.engine);
        if (!fault.empty()) return ctx.Fail(fault);
        for (int level : levels) {
            BalanceRow row;
            row.figures.level = level;
            row.reason = BalancePlan::WhyNotBuilt(tables, level);
            row.figures.outcome = row.reason.empty() ? "unplayed" : "skipped";
            rows_.push_back(row);
        }
        if (!NextLevel()) {
            ctx.finished = true;
            return;
        }
        // The run is about the autopilot's battles: it flies them whether or not --autopilot was given.
        pilot_ = ctx.options.autopilot ? dynamic_cast<Autopilot*>(ctx.engine.platform().input.get())
                                       : &Autopilot::Install(ctx.engine, Autopilot::TuningFrom(ctx.options.pilotTuning));
        fault = run_.Boot(ctx.engine, ctx.options.seed, [this] { OnBattle(); });
        if (!fault.empty()) return ctx.Fail(fault);
    }

    void OnFrame(ScenarioContext& ctx) override {
        if (waitingForBattle_ || current_ >= rows_.size()) return;
        const bool ended = LevelRun::ResultShown();
        LevelManager* lm = LevelManager::instanceOrNull();
        if (!ended && !(lm && lm->norm.playTime >= kLevelSecondsLimit)) return;
        BalanceRow& row = rows_[current_];
        row.figures = LevelRun::Figures(ended);
        ++row.tries;
        const size_t hitsFrom = row.deaths.size();
        if (pilot_)
            for (int i = 0; i < pilot_->deathCount(); ++i)
                row.deaths.push_back((tries_ > 1 ? "try " + std::to_string(row.tries) + ", " : std::string()) +
                                     pilot_->deaths()[i].Line());
        PrintRow(row, tries_, ctx.WallSeconds() - levelStartWall_, hitsFrom);
        levelStartWall_ = ctx.WallSeconds();
        if (row.figures.outcome == "lost" && row.tries < tries_) {
            // Again, after the hangar: what the lost battle paid goes on the ship first.
            SpendGold();
            choice_.Apply();
        } else {
            // The next try of the level would come later; the player goes on from the level reached.
            DataAPIController::ins().UpdateCurrentLevel(row.figures.level);
            if (!NextLevel()) {
                ctx.finished = true;
                return;
            }
        }
        waitingForBattle_ = LevelRun::Replay();
        if (!waitingForBattle_) ctx.Fail("the next battle could not be loaded while a scene switch was under way");
    }

    void Report(ScenarioContext& ctx) override {
        // Levels never reached (an error, or the frame budget spent) are listed as they stand.
        nlohmann::ordered_json table = nlohmann::ordered_json::array();
        int won = 0, wonFirst = 0, lost = 0, unfinished = 0, skipped = 0;
        for (const BalanceRow& r : rows_) {
            const LevelFigures& f = r.figures;
            nlohmann::ordered_json j;
            j["level"] = f.level;
            j["result"] = f.outcome;
            j["clearSeconds"] = f.clearSeconds;
            j["livesLost"] = f.livesLost;
            j["gold"] = f.gold;
            j["score"] = f.score;
            j["shipPower"] = r.shipPower;
            j["shipLimit"] = r.shipLimit;
            j["tries"] = r.tries;
            if (!r.reason.empty()) j["reason"] = r.reason;
            if (!r.deaths.empty()) j["hits"] = r.deaths;
            table.push_back(j);
            won += f.outcome == "won";
            wonFirst += f.outcome == "won" && r.tries == 1;
            lost += f.outcome == "lost";
            unfinished += f.outcome == "unfinished";
            skipped += f.outcome == "skipped";
        }
        ctx.result["difficulty"] = choice_.difficulty;
        ctx.result["tries"] = tries_;
        ctx.result["levelsWon"] = won;
        ctx.result["levelsWonFirstTry"] = wonFirst;
        ctx.result["levelsLost"] = lost;
        ctx.result["levelsUnfinished"] = unfinished;
        ctx.result["levelsSkipped"] = skipped;
        if (DataAPIController* data = DataAPIController::instanceOrNull(); data && data->dataModel()) {
            ctx.result["goldLeft"] = data->GetGold();
            if (const ShipData* ship = data->GetShipData(GameGlobalParam::START_SHIP())) {
                ctx.result["shipPower"] = ship->dmgLv;
                ctx.result["shipLimit"] = ship->upgradeLv;
            }
        }
        ctx.result["levels"] = table;
        // Wall-clock seconds of the whole run, the one figure that differs from run to run.
        ctx.result["timing"]["wallSeconds"] = nlohmann::ordered_json::parse(eng::text::FormatFixed(ctx.WallSeconds(), 2));
        if (!ctx.options.outDir.empty()) WriteOut(ctx);
    }

private:
    // A battle scene is in: the ship's levels it flies with go in its row.
    void OnBattle() {
        waitingForBattle_ = false;
        if (pilot_) pilot_->ClearDeaths();
        DataAPIController* data = DataAPIController::instanceOrNull();
        const ShipData* ship = data && data->dataModel() ? data->GetShipData(GameGlobalParam::START_SHIP()) : nullptr;
        if (!ship || current_ >= rows_.size()) return;
        rows_[current_].shipPower = ship->dmgLv;
        rows_[current_].shipLimit = ship->upgradeLv;
    }

    // Moves to the next level to fly, listing the skipped ones on the way, and spends the gold on the
    // ship before it; false when none is left.
    bool NextLevel() {
        current_ = started_ ? current_ + 1 : 0;
        started_ = true;
        while (current_ < rows_.size() && rows_[current_].figures.outcome == "skipped") {
            PrintRow(rows_[current_], tries_);
            if (DataAPIController* data = DataAPIController::instanceOrNull(); data && data->dataModel())
                data->UpdateCurrentLevel(rows_[current_].figures.level);
            ++current_;
        }
        if (current_ >= rows_.size()) return false;
        SpendGold();
        choice_.level = rows_[current_].figures.level;
        choice_.Apply();
        return true;
    }

    // The hangar between levels: the cheaper of the two next steps, while one can be bought.
    void SpendGold() {
        DataAPIController* data = DataAPIController::instanceOrNull();
        if (!data || !data->dataModel()) return;  // the first level: the save is made as the game boots
        const int ship = GameGlobalParam::START_SHIP();
        for (;;) {
            const bool power = ShipUpgradeShop::CanBuy(ship, ShipTrack::POWER);
            const bool limit = ShipUpgradeShop::CanBuy(ship, ShipTrack::LIMIT);
            if (!power && !limit) break;
            const bool powerFirst = power && (!limit || ShipUpgradeShop::NextStep(ship, ShipTrack::POWER).price <=
                                                            ShipUpgradeShop::NextStep(ship, ShipTrack::LIMIT).price);
            if (!ShipUpgradeShop::BuyWithMoney(ship, powerFirst ? ShipTrack::POWER : ShipTrack::LIMIT)) break;
        }
    }

    // DIR/balance.csv and DIR/balance.png.
    void WriteOut(ScenarioContext& ctx) {
        const std::filesystem::path dir(ctx.options.outDir);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string csvPath = (dir / "balance.csv").string();
        std::ofstream csv(csvPath, std::ios::binary);
        csv << "level,result,clear_seconds,lives_lost,gold,score,ship_power,ship_limit,tries,reason\n";
        for (const BalanceRow& r : rows_) {
            const LevelFigures& f = r.figures;
            csv << f.level << ',' << f.outcome << ',' << eng::text::FormatFixed(f.clearSeconds, 1) << ',' << f.livesLost << ','
                << f.gold << ',' << f.score << ',' << r.shipPower << ',' << r.shipLimit << ',' << r.tries << ',' << CsvField(r.reason) << '\n';
        }
        csv.close();
        if (!csv) ctx.Fail("could not write " + csvPath);
        static const char* const kDifficulty[] = {"", "NORMAL", "HARD", "NIGHTMARE"};
        const std::string title = std::string("BALANCE - ") + kDifficulty[choice_.difficulty] +
                                  " - AUTOPILOT - ONE PLAYER PROGRESSING" +
                                  (tries_ > 1 ? " - UP TO " + std::to_string(tries_) + " TRIES" : std::string()) +
                                  " - SEED " + std::to_string(ctx.options.seed);
        const std::string pngPath = (dir / "balance.png").string();
        if (!eng::PngWriter::Write(BalanceChart::Draw(rows_, title), pngPath)) ctx.Fail("could not write " + pngPath);
        ctx.result["csv"] = csvPath;
        ctx.result["chart"] = pngPath;
    }

    LevelChoice choice_;
    LevelRun run_;
    Autopilot* pilot_ = nullptr;  // the one flying the battles
    int tries_ = 1;               // battles a lost level gets
    std::vector<BalanceRow> rows_;
    size_t current_ = 0;
    bool started_ = false;
    bool waitingForBattle_ = true;
    double levelStartWall_ = 0;  // wall-clock seconds since the runner's start when the level began loading
};

ORBITWING_SCENARIO("balance", BalanceScenario);

}  // namespace orbitwing
