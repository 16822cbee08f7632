#pragma once
// A headless battle scene for the level controller: the battle field of BattleTestWorld (tables, a new
// player's data, the battle camera and pools), a recording analytics service, stand-in HUD and result
// views, on demand the player built from its template, and a LevelManager whose waves a test chooses
// (test waves that end a given time after their start).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "game/level/LevelManager.h"
#include "game/mission/Mission.h"
#include "game/mission/MissionMaster.h"
#include "game/mission/MP_WinNormalMode.h"
#include "game/player/PickupPool.h"
#include "game/player/PlayerMaster.h"
#include "game/services/OrvoSDK.h"
#include "game/ui/BaseView.h"
#include "game/ui/BaseViewAnimation.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewIndexNames.h"
#include "tests/game/player/BattleTestWorld.h"
#include "tests/game/services/RecordingOrvo.h"
#include "tests/game/wave/W_Timed.h"

namespace orbitwing::test {

// Keeps every mission event of one kind that reaches the mission master.
class RecordingMission : public Mission {
public:
    explicit RecordingMission(MissionKind kind) : Mission(kind) { MissionMaster::ins().AddMission(kind, this); }
    int count = 0;
    std::vector<std::pair<int, bool>> wins;  // level and isFirstTime of each WinNormalMode
    std::string GetDescription() override { return {}; }
    bool CheckStopReceive() override { return false; }
    void OnReceiveParam(const MissionParam& param) override {
        ++count;
        if (const auto* win = dynamic_cast<const MP_WinNormalMode*>(&param)) wins.emplace_back(win->level, win->isFirstTime);
    }
    void OnGo() override {}
    bool CanGo() override { return false; }
};

// A result view that only shows itself.
class StandInView : public BaseView {};

class LevelTestWorld : public BattleTestWorld {
public:
    LevelTestWorld() {
        JoinTimedWave();
        OrvoSDK& sdk = eng::Node::Create("OrvoSDK").AddComponent<OrvoSDK>();
        orvo = &eng::Node::Create("OrvoImpl").AddComponent<RecordingOrvo>();
        sdk.SetImplementation(orvo);
        eng::Node& ui = eng::Node::Create("UI");
        ui.AddComponent<eng::UiRect>();
        ui.AddComponent<eng::Canvas>();
        ViewManager& views = ui.AddComponent<ViewManager>();
        for (ViewIndex index : {ViewIndex::IngameView, ViewIndex::WinView, ViewIndex::LoseView}) {
            eng::Node& n = eng::Node::Create(ViewIndexNames::NameOf(index), &ui);
            n.AddComponent<eng::UiRect>();
            n.AddComponent<eng::CanvasGroup>();
            n.AddComponent<BaseViewAnimation>();
            n.AddComponent<StandInView>().viewIndex = index;
        }
        views.Init();
        host().Frame();
    }

    // The player from its template, with the pickup pools it collects from.
    PlayerMaster& Player() {
        eng::Node::Create("PickupPool").AddComponent<PickupPool>();
        eng::Node* player = eng::Instantiate("Player/Player");
        EXPECT_NE(player, nullptr);
        host().Frame();
        return PlayerMaster::ins();
    }
    DataAPIController& data() { return DataAPIController::ins(); }

    // The battle of `level` at `difficulty`, its waves replaced by test waves ending `seconds[i]` after
    // their start (a wave of type BOSS where `boss[i]`).
    LevelManager& Battle(int level, std::vector<float> seconds, std::vector<bool> boss = {},
                         GameDifficulty difficulty = GameDifficulty::NORMAL) {
        GameGlobalParam::SetLEVEL_ID(level);
        GameGlobalParam::DIFFICULTY = difficulty;
        GameGlobalParam::LEVEL_MODE = Level_Mode::NORMAL;
        LevelManager& lm = eng::Node::Create("LevelManager").AddComponent<LevelManager>();
        UseWaves(lm, seconds, boss);
        return lm;
    }
    static void UseWaves(LevelManager& lm, const std::vector<float>& seconds, const std::vector<bool>& boss = {}) {
        for (eng::Ref<Wave>& w : lm.norm.waves)
            if (w) eng::Destroy(w->node());
        lm.norm.waves.clear();
        for (size_t i = 0; i < seconds.size(); ++i) {
            Wave_Data d;
            d.type = i < boss.size() && boss[i] ? WaveType::BOSS : kTimedWave;
            d.finishFollowTime = seconds[i];
            d.name = "timed_" + std::to_string(i + 1);
            W_Timed& wave = eng::Node::Create(d.name).AddComponent<W_Timed>();
            wave.SettingWave(d, &lm.node());
            wave.OnFinishSetup();
            lm.norm.waves.emplace_back(&wave);
        }
    }
    // The name of the view shown now.
    std::string View() {
        BaseView* v = ViewManager::ins().GetCurrentView();
        return v ? ViewIndexNames::NameOf(v->viewIndex) : "";
    }

    RecordingOrvo* orvo = nullptr;
};

}  // namespace orbitwing::test
