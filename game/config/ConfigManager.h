#pragma once
// Holds the configuration tables for the whole run and loads them at start-up, one table per frame in
// the fixed load order, reading "Config/" + the table's class name. The tables are read-only afterwards:
// ConfigManager::ins().level.Get(id), ConfigManager::ins().booster.GetByIntParam(ship), ...
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/config/ConfigTables.h"
#include "game/core/SingletonMono.h"

namespace orbitwing {

class ConfigManager : public SingletonMono<ConfigManager>, public ConfigTables {
public:
    ConfigManager();            // out of line, as the tables are
    ~ConfigManager() override;
    // Starts the loading routine; `callback` runs one frame after the last table has loaded.
    void InitConfig(std::function<void()> callback);
    // The loading routine: table i loads in the i-th frame of the routine. A missing or malformed table
    // is logged and stops the start-up: the callback is then never called and hasFailed() is true.
    eng::Routine StartLoad(std::function<void()> callback);

    bool isLoaded() const { return loaded_; }   // every table is in
    bool hasFailed() const { return failed_; }  // a table was missing or malformed (error() says which)

private:
    bool loaded_ = false;  // every table is in
    bool failed_ = false;  // the load stopped at a missing or malformed table
};

}  // namespace orbitwing
