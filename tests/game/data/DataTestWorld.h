#pragma once
// A headless engine with the shipped tables loaded and the player data started, as the boot leaves it.
// A "kill" of the game is a copy of the preference store taken while the game runs (no close hooks run
// for it); a later start boots a new world over that copy.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/testing/TestHost.h"
#include "game/config/ConfigManager.h"
#include "game/data/DataAPIController.h"

namespace orbitwing::test {

// The moment of a local reading at +07:00, for start times.
inline int64_t At(int year, int month, int day, int hour = 10) {
    return eng::LocalDateTime::FromLocal(year, month, day, hour, 0, 0, 7 * 3600)->unixSeconds;
}

class DataTestWorld {
public:
    // Starts at `unixNow` over `store` (a fresh install when none), in the device language, with the
    // device in the zone `utcOffsetSeconds` ahead of UTC.
    explicit DataTestWorld(int64_t unixNow = At(2026, 12, 17), const eng::MemoryPrefsStore* store = nullptr,
                           int languageCode = 10, int utcOffsetSeconds = 7 * 3600)
        : host_(Options(unixNow, languageCode, utcOffsetSeconds)) {
        if (store) prefs() = *store;
        EXPECT_TRUE(ConfigManager::ins().LoadAll(*host_.engine().platform().files)) << ConfigManager::ins().error();
        DataAPIController::ins().InitData({});
    }

    eng::test::Host& host() { return host_; }
    DataAPIController& api() { return DataAPIController::ins(); }
    DataModel& model() { return *api().dataModel(); }
    PlayerData& data() { return model().playerData; }
    eng::MemoryPrefsStore& prefs() { return dynamic_cast<eng::MemoryPrefsStore&>(host_.prefs()); }
    // The stored document text, empty when none.
    std::string Stored() { return prefs().GetString(DataModel::kDataKey).value_or(""); }
    // The stored document, read back.
    PlayerData StoredDocument() {
        PlayerData read;
        std::string error;
        std::vector<std::string> warnings;
        EXPECT_TRUE(DataModel::FromText(Stored(), read, error, warnings)) << error;
        return read;
    }

private:
    static eng::test::HostOptions Options(int64_t unixNow, int languageCode, int utcOffsetSeconds) {
        eng::test::HostOptions o;
        o.assetRoot = ORBITWING_ASSET_ROOT;
        o.wallClockUnix = unixNow;
        o.utcOffsetSeconds = utcOffsetSeconds;
        o.languageCode = languageCode;
        return o;
    }

    eng::test::Host host_;
};

}  // namespace orbitwing::test
