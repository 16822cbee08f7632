// Derived values and lookups of the records and tables beyond plain column reads.
#include <gtest/gtest.h>

#include "game/config/BoosterCf.h"
#include "game/config/BossModeCf.h"
#include "game/config/LanguageCf.h"
#include "game/config/LanguageUltis.h"
#include "game/config/RobotCf.h"
#include "game/config/ShipCf.h"
#include "game/config/ShipUpgradeInforCf.h"
#include "game/config/SupportLangCf.h"
#include "game/config/WaveCf.h"
#include "game/core/SupportLang.h"

namespace orbitwing {

namespace {

// Loads small tables from inline CSV text and checks what the records compute from their cells:
// lookups by a column other than the key, translations, asset paths, percentages turned into
// fractions, and per-level values. The inline rows stand in for shipped data, so a change of game
// balance does not touch these tests. The pointers and references taken from a table are used
// while that table is still in scope. This helper builds the booster table that the first test
// queries.
BoosterCf Boosters() {
    BoosterCf boosters;
    // Rows out of order: "table order" is key order after the import.
    EXPECT_TRUE(boosters.CreateBinaryFile("id,boosterType,img,price,amount,intParam\n"
                                          "7,6,booster_ship_3,200,3,3\n"
                                          "1,1,booster_upgrade,300,1,0\n"
                                          "6,6,booster_ship_2,200,3,2\n"
                                          "2,2,booster_buff,500,1,0\n"));
    return boosters;
}

}  // namespace

TEST(BoosterCf, LooksUpByKindAndByShip) {
    BoosterCf boosters = Boosters();
    // Rows 6 and 7 both have type 6 and differ in intParam, the ship they change to. The text
    // lists 7 first, so the order 6, 7 below comes from the key.
    std::vector<const BoosterCfR*> changeShip = boosters.GetByBoosterType(BoosterType::CHANGE_SHIP);
    ASSERT_EQ(changeShip.size(), 2u);
    EXPECT_EQ(changeShip[0]->Id(), 6);
    EXPECT_EQ(changeShip[1]->Id(), 7);
    EXPECT_TRUE(boosters.GetByBoosterType(BoosterType::SHIELD).empty());

    ASSERT_NE(boosters.GetByIntParam(3), nullptr);
    EXPECT_EQ(boosters.GetByIntParam(3)->Id(), 7);
    EXPECT_EQ(boosters.GetByIntParam(1), nullptr);  // ship 1 has no change-ship booster
    EXPECT_EQ(boosters.GetChangeShipBooster(2)->Id(), 6);
    EXPECT_EQ(boosters.GetChangeShipBooster(0), nullptr);  // the upgrade booster's 0 is not a ship
    EXPECT_EQ(boosters.Get(1)->BoosterType(), BoosterType::UPGRADE);
}

TEST(LanguageCf, TranslatesToVietnameseOnlyForTheVietnameseSetting) {
    LanguageCf texts;
    ASSERT_TRUE(texts.CreateBinaryFile("id,key,strParams,en,vi\n1,txtPlay,,PLAY,CHƠI\n"));
    const LanguageCfR& play = *texts.Get("txtPlay");
    struct Case {
        int setting;
        const char* expected;
    };
    // The setting arrives as a plain int, so values that match no language must be handled too:
    // they fall back to English instead of giving an empty text.
    const Case cases[] = {{static_cast<int>(SupportLang::VI), "CHƠI"}, {static_cast<int>(SupportLang::EN), "PLAY"},
                          {0, "PLAY"}, {1, "PLAY"}, {40, "PLAY"}, {-39, "PLAY"}};
    for (const Case& c : cases) EXPECT_EQ(play.GetTranslate(c.setting), c.expected) << c.setting;
    // The underscore form is how a parameter appears inside a text: the parameter "level" is
    // written as "_level" in the sentence.
    EXPECT_EQ(LanguageUltis::ToLangKey("param"), "_param");
}

TEST(SupportLangCf, FindsByLanguageCodeAndByRowId) {
    SupportLangCf langs;
    ASSERT_TRUE(langs.CreateBinaryFile("id,codeId,nativeName\n2,39,Tiếng Việt\n1,10,English\n"));
    EXPECT_EQ(langs.Get(39)->NativeName(), "Tiếng Việt");
    EXPECT_EQ(langs.Get(2), nullptr);  // the key is the language code, not the row id
    ASSERT_NE(langs.GetById(2), nullptr);
    EXPECT_EQ(langs.GetById(2)->CodeId(), 39);
    EXPECT_EQ(langs.GetById(3), nullptr);
}

TEST(ConfigRecords, PercentColumnsAreFractionsAndTemplatesArePaths) {
    ShipCf ships;
    ASSERT_TRUE(ships.CreateBinaryFile("id,template,img,robotImg,skeleton,unlockFee,currency,maxRof,maxDmgScale\n"
                                       "4,S_04,ship_4,robot_4,ske_ship_4,20000,2,7,650\n"));
    const ShipCfR& ship = *ships.Get(4);
    EXPECT_EQ(ship.Template(), "Ship/S_04");
    EXPECT_EQ(ship.UnlockCurrency(), CurrencyType::CRYSTAL);
    // The cells hold percentages and the getters divide by 100: 7 becomes 0.07 and 650 becomes
    // 6.5.
    EXPECT_FLOAT_EQ(ship.MaxRof(), 0.07f);
    EXPECT_FLOAT_EQ(ship.MaxDmgScale(), 6.5f);

    BossModeCf modes;
    // A one-word header is enough because cells are read by position and a header mismatch gives
    // warnings, not a failure. After the first three cells the values come in threes, ordered
    // normal, hard, nightmare: 1500, 2400, 3300 are the GoldFirst values, so HARD reads 2400.
    ASSERT_TRUE(modes.CreateBinaryFile("header\n1,1,3,450,720,990,1500,2400,3300,10,20,40,122,172,222.5,104,119,134\n"));
    const BossModeCfR& mode = *modes.Get(1);
    EXPECT_FLOAT_EQ(mode.HpScale(GameDifficulty::NORMAL), 1.22f);
    EXPECT_FLOAT_EQ(mode.HpScale(GameDifficulty::NIGHTMARE), 2.225f);
    EXPECT_FLOAT_EQ(mode.CombatScale(GameDifficulty::HARD), 1.19f);
    EXPECT_EQ(mode.GoldFirst(GameDifficulty::HARD), 2400);
    EXPECT_EQ(mode.Crystal(GameDifficulty::NIGHTMARE), 40);

    WaveCf waves;
    ASSERT_TRUE(waves.CreateBinaryFile("id,template\n13,tut_3_grid\n"));
    EXPECT_EQ(waves.Get(13)->Asset(), "Wave/tut_3_grid");
}

TEST(ConfigRecords, PerLevelListsClampTheLevel) {
    ShipUpgradeInforCf infor;
    // Row 2 leaves both lists empty, which must give 0 at any level asked for below rather than an
    // access outside the list.
    ASSERT_TRUE(infor.CreateBinaryFile("id,rof,dmgScale\n1,12;11;10,100;150;200\n2,,\n"));
    const ShipUpgradeInforCfR& ship = *infor.Get(1);
    EXPECT_EQ(ship.Rof(), "12;11;10");
    EXPECT_EQ(ship.DmgScaleArr(), (std::vector<float>{1.0f, 1.5f, 2.0f}));
    // Levels count from 1, so level 2 reads the second entry, 11, as 0.11. Level 0 clamps to the
    // first entry, 12, as 0.12.
    EXPECT_FLOAT_EQ(ship.RofAtLevel(0), 0.12f);
    EXPECT_FLOAT_EQ(ship.RofAtLevel(2), 0.11f);
    EXPECT_FLOAT_EQ(ship.DmgScaleAtLevel(999), 2.0f);  // the max-power level reads the last entry
    EXPECT_EQ(infor.Get(2)->RofAtLevel(1), 0.0f);

    RobotCf robots;
    ASSERT_TRUE(robots.CreateBinaryFile("id,img,cardImg,bonusDmg,bonusPerLv,maxLv,require\n1,robot_1,card_1,10,5,5,10;20;40;70;120\n"));
    const RobotCfR& robot = *robots.Get(1);
    EXPECT_EQ(robot.Require(), (std::vector<int>{10, 20, 40, 70, 120}));
    // Level 1 gives the base bonus and later levels add bonusPerLv for each step: level 3 is (10 +
    // 2 * 5) / 100 = 0.20. Level 0 gives 0, not the 0.05 the same formula would yield.
    EXPECT_FLOAT_EQ(robot.BonusRatio(1), 0.10f);
    EXPECT_FLOAT_EQ(robot.BonusRatio(3), 0.20f);
    EXPECT_EQ(robot.BonusRatio(0), 0.0f);
}

}  // namespace orbitwing
