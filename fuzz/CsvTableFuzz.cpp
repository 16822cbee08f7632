// Any bytes as one configuration table, the other tables holding the shipped data, then the content
// check over all of them, as start-up runs it. The first byte picks the table; the rest is its CSV text.
// A table that does not import must say why; one that does must pass the check without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/DirectoryFileSystem.h"
#include "engine/base/Log.h"
#include "game/config/ConfigTables.h"
#include "game/config/ConfigValidator.h"

namespace {

struct Shipped {
    orbitwing::ConfigTables tables;
    std::vector<std::string> texts;  // each table's shipped CSV, to put it back after a run

    Shipped() {
        eng::Log::SetSink([](eng::LogKind, const std::string&) {});
        eng::DirectoryFileSystem files(ORBITWING_ASSET_ROOT);
        for (const orbitwing::TKDataBase* table : tables.LoadOrder())
            texts.push_back(files.ReadText(orbitwing::ConfigTables::GetFile(table->name())).value_or(""));
        if (!tables.LoadAll(files)) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Shipped shipped;
    if (size == 0) return 0;
    const size_t index = data[0] % orbitwing::ConfigTables::kTableCount;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (shipped.tables.LoadTableFromText(index, text)) {
        orbitwing::ConfigValidator::Validate(shipped.tables);
    } else if (shipped.tables.error().empty()) {
        std::abort();  // a refused table always says why
    }
    if (!shipped.tables.LoadTableFromText(index, shipped.texts[index])) std::abort();
    return 0;
}
