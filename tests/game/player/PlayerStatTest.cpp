// The battle's stats: every change of lives, score and coins is announced with the new value; revives
// used are not; a reset announces one life, no score and no coins.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestHost.h"
#include "game/core/GameGlobalEvent.h"
#include "game/player/PlayerStat.h"

namespace {

using orbitwing::GameGlobalEvent;
using orbitwing::PlayerStat;

struct Announced {
    std::string log;
    Announced() {
        GameGlobalEvent::onCurLifeChange.Subscribe([this](int v) { Add("life", v); });
        GameGlobalEvent::onCurScoreChange.Subscribe([this](int v) { Add("score", v); });
        GameGlobalEvent::onCurBonusChange.Subscribe([this](int v) { Add("bonus", v); });
    }
    void Add(const char* what, int v) {
        if (!log.empty()) log += " ";
        log += std::string(what) + "=" + std::to_string(v);
    }
};

TEST(PlayerStat, EachChangeIsAnnouncedWithTheNewValue) {
    eng::test::Host host;
    Announced seen;
    PlayerStat stat;
    stat.SetLife(3);
    stat.SetScore(stat.Score() + 120);
    stat.SetBonus(stat.Bonus() + 3);
    stat.SetUsedLife(2);
    EXPECT_EQ(seen.log, "life=3 score=120 bonus=3");
    EXPECT_EQ(stat.UsedLife(), 2);
}

TEST(PlayerStat, ResetAnnouncesOneLifeNoScoreNoCoinsAndForgetsRevives) {
    eng::test::Host host;
    PlayerStat stat;
    stat.SetLife(0);
    stat.SetScore(900);
    stat.SetBonus(7);
    stat.SetUsedLife(1);
    Announced seen;
    stat.Reset();
    EXPECT_EQ(seen.log, "life=1 score=0 bonus=0");
    EXPECT_EQ(stat.UsedLife(), 0);
}

}  // namespace
