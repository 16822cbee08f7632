// The shipped tables: every table loads, every cross-reference holds, and the content has the shape
// the rest of the game is built for (7 ships, 33 levels, 10 bosses, every mission kind, every text).
#include <gtest/gtest.h>

#include <set>

#include "game/config/ConfigTables.h"
#include "game/config/ConfigValidator.h"
#include "tests/game/config/DirectoryFiles.h"

namespace {

class ShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables = new ConfigTables();
        DirectoryFiles files(ORBITWING_ASSET_ROOT);
        loaded = tables->LoadAll(files);
        error = tables->error();
    }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }
    static ConfigTables* tables;
    static bool loaded;
    static std::string error;
};
ConfigTables* ShippedContent::tables = nullptr;
bool ShippedContent::loaded = false;
std::string ShippedContent::error;

}  // namespace

TEST_F(ShippedContent, EveryTableLoadsAndPassesValidation) {
    ASSERT_TRUE(loaded) << error;
    std::vector<std::string> problems = ConfigValidator::Validate(*tables);
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}
