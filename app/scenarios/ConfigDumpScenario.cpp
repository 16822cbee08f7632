// config-dump: loads the configuration tables as start-up does (one per frame), runs the content
// check, prints every table in load order with its record count, and reports the totals.
//
//   orbitwing-headless --scenario config-dump --expect tables=24 --expect levels=33
#include <cstdio>
#include <string>

#include "app/scenarios/Scenario.h"
#include "game/config/ConfigManager.h"
#include "game/config/ConfigValidator.h"

namespace orbitwing {

class ConfigDumpScenario final : public Scenario {
public:
    long DefaultFrames() const override { return 120; }  // the load needs 25 frames

    void Setup(ScenarioContext&) override {
        ConfigManager::ins().InitConfig([this] { done_ = true; });
    }

    void OnFrame(ScenarioContext& ctx) override {
        ConfigManager& config = ConfigManager::ins();
        if (config.hasFailed()) ctx.Fail(config.error());
        if (done_) ctx.finished = true;
    }

    void Report(ScenarioContext& ctx) override {
        ConfigManager& config = ConfigManager::ins();
        int tables = 0;
        int index = 0;
        for (const TKDataBase* table : config.LoadOrder()) {
            ++index;
            if (table->RecordCount() > 0) ++tables;
            std::printf("%2d %-26s %zu\n", index, table->name().c_str(), table->RecordCount());
        }
        std::vector<std::string> problems = done_ ? ConfigValidator::Validate(config) : std::vector<std::string>{};
        for (const std::string& p : problems) std::printf("problem: %s\n", p.c_str());
        ctx.result["tables"] = tables;
        ctx.result["levels"] = config.level.LevelCount();
        ctx.result["records"] = RecordTotal(config);
        ctx.result["problems"] = static_cast<int>(problems.size());
        if (!done_ && ctx.error.empty()) ctx.Fail("the tables did not finish loading");
    }

private:
    static int RecordTotal(const ConfigManager& config) {
        size_t total = 0;
        for (const TKDataBase* table : config.LoadOrder()) total += table->RecordCount();
        return static_cast<int>(total);
    }

    bool done_ = false;
};

ORBITWING_SCENARIO("config-dump", ConfigDumpScenario);

}  // namespace orbitwing
