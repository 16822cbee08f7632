/*
 * Runs the sound tool as a child process and checks its exit codes, its printed text and the WAV
 * files it leaves on disk. RunTool supplies the code and text, and ReadFile brings a written file
 * back as bytes. Expected contents and sizes are worked out in this process from the recipes and
 * the WAV writer, so the tool is held to the library and not to stored samples. Output paths carry
 * the process id, which keeps runs in parallel off each other's files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/WavWriter.h"
#include "game/fx/SoundRecipes.h"

namespace {

struct Result {
    int exitCode;
    std::string out;
};

Result RunTool(const std::string& args) {
    // The pipe carries stdout only, so stderr is merged into it to let tests search error messages
    // too. The shell splits the arguments, so a path must hold no spaces.
    std::string command = std::string(ORBITWING_SOUND_EXE) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    int status = pclose(pipe);
    // A tool ended by a signal has no exit code and reports -1, which none of the tests expects.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(SoundTool, ListsEveryRecipe) {
    Result r = RunTool("--list");
    EXPECT_EQ(r.exitCode, 0);
    for (const auto& recipe : orbitwing::SoundRecipes::All()) EXPECT_NE(r.out.find(recipe.name), std::string::npos) << recipe.name;
}

TEST(SoundTool, WritesOneSoundAsTheRendererMakesIt) {
    const std::string path = ::testing::TempDir() + "orbitwing_tool_uiYes_" + std::to_string(getpid()) + ".wav";
    Result r = RunTool("uiYes " + path);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(ReadFile(path),
              eng::synth::WavWriter::Encode(orbitwing::SoundRecipes::Render(*orbitwing::SoundRecipes::Find("uiYes"))));
    std::remove(path.c_str());
}

TEST(SoundTool, OutWritesEverySoundIntoANewDirectory) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("orbitwing_tool_out_" + std::to_string(getpid())) / "sounds";
    // Removing the parent as well means the tool has to create two directory levels.
    std::filesystem::remove_all(dir.parent_path());
    Result r = RunTool("--out " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    for (const auto& recipe : orbitwing::SoundRecipes::All()) {
        std::filesystem::path file = dir / (recipe.name + ".wav");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        // Each sample takes two bytes after the fixed header.
        EXPECT_EQ(std::filesystem::file_size(file),
                  eng::synth::WavWriter::kHeaderBytes + 2 * eng::synth::Signal::SamplesFor(recipe.lengthSeconds));
    }
    std::filesystem::remove_all(dir.parent_path());
}

TEST(SoundTool, UnknownNameAndBadUsageFail) {
    Result unknown = RunTool("noSuchSound /tmp/never.wav");
    // An unknown name exits with 2, while bad usage and an unwritable path exit with 1.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.out.find("noSuchSound"), std::string::npos);
    EXPECT_EQ(RunTool("").exitCode, 1);
    EXPECT_EQ(RunTool("--bogus x").exitCode, 1);
    EXPECT_EQ(RunTool("uiYes /nonexistent-dir/x.wav").exitCode, 1);
}
