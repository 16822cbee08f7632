// save-kill: the game killed in the middle of saving, again and again. Each frame is one round: a copy
// of this process (fork) opens the file preference store, loads the player document as a start does and
// then saves progress as fast as it can (plain writes and deferred dictionary writes with flushes);
// after a delay drawn from the run's seed the copy is killed with SIGKILL, wherever it is. The store is
// then opened again as the next start would open it and must hold a readable document whose gold never
// went back (a save that finished is never lost).
//
//   orbitwing-headless --scenario save-kill --frames 40 --expect unreadable=0 --expect regressions=0
//
// The store lives in --data-dir, or in a fresh temporary folder that is removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Rng.h"
#include "engine/prefs/FilePrefsStore.h"
#include "game/config/ConfigManager.h"
#include "game/data/DataModel.h"
#include "game/data/DataTrigger.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#define ORBITWING_SAVE_KILL 1
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace orbitwing {

class SaveKillScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 40; }

    void Setup(ScenarioContext& ctx) override {
#ifndef ORBITWING_SAVE_KILL
        ctx.Fail("save-kill needs fork and kill, which this platform does not have");
#else
        ConfigManager& config = ConfigManager::ins();
        if (!config.LoadAll(*ctx.engine.platform().files)) return ctx.Fail(config.error());
        rng_.Seed(ctx.options.seed);
        if (!ctx.options.dataDir.empty()) {
            dir_ = ctx.options.dataDir;
        } else {
            std::string pattern = (std::filesystem::temp_directory_path() / "orbitwing-save-kill-XXXXXX").string();
            if (!mkdtemp(pattern.data())) return ctx.Fail("save-kill: no temporary folder could be made");
            dir_ = pattern;
            ownDir_ = true;
        }
#endif
    }

    void OnFrame(ScenarioContext& ctx) override {
#ifdef ORBITWING_SAVE_KILL
        if (!ctx.error.empty()) return;
        // Up to 30 ms: several saves' worth, so kills land at every point of a save, the load included.
        const int delayMicros = static_cast<int>(rng_.NextBelow(30000));
        pid_t child = fork();
        if (child < 0) return ctx.Fail("save-kill: fork failed");
        if (child == 0) SaveUntilKilled();
        usleep(static_cast<useconds_t>(delayMicros));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ++rounds_;
        if (WIFSIGNALED(status)) ++kills_;
        Check();
#else
        (void)ctx;
#endif
    }

    void Report(ScenarioContext& ctx) override {
        ctx.result["rounds"] = rounds_;
        ctx.result["unreadable"] = unreadable_;
        ctx.result["restored"] = restored_;
        ctx.result["regressions"] = regressions_;
        if (kills_ < rounds_ && ctx.error.empty()) ctx.Fail("save-kill: a saving copy ended before it was killed");
        if (ownDir_) {
            std::error_code ignored;
            std::filesystem::remove_all(dir_, ignored);
        }
    }

private:
#ifdef ORBITWING_SAVE_KILL
    // The killed copy: a start, then saves until the kill (or the parent's death) ends it.
    [[noreturn]] void SaveUntilKilled() {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() == 1) _exit(0);
        eng::Log::SetSink([](eng::LogKind, const std::string&) {});
        eng::FilePrefsStore store(dir_);
        DataModel model(store, ConfigManager::ins());
        model.CreateData();
        for (int i = 0; i < 1000000; ++i) {
            model.UpdateData<int32_t>("gold", model.playerData.gold + 1);
            AllMissionData mission{1, model.playerData.gold, 0};
            model.UpdateDataDictionary("allMissions", DataTrigger::ToKey(1), mission, false);
            if (i % 3 == 0) model.FlushData();
        }
        _exit(0);
    }
#endif

    // Opens the store as the next start would and checks what it holds.
    void Check() {
        eng::LogCapture quiet;
        eng::FilePrefsStore store(dir_);
        if (store.outcome() == eng::FilePrefsStore::OpenOutcome::RestoredFromBackup) ++restored_;
        if (store.outcome() == eng::FilePrefsStore::OpenOutcome::StartedEmpty) ++unreadable_;
        std::optional<std::string> text = store.GetString(DataModel::kDataKey);
        if (!text) return;  // killed before its first save
        PlayerData data;
        std::string error;
        std::vector<std::string> warnings;
        if (!DataModel::FromText(*text, data, error, warnings) || !warnings.empty()) {
            ++unreadable_;
            return;
        }
        if (data.gold < lastGold_) ++regressions_;
        lastGold_ = data.gold;
    }

    eng::Rng rng_{1};
    std::string dir_;
    bool ownDir_ = false;
    int rounds_ = 0;
    int kills_ = 0;
    int unreadable_ = 0;
    int restored_ = 0;
    int regressions_ = 0;
    int lastGold_ = 0;
};

ORBITWING_SCENARIO("save-kill", SaveKillScenario);

}  // namespace orbitwing
