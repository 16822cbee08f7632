/*
 * Checks reads and existence queries against a real directory tree, and the refusal of paths that
 * would lead out of the root. The fixture builds a tree before each test body and deletes it
 * afterwards, and tests add further files through the same helper. The last test needs no tree,
 * because it calls the static path check directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/DirectoryFileSystem.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

// An asset root with one file inside and a secret file beside it, outside the root.
class DirectoryFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps overlapping runs apart and the test name keeps the tests of one
        // process apart, so no test deletes a tree that another is using.
        base_ = fs::temp_directory_path() /
                ("orbitwing-dirfs-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that was killed before TearDown may have left files
        // under this same name.
        fs::remove_all(base_);
        fs::create_directories(base_ / "assets" / "Config");
        Write(base_ / "assets" / "Config" / "ShipCf.csv", "id,name\r\n1,Falcon\r\n");
        Write(base_ / "secret.txt", "outside");
    }
    void TearDown() override { fs::remove_all(base_); }

    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    fs::path base_;
};

TEST_F(DirectoryFileSystemTest, ReadsFilesByteForByte) {
    eng::DirectoryFileSystem files(base_ / "assets");
    // The 10 bytes hold a CRLF, a lone CR, a lone LF and a three-byte UTF-8 byte order mark, which
    // a newline-translating or mark-stripping read would change. The NUL is built by count, since
    // a plain literal would end at it.
    std::string crlfAndBinary = std::string("a\r\nb\rc\n\xEF\xBB\xBF", 10) + std::string(1, '\0') + "end";
    Write(base_ / "assets" / "raw.txt", crlfAndBinary);

    EXPECT_EQ(files.ReadText("Config/ShipCf.csv"), std::optional<std::string>("id,name\r\n1,Falcon\r\n"));
    EXPECT_EQ(files.ReadText("raw.txt"), std::optional<std::string>(crlfAndBinary));
    EXPECT_EQ(files.ReadText("./Config/ShipCf.csv"), files.ReadText("Config/ShipCf.csv"));
    EXPECT_TRUE(files.Exists("Config/ShipCf.csv"));
}

TEST_F(DirectoryFileSystemTest, MissingFilesAndFoldersReadAsNone) {
    eng::DirectoryFileSystem files(base_ / "assets");
    Write(base_ / "assets" / "empty.txt", "");
    // "Config" exists but is a folder, so existence on disk is not enough: the path has to name a
    // file.
    for (const char* path : {"Config/Nothing.csv", "Nowhere/ShipCf.csv", "Config", "Config/"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(files.ReadText(path), std::nullopt);
        EXPECT_FALSE(files.Exists(path));
    }
    // An empty file is present, not missing.
    EXPECT_EQ(files.ReadText("empty.txt"), std::optional<std::string>(""));
}

TEST_F(DirectoryFileSystemTest, PathsLeavingTheRootAreRefused) {
    eng::DirectoryFileSystem files(base_ / "assets");
    std::string absoluteSecret = (base_ / "secret.txt").string();
    // Backslashes count as separators here even though POSIX allows them in file names.
    // "Config/.." stays within the tree but names the root itself, and is refused too.
    for (std::string path : {std::string("../secret.txt"), std::string("Config/../../secret.txt"),
                             std::string("..\\secret.txt"), std::string("Config\\..\\..\\secret.txt"),
                             std::string(".."), std::string("Config/.."), absoluteSecret,
                             std::string("\\secret.txt"), std::string("C:/secret.txt"), std::string()}) {
        SCOPED_TRACE(path);
        // A new capture for each path keeps a message logged for an earlier one from satisfying
        // the check.
        eng::LogCapture log;
        EXPECT_EQ(files.ReadText(path), std::nullopt);
        EXPECT_FALSE(files.Exists(path));
        EXPECT_TRUE(log.Contains("Asset path refused"));
    }
    // Names that merely contain dots are ordinary names.
    Write(base_ / "assets" / "..hidden", "h");
    Write(base_ / "assets" / "a..b", "ab");
    EXPECT_EQ(files.ReadText("..hidden"), std::optional<std::string>("h"));
    EXPECT_EQ(files.ReadText("a..b"), std::optional<std::string>("ab"));
}

TEST(DirectoryFileSystem, PathWithNulIsRefused) {
    // The length 17 keeps the NUL and the climbing steps behind it. Without it the string would
    // end at "Config/a", a harmless path.
    EXPECT_FALSE(eng::DirectoryFileSystem::IsSafeRelativePath(std::string("Config/a\0/../../x", 17)));
    EXPECT_TRUE(eng::DirectoryFileSystem::IsSafeRelativePath("Config/ShipCf.csv"));
}

}  // namespace
