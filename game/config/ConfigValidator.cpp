/*
 * Checks the loaded tables against each other and against limits fixed in the game's code, and
 * returns the problems found as lines of text. Validate makes one Checker, whose Run goes through
 * the groups of checks in turn; they share the tables, which are only read, and a list that Fail
 * appends to. Nothing stops at a problem: a missing row is reported and passed over, and parallel
 * reward lists are read only to the shortest length, so one run reports as much as it can.
 */
#include "game/config/ConfigValidator.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "game/config/ConfigFieldWalker.h"
#include "game/config/ConfigList.h"
#include "game/config/ConfigTables.h"
#include "game/core/BoosterType.h"
#include "game/core/CurrencyType.h"
#include "game/core/GameDifficulty.h"
#include "game/core/RewardType.h"
#include "game/core/SupportLang.h"

namespace orbitwing {

namespace {

// Rules of the game's code that the data must meet.
constexpr int kShipBehaviours = 7;          // weapon behaviours S_01..S_07
// Some messages below spell these limits out as text, such as "only 10 boss behaviours exist", so
// a changed limit needs its message changed as well.
constexpr int kBossBehaviours = 10;         // boss behaviours Boss_1..Boss_10
constexpr int kHardUnlockStars = 11;        // the HARD unlock dialog appears above 10 stars
constexpr int kNightmareUnlockStars = 31;   // the NIGHTMARE unlock dialog appears above 30 stars
constexpr int kTutorialWaves = 4;           // the tutorial's phases start four waves of level 1
// Used as a minimum for the rows of DailyMissionCf and as the highest number of missions a
// milestone can require.
constexpr int kDailyMissionsPerDay = 8;     // daily missions drawn each day
// Kinds run from 1 to this number; 0 is not a kind. The same holds for the achievement kinds
// below.
constexpr int kDailyMissionKinds = 10;
constexpr int kAchievementKinds = 8;
constexpr int kBossModeMissionKind = 2;     // DailyMissionType BOSS_MODE
constexpr int kPlayTimeMissionKind = 7;     // DailyMissionType PLAY_TIME
constexpr int kEndlessTimeKind = 1;         // AllMissionType ENDLESS_TIME_ATK
constexpr int kPassLevelKind = 4;           // AllMissionType PASS_LEVEL
constexpr int kBossFirstWinKind = 7;        // AllMissionType WIN_BOSS_MODE_DIFFICULTY_FIRST_TIME
constexpr int kEndlessRewardTiles = 4;      // tiles of the endless reward window
constexpr int kMaxBoxRewardCount = 6;       // rewards shown by an opened box
constexpr int kMaxBoxEntries = 13;          // items of the box information panel
constexpr int kRewardDialogFrames = 8;      // frames of the reward dialog
constexpr int kCalendarRow = 4;             // login days per row of the calendar view
constexpr int kMaxExplodeType = 4;          // NormalEnemy_ExplodeType CIRCLE
constexpr int kMaxShootCount = 5;
constexpr int kMaxTheme = 4;                // IAPTheme SKY

// Collects problems over one run. It keeps a reference to the tables, so they must outlive it, and
// Run hands the list away, so a Checker is good for a single run.
class Checker {
public:
    explicit Checker(const ConfigTables& tables) : t(tables) {}

    // The order decides only the order of the messages. No check relies on an earlier one having
    // passed, so a new one can go anywhere as long as it handles missing rows itself.
    std::vector<std::string> Run() {
        CheckTableShapes();
        CheckAllListCells();
        CheckUniqueKeys();
        CheckShips();
        CheckLevels();
        CheckWavesAndEnemies();
        CheckBosses();
        CheckBoosters();
        CheckBoxes();
        CheckRewards();
        CheckMissions();
        CheckTexts();
        CheckShop();
        // A member is not moved on return by itself; without std::move the list would be copied.
        return std::move(problems);
    }

private:
    const ConfigTables& t;
    std::vector<std::string> problems;

    // Builds lines such as "ShipCf id 3 maxRof: must be above 0". Problems of a table as a whole
    // pass "-" for the row.
    void Fail(std::string_view table, const std::string& row, std::string_view column, const std::string& message) {
        problems.push_back(std::string(table) + " " + row + " " + std::string(column) + ": " + message);
    }
    static std::string Row(int id) { return "id " + std::to_string(id); }

    // ---- generic checks

    // Headers naming other columns and rows with text past the last column, found by the import.
    void CheckTableShapes() {
        for (const TKDataBase* table : t.LoadOrder())
            problems.insert(problems.end(), table->warnings().begin(), table->warnings().end());
    }

    // A list column must hold integers only; a malformed entry would silently read as 0.
    template <class Table>
    void CheckListCells(const Table& table, std::initializer_list<std::string_view> columns) {
        // Walks the fields of each record and picks the text columns named in the list. Column
        // names are matched against the names the record reflects, so a name that matches no
        // field, or a field that is not text, is passed over without a message: a renamed column
        // must be renamed in the list too.
        for (const auto& record : table.GetAllRecord()) {
            WalkConfigFields(record, [&](size_t, std::string_view name, eng::ConstPrimRef field) {
                if (field.type != eng::PrimType::String) return;
                if (std::find(columns.begin(), columns.end(), name) == columns.end()) return;
                const std::string& text = field.as<std::string>();
                // A cell "5;x;10" is reported once, however many entries are bad; a blank cell
                // passes as an empty list.
                if (!ConfigList::IsValid(text))
                    Fail(table.name(), Row(record.Id()), name, "'" + text + "' is not a list of integers");
            });
        }
    }

    // The column names per table are kept by hand here. A new list column has to be added, or a
    // malformed entry in it only shows up as the warning ConfigList::Ints logs when it reads the
    // cell.
    void CheckAllListCells() {
        CheckListCells(t.shipDamage, {"damage", "unlockLv", "amount", "currencyType", "ads"});
        CheckListCells(t.shipUpgrade, {"upgrade", "unlockLv", "amount", "currencyType", "ads"});
        CheckListCells(t.shipUpgradeInfor, {"rof", "dmgScale"});
        CheckListCells(t.robot, {"require"});
        CheckListCells(t.level, {"waveId"});
        CheckListCells(t.box, {"rewardType", "rewardParam", "rewardAmount", "rewardRatio"});
        CheckListCells(t.dailyMission, {"intParam"});
        CheckListCells(t.dailyCount, {"rewardType", "rewardParam", "amount"});
        CheckListCells(t.allMission, {"require", "rewardType", "amount", "rewardParam", "intParam"});
        CheckListCells(t.packageIAP, {"type", "amount", "param"});
    }

    // Keys must be unique: with duplicates a lookup returns either record.
    template <class Table, class KeyOf>
    void CheckUnique(const Table& table, KeyOf keyOf, std::string_view column) {
        // Compares neighbours only, so equal keys are found where the records stand in key order.
        // Three records in a row with the same key give two messages, one for each repeat. The
        // loop starts at 1, so a table with no or one record passes.
        const auto& records = table.GetAllRecord();
        for (size_t i = 1; i < records.size(); ++i)
            if (keyOf(records[i]) == keyOf(records[i - 1]))
                Fail(table.name(), Row(records[i].Id()), column, "key appears more than once");
    }

    // Checks ids for repeats, an empty table and values below 1, and with `contiguous` also that
    // they run from 1 without gaps. That test compares record i with i + 1: ids 1, 2, 4, 5 fail at
    // 4, where 3 is expected, and again at 5. A repeat such as 1, 2, 2 is reported both as a
    // duplicate and as a break in the run.
    template <class Table>
    void CheckIds(const Table& table, bool contiguous) {
        CheckUnique(table, [](const auto& r) { return r.Id(); }, "id");
        const auto& records = table.GetAllRecord();
        if (records.empty()) Fail(table.name(), "-", "id", "the table has no rows");
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].Id() <= 0) Fail(table.name(), Row(records[i].Id()), "id", "ids must be positive");
            else if (contiguous && records[i].Id() != static_cast<int>(i) + 1)
                Fail(table.name(), Row(records[i].Id()), "id", "ids must run 1.." + std::to_string(records.size()) +
                                                                 " without gaps");
        }
    }

    // Tables passed with true need ids that run 1..n; for the others gaps are fine. LanguageCf and
    // EnemySkinColorCf are looked up by text, so their text column is checked for repeats instead
    // of the id. SupportLangCf gets both checks, because its lookup goes by codeId while its ids
    // must also be contiguous.
    void CheckUniqueKeys() {
        CheckIds(t.ship, true);
        CheckIds(t.shipDamage, false);
        CheckIds(t.shipUpgrade, false);
        CheckIds(t.shipUpgradeInfor, false);
        CheckIds(t.robot, false);
        CheckIds(t.level, true);
        CheckIds(t.wave, false);
        CheckIds(t.enemy, false);
        CheckIds(t.boss, true);
        CheckIds(t.bossMode, true);
        CheckIds(t.endlessReward, true);
        CheckIds(t.booster, false);
        CheckIds(t.box, true);
        CheckIds(t.spin, false);
        CheckIds(t.dailyReward, true);
        CheckIds(t.dailyMission, false);
        CheckIds(t.dailyCount, false);
        CheckIds(t.allMission, false);
        CheckIds(t.supportLang, true);
        CheckIds(t.goldIAP, false);
        CheckIds(t.crystalIAP, false);
        CheckIds(t.packageIAP, false);
        CheckUnique(t.language, [](const LanguageCfR& r) { return r.Key(); }, "key");
        CheckUnique(t.skinColor, [](const EnemySkinColorCfR& r) { return r.Skin(); }, "skin");
        CheckUnique(t.supportLang, [](const SupportLangCfR& r) { return r.CodeId(); }, "codeId");
    }

    // A reward triple must name something that exists.
    void CheckReward(std::string_view table, int id, std::string_view column, RewardType type, int param, int amount,
                     bool noneAllowed) {
        std::string row = Row(id);
        // Cases that break go on to the amount test, those that return skip it. A missing booster,
        // robot or box therefore still has its amount checked, so one reward can give two
        // messages. Gold, crystal and no-ads ignore param.
        switch (type) {
            case RewardType::NONE:
                if (!noneAllowed) Fail(table, row, column, "a reward of type NONE shows an empty frame");
                return;
            case RewardType::GOLD:
            case RewardType::CRYSTAL:
            case RewardType::NO_ADS:
                break;
            case RewardType::BOOSTER:
                if (!t.booster.Get(param)) Fail(table, row, column, "booster " + std::to_string(param) + " is not in BoosterCf");
                break;
            case RewardType::CARD:
                if (!t.robot.Get(param)) Fail(table, row, column, "robot " + std::to_string(param) + " is not in RobotCf");
                break;
            case RewardType::BOX:
                if (!t.box.Get(param)) Fail(table, row, column, "box " + std::to_string(param) + " is not in BoxCf");
                break;
            // ConfigList::Enums casts integers to the enumeration without a range test, so unknown
            // numbers can arrive here.
            default:
                Fail(table, row, column, "reward type " + std::to_string(static_cast<int>(type)) + " is not a RewardType");
                return;
        }
        if (amount < 1) Fail(table, row, column, "reward amount must be at least 1");
    }

    template <class A, class B>
    void CheckSameLength(std::string_view table, int id, std::string_view columns, const A& a, const B& b) {
        if (a.size() != b.size())
            Fail(table, Row(id), columns, "parallel lists differ in length (" + std::to_string(a.size()) + " and " +
                                              std::to_string(b.size()) + ")");
    }

    // ---- ships

    void CheckShips() {
        int shipCount = static_cast<int>(t.ship.RecordCount());
        if (shipCount > kShipBehaviours)
            Fail("ShipCf", "-", "id", "only " + std::to_string(kShipBehaviours) + " ship behaviours exist");
        // ShipCf is the lead table here: its id is also the key of the ship's row in the damage,
        // upgrade, rate-of-fire and robot tables. A missing row is reported, and only the checks
        // that need it are left out.
        for (const ShipCfR& s : t.ship.GetAllRecord()) {
            if (s.UnlockCurrency() != CurrencyType::GOLD && s.UnlockCurrency() != CurrencyType::CRYSTAL)
                Fail("ShipCf", Row(s.Id()), "currency", "must be 1 (gold) or 2 (crystal)");
            if (s.MaxRof() <= 0) Fail("ShipCf", Row(s.Id()), "maxRof", "must be above 0");
            if (s.TemplateName().empty()) Fail("ShipCf", Row(s.Id()), "template", "is empty");

            const ShipDamageCfR* damage = t.shipDamage.Get(s.Id());
            if (!damage) Fail("ShipDamageCf", Row(s.Id()), "id", "ship has no power upgrade row");
            else CheckSteps("ShipDamageCf", "damage", s, damage->DamageArr(), damage->UnlockLvArr(), damage->AmountArr(),
                            damage->CurrencyTypeArr(), damage->AdsArr());

            const ShipUpgradeCfR* upgrade = t.shipUpgrade.Get(s.Id());
            if (!upgrade) Fail("ShipUpgradeCf", Row(s.Id()), "id", "ship has no limit upgrade row");
            else CheckSteps("ShipUpgradeCf", "upgrade", s, upgrade->UpgradeArr(), upgrade->UnlockLvArr(), upgrade->AmountArr(),
                            upgrade->CurrencyTypeArr(), upgrade->AdsArr());

            const ShipUpgradeInforCfR* infor = t.shipUpgradeInfor.Get(s.Id());
            if (!infor) {
                Fail("ShipUpgradeInforCf", Row(s.Id()), "id", "ship has no rate-of-fire row");
            } else {
                CheckSameLength("ShipUpgradeInforCf", s.Id(), "rof/dmgScale", infor->RofArr(), infor->DmgScaleArr());
                // The rof list must reach the highest weapon level found in the upgrade steps.
                // Steps "2;3;5" give highest = 5, so four rof entries are reported and five pass.
                // Without an upgrade row highest stays 0 and one entry is still required.
                int highest = 0;
                if (upgrade)
                    for (int level : upgrade->UpgradeArr()) highest = std::max(highest, level);
                if (static_cast<int>(infor->RofArr().size()) < std::max(highest, 1))
                    Fail("ShipUpgradeInforCf", Row(s.Id()), "rof", "needs an entry for every weapon level up to " +
                                                                     std::to_string(highest));
                for (float rof : infor->RofArr())
                    if (rof <= 0) Fail("ShipUpgradeInforCf", Row(s.Id()), "rof", "entries must be above 0");
            }

            const RobotCfR* robot = t.robot.Get(s.Id());
            if (!robot) {
                Fail("RobotCf", Row(s.Id()), "id", "ship has no robot row");
            } else {
                if (robot->Require().empty()) Fail("RobotCf", Row(s.Id()), "require", "is empty");
                if (robot->MaxLv() != static_cast<int>(robot->Require().size()))
                    Fail("RobotCf", Row(s.Id()), "maxLv", "differs from the number of require entries, which is what counts");
            }
        }
        // The loop above cannot see rows without a ship, so these calls look from the other side.
        CheckBelongsToShip(t.shipDamage);
        CheckBelongsToShip(t.shipUpgrade);
        CheckBelongsToShip(t.shipUpgradeInfor);
        CheckBelongsToShip(t.robot);
    }

    template <class Table>
    void CheckBelongsToShip(const Table& table) {
        for (const auto& r : table.GetAllRecord())
            if (!t.ship.Get(r.Id())) Fail(table.name(), Row(r.Id()), "id", "is not a ship in ShipCf");
    }

    // Checks the upgrade steps of one ship, held as parallel lists in which entry i of each list
    // belongs to step i. The level list leads; the other four must match its length. Both the
    // damage and the limit upgrade tables use this, so `table` and `levelColumn` only name the
    // place in the message.
    void CheckSteps(std::string_view table, std::string_view levelColumn, const ShipCfR& ship, const std::vector<int>& levels,
                    const std::vector<int>& unlockLv, const std::vector<int>& amount,
                    const std::vector<CurrencyType>& currency, const std::vector<int>& ads) {
        int id = ship.Id();
        if (levels.empty()) Fail(table, Row(id), levelColumn, "is empty");
        CheckSameLength(table, id, "unlockLv", levels, unlockLv);
        CheckSameLength(table, id, "amount", levels, amount);
        CheckSameLength(table, id, "currencyType", levels, currency);
        CheckSameLength(table, id, "ads", levels, ads);
        // The hangar badge compares step prices with the money of the ship's own purchase currency.
        for (CurrencyType c : currency)
            if (c != ship.UnlockCurrency()) {
                Fail(table, Row(id), "currencyType", "steps must be priced in the ship's purchase currency");
                break;
            }
        // Equal neighbours are allowed: "1;1;2" passes, while "1;3;2" is reported once, at the 2.
        for (size_t i = 1; i < levels.size(); ++i)
            if (levels[i] < levels[i - 1]) Fail(table, Row(id), levelColumn, "must not decrease");
    }

    // ---- levels

    void CheckLevels() {
        int levelCount = t.level.LevelCount();
        // An empty table is left out here because CheckIds already reports it.
        if (levelCount > 0 && levelCount < 16)
            Fail("LevelCf", "-", "id", "NIGHTMARE can only unlock with at least 16 levels");
        for (const LevelCfR& l : t.level.GetAllRecord()) {
            std::string row = Row(l.Id());
            if (l.WaveIds().empty()) Fail("LevelCf", row, "waveId", "a level needs at least one wave");
            for (int waveId : l.WaveIds())
                if (!t.wave.Get(waveId)) Fail("LevelCf", row, "waveId", "wave " + std::to_string(waveId) + " is not in WaveCf");
            if (l.Id() == 1 && static_cast<int>(l.WaveIds().size()) != kTutorialWaves)
                Fail("LevelCf", row, "waveId", "level 1 is the tutorial battle and needs exactly 4 waves");
            if (l.HardStarRequire() < kHardUnlockStars)
                Fail("LevelCf", row, "hardStar", "must be at least 11 to agree with the HARD unlock");
            if (l.NightmareStarRequire() < kNightmareUnlockStars)
                Fail("LevelCf", row, "nightmareStar", "must be at least 31 to agree with the NIGHTMARE unlock");
            if (l.HPScale() <= 0) Fail("LevelCf", row, "hpScale", "must be above 0");
            if (l.EnemyCombatScale() <= 0) Fail("LevelCf", row, "enemyCombatScale", "must be above 0");
            // The scale is a factor here and a percentage in the column: 1.0 stands for the 100
            // named in the message.
            if (l.BossCombatScale() < 1.0f) Fail("LevelCf", row, "bossCombatScale", "must be at least 100");
            // Bounds each weight on its own, 0 to 1000, and does not look at their sum. The
            // weights come as one list, so the message names all three columns.
            for (int weight : l.LootTable())
                if (weight < 0 || weight > 1000) Fail("LevelCf", row, "upgradeDr/buffDr/changeDr", "weights are per mille");
            // The column name is built from the enumeration's number, so those numbers must match
            // the suffixes of the life columns.
            for (GameDifficulty d : {GameDifficulty::NORMAL, GameDifficulty::HARD, GameDifficulty::NIGHTMARE})
                if (l.Life(d) < 1) Fail("LevelCf", row, "life" + std::to_string(static_cast<int>(d)), "must be at least 1");
        }
    }

    // ---- waves and enemies

    void CheckWavesAndEnemies() {
        for (const WaveCfR& w : t.wave.GetAllRecord())
            if (w.TemplateName().empty()) Fail("WaveCf", Row(w.Id()), "template", "is empty");
        for (const EnemyCfR& e : t.enemy.GetAllRecord()) {
            std::string row = Row(e.Id());
            if (e.Hp() <= 0) Fail("EnemyCf", row, "hp", "must be above 0");
            if (e.TemplateName().empty()) Fail("EnemyCf", row, "template", "is empty");
            if (e.ExplodeType() < 0 || e.ExplodeType() > kMaxExplodeType) Fail("EnemyCf", row, "explodeType", "must be 0..4");
            if (e.ShootCount() < 0 || e.ShootCount() > kMaxShootCount) Fail("EnemyCf", row, "shootCount", "must be 0..5");
            // A spawnId of 0 means the enemy hatches nothing. Otherwise the hatchling must exist
            // and have spawnId 0 itself, which limits hatching to one step and rules out loops. If
            // 5 hatches 6 and 6 hatches 7, enemy 5 is reported; an enemy that names itself is
            // reported as well.
            if (e.SpawnId() != 0) {
                const EnemyCfR* hatchling = t.enemy.Get(e.SpawnId());
                if (!hatchling) Fail("EnemyCf", row, "spawnId", "enemy " + std::to_string(e.SpawnId()) + " is not in EnemyCf");
                else if (hatchling->SpawnId() != 0) Fail("EnemyCf", row, "spawnId", "an egg must hatch into an enemy that is not an egg");
            }
        }
        if (!t.skinColor.Get(std::string("default")))
            Fail("EnemySkinColorCf", "-", "skin", "the default skin has no colour");
    }

    // ---- bosses

    void CheckBosses() {
        if (static_cast<int>(t.boss.RecordCount()) > kBossBehaviours)
            Fail("BossCf", "-", "id", "only 10 boss behaviours exist");
        for (const BossCfR& b : t.boss.GetAllRecord()) {
            if (b.Hp() <= 0) Fail("BossCf", Row(b.Id()), "hp", "must be above 0");
            if (b.TemplateName().empty()) Fail("BossCf", Row(b.Id()), "template", "is empty");
        }
        // An entry must carry the id of its boss, so entry 3 points to boss 3 and that boss must
        // exist. As the ids of both tables must run from 1 without gaps, data that passes can have
        // fewer entries than bosses but not more.
        for (const BossModeCfR& m : t.bossMode.GetAllRecord()) {
            std::string row = Row(m.Id());
            if (!t.boss.Get(m.BossId())) Fail("BossModeCf", row, "bossId", "boss " + std::to_string(m.BossId()) + " is not in BossCf");
            // The boss view finds the entry by the boss id, and stored progress is keyed by it.
            if (m.Id() != m.BossId()) Fail("BossModeCf", row, "bossId", "must equal the entry id");
            for (GameDifficulty d : {GameDifficulty::NORMAL, GameDifficulty::HARD, GameDifficulty::NIGHTMARE}) {
                if (m.HpScale(d) <= 0) Fail("BossModeCf", row, "hpScale" + std::to_string(static_cast<int>(d)), "must be above 0");
                if (m.CombatScale(d) <= 0)
                    Fail("BossModeCf", row, "combatScale" + std::to_string(static_cast<int>(d)), "must be above 0");
            }
        }
    }

    // ---- boosters

    void CheckBoosters() {
        // Types UPGRADE to SHIELD must each have a row whose id equals the type, so that a lookup
        // by type number finds it. The loop counts through the enumeration's numbers, so a type
        // added between the two is covered too, provided its number lies between theirs.
        for (int type = static_cast<int>(BoosterType::UPGRADE); type <= static_cast<int>(BoosterType::SHIELD); ++type) {
            const BoosterCfR* b = t.booster.Get(type);
            if (!b) {
                Fail("BoosterCf", Row(type), "id", "the booster of type " + std::to_string(type) + " must have id " + std::to_string(type));
                continue;
            }
            if (static_cast<int>(b->BoosterType()) != type) Fail("BoosterCf", Row(type), "boosterType", "must equal the id");
        }
        for (const BoosterCfR& b : t.booster.GetAllRecord()) {
            std::string row = Row(b.Id());
            int type = static_cast<int>(b.BoosterType());
            if (type < 1 || type > static_cast<int>(BoosterType::CHANGE_SHIP)) Fail("BoosterCf", row, "boosterType", "is not a BoosterType");
            if (b.Price() <= 0) Fail("BoosterCf", row, "price", "must be above 0");
            if (b.Amount() < 1) Fail("BoosterCf", row, "amount", "must be at least 1");
            // A battle start spends the first booster whose intParam is the start ship.
            if (b.BoosterType() != BoosterType::CHANGE_SHIP && b.IntParam() != 0)
                Fail("BoosterCf", row, "intParam", "must be 0 for all but change-ship boosters");
            if (b.BoosterType() == BoosterType::CHANGE_SHIP) {
                if (!t.ship.Get(b.IntParam())) Fail("BoosterCf", row, "intParam", "ship " + std::to_string(b.IntParam()) + " is not in ShipCf");
                if (b.IntParam() == 1) Fail("BoosterCf", row, "intParam", "the first ship needs no change-ship booster");
            }
        }
        // Counts change-ship boosters per ship, skipping ship 1. Both none and two are reported.
        // Together with the tests above, which want an existing ship other than 1 in intParam,
        // this makes a one-to-one match between these boosters and the remaining ships.
        for (const ShipCfR& s : t.ship.GetAllRecord()) {
            if (s.Id() == 1) continue;
            int count = 0;
            for (const BoosterCfR* b : t.booster.GetByBoosterType(BoosterType::CHANGE_SHIP))
                if (b->IntParam() == s.Id()) ++count;
            if (count != 1) Fail("BoosterCf", "ship " + std::to_string(s.Id()), "intParam", "every ship but the first needs exactly one change-ship booster");
        }
    }

    // ---- boxes

    void CheckBoxes() {
        if (!t.box.Get(1)) Fail("BoxCf", Row(1), "id", "box 1 must exist (the no-ads offer grants it)");
        for (const BoxCfR& b : t.box.GetAllRecord()) {
            std::string row = Row(b.Id());
            CheckSameLength("BoxCf", b.Id(), "rewardParam", b.RewardTypeArr(), b.RewardParamArr());
            CheckSameLength("BoxCf", b.Id(), "rewardAmount", b.RewardTypeArr(), b.RewardAmountArr());
            CheckSameLength("BoxCf", b.Id(), "rewardRatio", b.RewardTypeArr(), b.RewardRatioArr());
            if (b.RewardTypeArr().empty()) Fail("BoxCf", row, "rewardType", "a box needs at least one reward");
            if (static_cast<int>(b.RewardTypeArr().size()) > kMaxBoxEntries) Fail("BoxCf", row, "rewardType", "at most 13 rewards fit the box panel");
            // Negative weights are reported but still added, so "5;-5" gives two messages: one for
            // the weight, one for a total of 0. An empty list also ends with 0 and is reported
            // here.
            int total = 0;
            for (int weight : b.RewardRatioArr()) {
                if (weight < 0) Fail("BoxCf", row, "rewardRatio", "weights must not be negative");
                total += weight;
            }
            if (total <= 0) Fail("BoxCf", row, "rewardRatio", "weights must sum above 0");
            // Lists of different length were reported above; taking the shortest keeps the
            // indexing in range. With 3 types, 2 params and 3 amounts the first two rewards are
            // checked. The ratios are not indexed in the loop, so their length does not matter
            // here.
            size_t n = std::min({b.RewardTypeArr().size(), b.RewardParamArr().size(), b.RewardAmountArr().size()});
            for (size_t i = 0; i < n; ++i)
                CheckReward("BoxCf", b.Id(), "rewardType", b.RewardTypeArr()[i], b.RewardParamArr()[i], b.RewardAmountArr()[i], false);
            if (b.RewardCount() < 1 || b.RewardCount() > kMaxBoxRewardCount) Fail("BoxCf", row, "rewardCount", "must be 1..6");
            if (b.Crystal() <= 0) Fail("BoxCf", row, "crystal", "must be above 0");
            if (b.Ads() < 1) Fail("BoxCf", row, "ads", "must be at least 1");
        }
    }

    // ---- spin, calendar, endless rewards

    void CheckRewards() {
        size_t sectors = t.spin.RecordCount();
        // The test for sectors > 0 also guards the division. 8 sectors pass with 45 degrees each;
        // 7 leave a remainder of 3 and are reported.
        if (sectors > 0 && 360 % sectors != 0) Fail("SpinCf", "-", "id", "the sector count must divide 360");
        for (const SpinCfR& s : t.spin.GetAllRecord()) {
            RewardType type = s.RewardType();
            if (type != RewardType::GOLD && type != RewardType::CRYSTAL && type != RewardType::BOOSTER)
                Fail("SpinCf", Row(s.Id()), "rewardType", "only gold, crystal and booster sectors have a picture");
            CheckReward("SpinCf", s.Id(), "rewardType", type, s.IntParam(), s.Amount(), false);
        }
        // Only full calendar rows pass: 28 days do, 30 leave 2 over. A table with no rows passes
        // here, as CheckIds reports that.
        if (t.dailyReward.RecordCount() % kCalendarRow != 0)
            Fail("DailyRewardCf", "-", "id", "the number of days must be a multiple of 4");
        for (const DailyRewardCfR& d : t.dailyReward.GetAllRecord()) {
            CheckReward("DailyRewardCf", d.Id(), "type1", d.Type1(), d.Param1(), d.Amount1(), false);
            CheckReward("DailyRewardCf", d.Id(), "type2", d.Type2(), d.Param2(), d.Amount2(), false);
        }
        if (t.endlessReward.RecordCount() < static_cast<size_t>(kEndlessRewardTiles))
            Fail("EndlessRewardCf", "-", "id", "needs at least 4 rows for the reward window");
        // Starts at 0, so the first wave must be at least 1. A row is compared with the one before
        // it even when that one was reported: waves 10, 5, 7 give one message, for 5.
        int lastWave = 0;
        for (const EndlessRewardCfR& e : t.endlessReward.GetAllRecord()) {
            if (e.Wave() <= lastWave) Fail("EndlessRewardCf", Row(e.Id()), "wave", "must rise with the id");
            lastWave = e.Wave();
            CheckReward("EndlessRewardCf", e.Id(), "type", e.Type(), e.Param(), e.Amount(), false);
        }
    }

    // ---- missions

    bool HasText(const std::string& key) const { return t.language.Get(key) != nullptr; }

    // Goes through the daily missions, the milestones for completed daily missions, and the
    // achievements. The rules for single kinds hang on the kind numbers among the constants at the
    // top, so renumbering a kind means changing them too.
    void CheckMissions() {
        if (t.dailyMission.RecordCount() < static_cast<size_t>(kDailyMissionsPerDay))
            Fail("DailyMissionCf", "-", "id", "needs at least 8 rows (8 are drawn each day)");
        for (const DailyMissionCfR& m : t.dailyMission.GetAllRecord()) {
            std::string row = Row(m.Id());
            if (m.Type() < 1 || m.Type() > kDailyMissionKinds) Fail("DailyMissionCf", row, "type", "is not a DailyMissionType");
            if (m.Require() < 1) Fail("DailyMissionCf", row, "require", "must be at least 1");
            if (m.Type() == kBossModeMissionKind) {
                // A blank cell gives an empty list, which reads as 0 here and so fails the range
                // test instead of being indexed.
                int difficulty = m.IntParamArr().empty() ? 0 : m.IntParamArr()[0];
                if (difficulty < 1 || difficulty > 3) Fail("DailyMissionCf", row, "intParam", "a boss-mode mission needs a difficulty 1..3");
            }
            // The target is in seconds: 300 is 5 minutes and passes, 90 is reported.
            if (m.Type() == kPlayTimeMissionKind && m.Require() % 60 != 0)
                Fail("DailyMissionCf", row, "require", "play time is shown in whole minutes: use a multiple of 60");
            if (!HasText(m.Des())) Fail("DailyMissionCf", row, "des", "language key " + m.Des() + " is not in LanguageCf");
            CheckReward("DailyMissionCf", m.Id(), "rewardType", m.RewardType(), m.RewardParam(), m.Amount(), false);
        }
        int lastRequire = 0;
        for (const DailyCountMissionRewardCfR& c : t.dailyCount.GetAllRecord()) {
            std::string row = Row(c.Id());
            if (c.Require() < 1 || c.Require() > kDailyMissionsPerDay) Fail("DailyCountMissionRewardCf", row, "require", "must be 1..8");
            if (c.Require() <= lastRequire) Fail("DailyCountMissionRewardCf", row, "require", "must rise with the id");
            lastRequire = c.Require();
            CheckSameLength("DailyCountMissionRewardCf", c.Id(), "rewardParam", c.RewardTypeArr(), c.RewardParamArr());
            CheckSameLength("DailyCountMissionRewardCf", c.Id(), "amount", c.RewardTypeArr(), c.AmountArr());
            size_t n = std::min({c.RewardTypeArr().size(), c.RewardParamArr().size(), c.AmountArr().size()});
            // True when one of the three lists is empty, not only when all are.
            if (n == 0) Fail("DailyCountMissionRewardCf", row, "rewardType", "a milestone needs a reward");
            for (size_t i = 0; i < n; ++i)
                CheckReward("DailyCountMissionRewardCf", c.Id(), "rewardType", c.RewardTypeArr()[i], c.RewardParamArr()[i], c.AmountArr()[i], false);
        }
        for (const AllMissionCfR& a : t.allMission.GetAllRecord()) {
            std::string row = Row(a.Id());
            const std::vector<int>& require = a.RequireArr();
            if (a.Type() < 1 || a.Type() > kAchievementKinds) Fail("AllMissionCf", row, "type", "is not an AllMissionType");
            if (require.empty()) Fail("AllMissionCf", row, "require", "an achievement needs at least one stage");
            // Targets are running totals, not steps: "10;20;50" passes, while "10;10;30" is
            // reported at the second entry.
            for (size_t i = 0; i < require.size(); ++i) {
                if (require[i] < 1) Fail("AllMissionCf", row, "require", "targets must be at least 1");
                if (i > 0 && require[i] <= require[i - 1]) Fail("AllMissionCf", row, "require", "targets are cumulative and must rise");
            }
            // The stage list leads here: reward i belongs to stage i, so the three reward lists
            // must be as long as require.
            CheckSameLength("AllMissionCf", a.Id(), "rewardType", require, a.RewardTypeArr());
            CheckSameLength("AllMissionCf", a.Id(), "amount", require, a.AmountArr());
            CheckSameLength("AllMissionCf", a.Id(), "rewardParam", require, a.RewardParamArr());
            size_t n = std::min({a.RewardTypeArr().size(), a.AmountArr().size(), a.RewardParamArr().size()});
            for (size_t i = 0; i < n; ++i)
                CheckReward("AllMissionCf", a.Id(), "rewardType", a.RewardTypeArr()[i], a.RewardParamArr()[i], a.AmountArr()[i], false);
            // The last entry is the highest because targets must rise. It is 0 when there are no
            // stages, which keeps the two upper-bound tests below from firing.
            int highest = require.empty() ? 0 : require.back();
            if (a.Type() == kEndlessTimeKind) {
                if (require.size() != 1 || highest != 1) Fail("AllMissionCf", row, "require", "a time attack has one stage of target 1");
                if (a.IntParamArr().size() != 2) Fail("AllMissionCf", row, "intParam", "a time attack needs seconds;wave");
            }
            if (a.Type() == kBossFirstWinKind) {
                int difficulty = a.IntParamArr().empty() ? 0 : a.IntParamArr()[0];
                if (difficulty < 1 || difficulty > 3) Fail("AllMissionCf", row, "intParam", "needs a difficulty 1..3");
                if (highest > static_cast<int>(t.bossMode.RecordCount()))
                    Fail("AllMissionCf", row, "require", "there is one first win per boss-mode entry");
            }
            if (a.Type() == kPassLevelKind && highest > t.level.LevelCount())
                Fail("AllMissionCf", row, "require", "cannot pass more levels than there are");
            if (!HasText(a.Des())) Fail("AllMissionCf", row, "des", "language key " + a.Des() + " is not in LanguageCf");
        }
    }

    // ---- texts

    // A placeholder must not run on into a longer word, or the replacement would cut that word.
    void CheckPlaceholders(const LanguageCfR& text, const std::string& value, std::string_view column) {
        // Splits the parameter names at ';' and looks for each one, with '_' in front, throughout
        // the text. The loop runs while start <= size so that the last name, which no ';' follows,
        // is handled too; start then becomes size + 1 and the loop ends.
        std::string_view params = text.StrParams();
        size_t start = 0;
        while (start <= params.size()) {
            size_t end = params.find(';', start);
            if (end == std::string_view::npos) end = params.size();
            std::string placeholder = "_" + std::string(params.substr(start, end - start));
            // An empty name leaves just "_" and is skipped; this covers an empty parameter cell
            // and a trailing ';'.
            if (placeholder.size() > 1) {
                for (size_t at = value.find(placeholder); at != std::string::npos; at = value.find(placeholder, at + 1)) {
                    size_t after = at + placeholder.size();
                    if (after < value.size()) {
                        char c = value[after];
                        // For the name "num", "_num1" and "_number" are reported, while "_num."
                        // passes, as does "_num" at the very end of the text. Where one parameter
                        // name is the start of another, as with "num" and "number", a text that
                        // uses "_number" is reported for "num".
                        bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
                        if (word) Fail("LanguageCf", "key " + text.Key(), column, "placeholder " + placeholder + " runs into a longer word");
                    }
                }
            }
            start = end + 1;
        }
    }

    void CheckTexts() {
        for (const LanguageCfR& l : t.language.GetAllRecord()) {
            if (l.Key().empty()) Fail("LanguageCf", Row(l.Id()), "key", "is empty");
            if (l.En().empty()) Fail("LanguageCf", "key " + l.Key(), "en", "is empty");
            if (l.Vi().empty()) Fail("LanguageCf", "key " + l.Key(), "vi", "is empty");
            CheckPlaceholders(l, l.En(), "en");
            CheckPlaceholders(l, l.Vi(), "vi");
        }
        // Checks in both directions: these two languages must have a row, and the loop after this
        // one refuses rows for other codes. Here Get takes the language code, not the row id.
        for (int code : {static_cast<int>(SupportLang::EN), static_cast<int>(SupportLang::VI)})
            if (!t.supportLang.Get(code)) Fail("SupportLangCf", "codeId " + std::to_string(code), "codeId", "the language is missing");
        for (const SupportLangCfR& s : t.supportLang.GetAllRecord()) {
            if (s.CodeId() != static_cast<int>(SupportLang::EN) && s.CodeId() != static_cast<int>(SupportLang::VI))
                Fail("SupportLangCf", Row(s.Id()), "codeId", "has no texts in LanguageCf");
            if (s.NativeName().empty()) Fail("SupportLangCf", Row(s.Id()), "nativeName", "is empty");
        }
    }

    // ---- shop

    template <class Table>
    void CheckCurrencyOffers(const Table& table) {
        for (const auto& o : table.GetAllRecord()) {
            std::string row = Row(o.Id());
            if (o.Theme() < 0 || o.Theme() > kMaxTheme) Fail(table.name(), row, "theme", "must be 0..4");
            if (o.Amount() < 1) Fail(table.name(), row, "amount", "must be at least 1");
            // NONE means the offer has no bonus, so bonusParam and bonusAmount are then not looked
            // at.
            if (o.BonusType() != RewardType::NONE)
                CheckReward(table.name(), o.Id(), "bonusType", o.BonusType(), o.BonusParam(), o.BonusAmount(), true);
        }
    }

    void CheckShop() {
        CheckCurrencyOffers(t.goldIAP);
        CheckCurrencyOffers(t.crystalIAP);
        // A package is a list of rewards with type, amount and param in parallel. With 8 dialog
        // frames and one of them for no-ads, 7 rewards pass, while 8 would need 9 frames and are
        // reported.
        for (const PackageIAPCfR& p : t.packageIAP.GetAllRecord()) {
            std::string row = Row(p.Id());
            if (p.Theme() < 0 || p.Theme() > kMaxTheme) Fail("PackageIAPCf", row, "theme", "must be 0..4");
            CheckSameLength("PackageIAPCf", p.Id(), "amount", p.TypeArr(), p.AmountArr());
            CheckSameLength("PackageIAPCf", p.Id(), "param", p.TypeArr(), p.ParamArr());
            if (p.TypeArr().empty()) Fail("PackageIAPCf", row, "type", "a package needs a reward");
            // The reward dialog shows every reward plus the no-ads frame.
            if (static_cast<int>(p.TypeArr().size()) + 1 > kRewardDialogFrames)
                Fail("PackageIAPCf", row, "type", "more rewards than the reward dialog has frames");
            size_t n = std::min({p.TypeArr().size(), p.AmountArr().size(), p.ParamArr().size()});
            for (size_t i = 0; i < n; ++i)
                CheckReward("PackageIAPCf", p.Id(), "type", p.TypeArr()[i], p.ParamArr()[i], p.AmountArr()[i], false);
        }
    }
};

}  // namespace

// Each call works on a fresh Checker, so calls do not affect one another. An empty result means
// that no check found a problem. ConfigManager calls this once the last table is in and logs the
// lines as warnings, so a problem found here does not stop start-up.
std::vector<std::string> ConfigValidator::Validate(const ConfigTables& tables) {
    return Checker(tables).Run();
}

}  // namespace orbitwing
