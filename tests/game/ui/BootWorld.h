#pragma once
// The game started for real on a headless engine: the "Boot" scene over the shipped assets (or a copy),
// the player's stored document changed first when asked, and a recording advert service behind the
// facade whose app-open requests the test answers (or leaves unanswered).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/object/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "game/config/ConfigTables.h"
#include "game/data/PlayerDataOverrides.h"
#include "game/services/OrvoSDK.h"
#include "game/ui/BootLoader.h"
#include "game/ui/LoadScenceManager.h"
#include "tests/game/services/RecordingOrvo.h"

namespace orbitwing::test {

using Sets = std::vector<std::pair<std::string, std::string>>;

class BootWorld {
public:
    explicit BootWorld(const Sets& sets = {}, const std::string& assetRoot = ORBITWING_ASSET_ROOT)
        : host_(Options(assetRoot)) {
        if (!sets.empty()) {
            ConfigTables tables;
            EXPECT_TRUE(tables.LoadAll(*host_.engine().platform().files)) << tables.error();
            EXPECT_EQ(PlayerDataOverrides::Apply(host_.prefs(), tables, sets), "");
        }
        EXPECT_TRUE(host_.engine().scenes().LoadNow("Boot"));
        boot = eng::World::Current().FindFirst<BootLoader>();
        EXPECT_NE(boot, nullptr);
        eng::Node& service = eng::Node::Create("RecordingOrvo");
        orvo = &service.AddComponent<RecordingOrvo>();
        eng::KeepAcrossLoads(service);
        if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->SetImplementation(orvo);
    }

    eng::test::Host& host() { return host_; }
    LoadScenceManager& scenes() { return LoadScenceManager::ins(); }
    std::string activeScene() { return eng::SceneManager::Current().activeSceneName(); }
    int appOpenAsked() const { return static_cast<int>(orvo->Calls("ShowAppOpen").size()); }

    // Frames until the boot has asked for its first scene and that switch is over (app-open requests
    // answered at once when `answerAppOpen`); false when that takes longer than `seconds`.
    bool BootToIdle(double seconds = 15, bool answerAppOpen = true) {
        const int frames = static_cast<int>(seconds / host_.frameTime());
        return host_.Until(
            [this, answerAppOpen] {
                if (answerAppOpen && orvo->pendingAppOpen) std::exchange(orvo->pendingAppOpen, {})(false);
                return boot->failed() || (boot->finished() && !scenes().isLoading);
            },
            frames);
    }

    BootLoader* boot = nullptr;
    RecordingOrvo* orvo = nullptr;

private:
    static eng::test::HostOptions Options(const std::string& assetRoot) {
        eng::test::HostOptions o;
        o.assetRoot = assetRoot;
        o.screen = {540, 960};
        return o;
    }

    eng::test::Host host_;
};

}  // namespace orbitwing::test
