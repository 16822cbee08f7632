// Start-up loading of the tables: one table per frame in the fixed order, the callback one frame
// after the last, and a missing table stopping the start-up with its name.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"

namespace orbitwing {

namespace {

eng::test::HostOptions WithShippedAssets() {
    eng::test::HostOptions options;
    options.assetRoot = ORBITWING_ASSET_ROOT;
    return options;
}

size_t TablesLoaded(const ConfigManager& config) {
    size_t n = 0;
    for (const TKDataBase* table : config.LoadOrder())
        if (table->RecordCount() > 0) ++n;
    return n;
}

// Length of the run of loaded tables at the start of the load order.
size_t LoadedPrefix(const ConfigManager& config) {
    size_t n = 0;
    for (const TKDataBase* table : config.LoadOrder()) {
        if (table->RecordCount() == 0) break;
        ++n;
    }
    return n;
}

}  // namespace

TEST(ConfigManager, LoadsOneTablePerFrameAndCallsBackOneFrameAfterTheLast) {
    eng::test::Host host(WithShippedAssets());
    ConfigManager& config = ConfigManager::ins();
    int calls = 0;
    config.InitConfig([&] { ++calls; });
    EXPECT_EQ(TablesLoaded(config), 1u);  // the routine runs at once up to its first wait

    // Tables arrive in load order, never more than one per frame; the callback comes one frame later.
    int lastTableTick = -1;
    int callbackTick = -1;
    size_t before = TablesLoaded(config);
    for (int tick = 1; tick <= 60 && callbackTick < 0; ++tick) {
        host.Frame();
        size_t now = TablesLoaded(config);
        EXPECT_LE(now, before + 1) << "tick " << tick;
        EXPECT_EQ(LoadedPrefix(config), now) << "tick " << tick;
        if (now == ConfigTables::kTableCount && before < now) lastTableTick = tick;
        if (calls > 0) callbackTick = tick;
        before = now;
    }
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(config.isLoaded());
    EXPECT_GE(lastTableTick, static_cast<int>(ConfigTables::kTableCount) - 1);
    EXPECT_EQ(callbackTick, lastTableTick + 1);

    host.Frame(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(config.level.LevelCount(), 33);
    EXPECT_EQ(ConfigManager::ins().language.Get("txtPlay")->En(), "PLAY");
}

TEST(ConfigManager, MissingTableStopsStartUpNamingIt) {
    eng::test::Host host;  // the engine test assets hold no configuration tables
    eng::LogCapture log;
    bool called = false;
    ConfigManager::ins().InitConfig([&] { called = true; });
    host.Frame(30);
    EXPECT_FALSE(called);
    EXPECT_TRUE(ConfigManager::ins().hasFailed());
    EXPECT_FALSE(ConfigManager::ins().isLoaded());
    EXPECT_TRUE(log.Contains("Config/ShipCf")) << ConfigManager::ins().error();
}

}  // namespace orbitwing
