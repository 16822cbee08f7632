// The game's start from the engine's creation to the frame the first menu view is chosen: the real
// "Boot" scene, the 24 tables one a frame, the player's stored document, the managers, the UI canvas and
// the switch into the menu scene, ticked at the fixed frame time as fast as the machine goes. Once with
// adverts (the 3 s the menu waits before its app-open offer are ticked too) and once with adverts
// removed. Every engine draws the game's pictures from their recipes on first use (the backdrop's first
// space texture above all), which is most of the figure. The same run reads the same files and splits
// and parses them raw, the floor the start cannot go below.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/IFileSystem.h"
#include "engine/object/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/config/ConfigTables.h"
#include "game/config/CsvFile.h"
#include "game/core/ScenceConfig.h"
#include "game/data/DataModel.h"
#include "game/data/PlayerDataOverrides.h"
#include "game/ui/LoadScenceManager.h"

namespace {

using namespace orbitwing;

eng::test::HostOptions GameAssets() {
    eng::test::HostOptions o;
    o.assetRoot = ORBITWING_ASSET_ROOT;
    o.screen = {540, 960};
    return o;
}

// The stored document of a player past the tutorial, with adverts removed or not.
std::string StoredDocument(bool removeAds) {
    eng::test::Host host(GameAssets());
    ConfigTables tables;
    tables.LoadAll(*host.engine().platform().files);
    PlayerDataOverrides::Apply(host.prefs(), tables, {{"tutorialStep", "1"}, {"isRemoveAds", removeAds ? "true" : "false"}});
    return host.prefs().GetString(DataModel::kDataKey).value_or("");
}

void BootToMenu(benchmark::State& state, bool removeAds) {
    const std::string stored = StoredDocument(removeAds);
    long frames = 0;
    for (auto _ : state) {
        eng::test::Host host(GameAssets());
        host.prefs().SetString(DataModel::kDataKey, stored);
        host.engine().scenes().LoadNow(ScenceConfig::BOOT_SCENCE);
        bool inMenu = false;
        LoadScenceManager::ins().OnLoadScenceByNameComplete.Subscribe([&inMenu](const std::string&) { inMenu = true; });
        int n = 0;
        while (!inMenu && n < 60 * 20) {
            host.Frame();
            ++n;
        }
        if (!inMenu) state.SkipWithError("the menu never opened");
        frames = n;
    }
    state.counters["frames"] = static_cast<double>(frames);
}

void BM_BootToFirstMenuFrame(benchmark::State& state) { BootToMenu(state, false); }
void BM_BootToFirstMenuFrame_AdvertsRemoved(benchmark::State& state) { BootToMenu(state, true); }
BENCHMARK(BM_BootToFirstMenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootToFirstMenuFrame_AdvertsRemoved)->Unit(benchmark::kMillisecond);

// The same 24 table files and the stored document, read and split into cells, and the document parsed.
void BM_ReadAndParseTheSameFilesRaw(benchmark::State& state) {
    const std::string stored = StoredDocument(false);
    eng::test::Host host(GameAssets());
    eng::IFileSystem& files = *host.engine().platform().files;
    ConfigTables tables;
    std::vector<std::string> paths;
    for (const TKDataBase* table : tables.LoadOrder()) paths.push_back(ConfigTables::GetFile(table->name()));
    size_t cells = 0;
    for (auto _ : state) {
        cells = 0;
        for (const std::string& path : paths) {
            auto text = files.ReadText(path);
            if (!text) {
                state.SkipWithError(("missing " + path).c_str());
                return;
            }
            for (const CsvFile::Row& row : CsvFile::Split(*text)) cells += row.cells.size();
        }
        auto document = nlohmann::json::parse(stored, nullptr, false);
        benchmark::DoNotOptimize(document);
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_ReadAndParseTheSameFilesRaw)->Unit(benchmark::kMillisecond);

}  // namespace
