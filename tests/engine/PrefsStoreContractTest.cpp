// The behaviour every preference store shares, run against each implementation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {
namespace fs = std::filesystem;

// A maker gives the shared tests a store through Make(), whatever that store needs around it. This
// one needs nothing.
struct MemoryStoreMaker {
    std::unique_ptr<eng::IPrefsStore> Make() { return std::make_unique<eng::MemoryPrefsStore>(); }
};

struct FileStoreMaker {
    // The process id and test name keep tests that run side by side out of each other's directory.
    // The name is read from the running test, so a maker can only be created while one runs.
    fs::path dir = fs::temp_directory_path() /
                   ("orbitwing-contract-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<eng::IPrefsStore> Make() {
        // Clears what an earlier run with the same process id may have left, so each test starts
        // with an empty store.
        fs::remove_all(dir);
        return std::make_unique<eng::FilePrefsStore>(dir);
    }
    ~FileStoreMaker() { fs::remove_all(dir); }
};

template <typename Maker>
class PrefsStoreContract : public ::testing::Test {
protected:
    // Must stay declared before the store, which is built from it. Members are destroyed in
    // reverse order, so the store is gone before the maker removes its directory.
    Maker maker;
    std::unique_ptr<eng::IPrefsStore> store = maker.Make();
};

using Stores = ::testing::Types<MemoryStoreMaker, FileStoreMaker>;
// Runs each typed test below once for every maker in the list; a new store joins the contract by
// adding its maker there.
TYPED_TEST_SUITE(PrefsStoreContract, Stores);

TYPED_TEST(PrefsStoreContract, MissingKeysGiveDefaults) {
    // The base class depends on the template parameter, so its member is found only through
    // this->.
    auto& s = *this->store;
    EXPECT_FALSE(s.HasKey("DATA"));
    EXPECT_EQ(s.GetString("DATA"), std::nullopt);
    EXPECT_EQ(s.GetInt("appOpenCount", 0), 0);
    EXPECT_EQ(s.GetInt("appOpenCount", -3), -3);
    s.DeleteKey("DATA");  // deleting what is not there is harmless
    EXPECT_FALSE(s.HasKey("DATA"));
}

TYPED_TEST(PrefsStoreContract, TextAndIntsReadBackAndOverwrite) {
    auto& s = *this->store;
    s.SetString("DATA", R"({"gold":10,"name":"Lê \"Ace\"\n"})");
    s.SetInt("appOpenCount", 1);
    // The smallest int. It is written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    s.SetInt("openApp", -2147483647 - 1);
    EXPECT_EQ(s.GetString("DATA"), R"({"gold":10,"name":"Lê \"Ace\"\n"})");
    EXPECT_EQ(s.GetInt("appOpenCount", 0), 1);
    EXPECT_EQ(s.GetInt("openApp", 0), -2147483647 - 1);

    s.SetInt("appOpenCount", 2);
    s.SetString("DATA", "");
    EXPECT_EQ(s.GetInt("appOpenCount", 0), 2);
    EXPECT_EQ(s.GetString("DATA"), "");
    EXPECT_TRUE(s.HasKey("DATA"));
}

TYPED_TEST(PrefsStoreContract, AKeyHoldsOneTypeAtATime) {
    auto& s = *this->store;
    s.SetInt("k", 5);
    // The key exists but holds a number, so reading it as text gives nothing instead of "5".
    // Setting the other type below replaces the value and its type together.
    EXPECT_EQ(s.GetString("k"), std::nullopt);
    s.SetString("k", "5");
    EXPECT_EQ(s.GetInt("k", -1), -1);  // text is never read as a number
    EXPECT_EQ(s.GetString("k"), "5");
    s.SetInt("k", 6);
    EXPECT_EQ(s.GetInt("k", -1), 6);
}

TYPED_TEST(PrefsStoreContract, AnyValueReadsAsTextToBeKeptAside) {
    auto& s = *this->store;
    s.SetString("DATA", "{\"gold\":1}");
    s.SetInt("count", -12);
    EXPECT_EQ(s.GetAsText("DATA"), "{\"gold\":1}");
    // Unlike GetString, this also reads a number, as its decimal text; only a missing key gives
    // nothing.
    EXPECT_EQ(s.GetAsText("count"), "-12");
    EXPECT_EQ(s.GetAsText("none"), std::nullopt);
    EXPECT_TRUE(s.IsWritable());
}

TYPED_TEST(PrefsStoreContract, DeleteRemovesOnlyThatKey) {
    auto& s = *this->store;
    s.SetString("a", "1");
    s.SetInt("b", 2);
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetString("a"), std::nullopt);
    EXPECT_EQ(s.GetInt("b", 0), 2);
}

}  // namespace

TEST(MemoryPrefsStore, ACopyIsAnIndependentSnapshot) {
    eng::MemoryPrefsStore live;
    live.SetString("DATA", "v1");
    // Copied between the two writes, so the snapshot must keep "v1" and know nothing of the key
    // added later.
    eng::MemoryPrefsStore snapshot = live;
    live.SetString("DATA", "v2");
    live.SetInt("new", 1);
    EXPECT_EQ(snapshot.GetString("DATA"), "v1");
    EXPECT_FALSE(snapshot.HasKey("new"));
    EXPECT_EQ(live.Keys(), (std::vector<std::string>{"DATA", "new"}));
}
