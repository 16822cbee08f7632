// Any text as the stored player document, the way a damaged or hand-edited save reaches the game.
// Two things must hold whatever the text:
//  - a text the reader takes (whatever it had to refuse inside) writes a document that reads back with no
//    warning, to the same values, and writes the same text again;
//  - a start of the game over that save leaves a stored document that the next start reads as it is.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/testing/TestHost.h"
#include "game/config/ConfigManager.h"
#include "game/data/DataModel.h"

namespace {

using orbitwing::DataModel;
using orbitwing::PlayerData;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "PlayerDocumentFuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// Write, read, write: the second text is the first, and it reads with no warning.
void CheckRoundTrip(std::string_view text) {
    PlayerData read;
    std::string error;
    std::vector<std::string> warnings;
    if (!DataModel::FromText(text, read, error, warnings)) return;
    const std::string first = DataModel::ToText(read);
    PlayerData again;
    std::vector<std::string> againWarnings;
    if (!DataModel::FromText(first, again, error, againWarnings)) Fail("the written document does not read", first);
    if (!againWarnings.empty()) Fail("the written document reads with a warning", againWarnings.front() + "\n" + first);
    if (!(again == read)) Fail("the written document reads to other values", first);
    const std::string second = DataModel::ToText(again);
    if (second != first) Fail("the second write differs from the first", first + "\n" + second);
}

// The boot's load over a save holding `text`, then a second start over what the first one stored.
void CheckStart(std::string_view text) {
    eng::MemoryPrefsStore prefs;
    prefs.SetString(DataModel::kDataKey, text);
    const orbitwing::ConfigTables& tables = orbitwing::ConfigManager::ins();
    DataModel first(prefs, tables);
    first.CreateData();
    const std::optional<std::string> stored = prefs.GetString(DataModel::kDataKey);
    if (!stored) Fail("a start left no document", std::string(text));
    if (*stored != DataModel::ToText(first.playerData)) Fail("the stored document is not the one in play", *stored);

    DataModel second(prefs, tables);
    if (second.CreateData()) Fail("the next start found no document", *stored);
    if (second.loadOutcome() != DataModel::LoadOutcome::Loaded) Fail("the next start did not read the document", *stored);
    if (!(second.playerData == first.playerData)) Fail("the next start reads other values", *stored);
    if (prefs.GetString(DataModel::kDataKey) != stored) Fail("the next start rewrote the document", *stored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetSink([](eng::LogKind, const std::string&) {});  // recovery logs every bad input
    // Never destroyed: the engine's own statics may be gone by the time exit would run its destructor.
    static eng::test::Host* host = [] {
        eng::test::HostOptions options;
        options.assetRoot = ORBITWING_ASSET_ROOT;
        return new eng::test::Host(options);
    }();
    if (!orbitwing::ConfigManager::ins().LoadAll(*host->engine().platform().files)) {
        std::fprintf(stderr, "PlayerDocumentFuzz: the tables did not load: %s\n", orbitwing::ConfigManager::ins().error().c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(text);
    CheckStart(text);
    return 0;
}
