// The sprite gallery as the headless runner draws it: a portrait PNG that is not blank, drawn with the
// same render system as the window; without a screenshot the run needs no video at all, and when SDL's
// video cannot start a screenshot run says so.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct RunOutput {
    int exitCode;
    std::string out;
};

RunOutput RunHeadless(const std::string& env, const std::string& args) {
    std::string cmd = env + " " + std::string(ORBITWING_HEADLESS_EXE) + " " + args + " 2>&1";
    RunOutput r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), static_cast<int>(buf.size()), p)) r.out += buf.data();
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

nlohmann::json Result(const std::string& out) {
    size_t at = out.find("RESULT {");
    if (at == std::string::npos) return nlohmann::json::object();
    return nlohmann::json::parse(out.substr(at + 7, out.find('\n', at) - at - 7), nullptr, false);
}

// Width and height from a PNG's header chunk; zeros when the file is no PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(signature, signature + 8, head) || std::string(head + 12, head + 16) != "IHDR") return {0, 0};
    auto be32 = [&](int at) {
        return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
               static_cast<uint32_t>(head[at + 2]) << 8 | head[at + 3];
    };
    return {be32(16), be32(20)};
}

// Screenshots need the SDL backend linked into orbitwing-headless.
#if ORBITWING_HEADLESS_SCREENSHOTS
#define SKIP_WITHOUT_SDL()
#else
#define SKIP_WITHOUT_SDL() GTEST_SKIP() << "built without the SDL backend"
#endif

TEST(SpriteGalleryScenario, ScreenshotIsAPortraitPictureOfTheSprites) {
    SKIP_WITHOUT_SDL();
    std::string png = (std::filesystem::temp_directory_path() / "orbitwing-gallery-test.png").string();
    std::filesystem::remove(png);
    RunOutput r = RunHeadless("", "--scenario sprite-gallery --screenshot " + png + "@0.5");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = Result(r.out);
    EXPECT_EQ(result.value("screenshots", 0), 1) << r.out;
    EXPECT_GT(result.value("sprites", 0), 0);
    EXPECT_GT(result.value("drawnQuads", 0), result.value("sprites", 0));

    auto [w, h] = PngSize(png);
    EXPECT_EQ(w, 540u);
    EXPECT_EQ(h, 960u);
    // Not blank: most of the screen differs from its commonest colour and many colours show.
    ASSERT_TRUE(result["shots"].is_array()) << r.out;
    const nlohmann::json& shot = result["shots"][0];
    EXPECT_EQ(shot.value("width", 0), 540);
    EXPECT_EQ(shot.value("height", 0), 960);
    EXPECT_GT(shot.value("coverage", 0.0), 0.25) << r.out;
    EXPECT_GT(shot.value("colours", 0), 60) << r.out;
    EXPECT_GT(std::filesystem::file_size(png), 20000u);
    std::filesystem::remove(png);
}

TEST(SpriteGalleryScenario, TheSameRunDrawsTheSamePicture) {
    SKIP_WITHOUT_SDL();
    RunOutput a = RunHeadless("", "--scenario sprite-gallery --frames 40 --screenshot /dev/null@0.3");
    RunOutput b = RunHeadless("", "--scenario sprite-gallery --frames 40 --screenshot /dev/null@0.3");
    nlohmann::json ra = Result(a.out), rb = Result(b.out);
    ASSERT_TRUE(ra["shots"].is_array()) << a.out;
    EXPECT_EQ(ra["shots"][0]["colours"], rb["shots"][0]["colours"]);
    EXPECT_EQ(ra["shots"][0]["coverage"], rb["shots"][0]["coverage"]);
}

TEST(SpriteGalleryScenario, RunsWithoutVideoUnlessAScreenshotIsAsked) {
    // A video driver that does not exist: SDL cannot start at all.
    const std::string noVideo = "SDL_VIDEODRIVER=no-such-driver";
    RunOutput plain = RunHeadless(noVideo, "--scenario sprite-gallery --frames 10");
    EXPECT_EQ(plain.exitCode, 0) << plain.out;
    EXPECT_EQ(Result(plain.out).value("drawnQuads", -1), 0);  // the null renderer draws nothing

    RunOutput shot = RunHeadless(noVideo, "--scenario sprite-gallery --frames 10 --screenshot /dev/null@0.1");
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_NE(shot.out.find("screenshots need SDL's software renderer, which could not start"), std::string::npos)
        << shot.out;
    EXPECT_TRUE(Result(shot.out).contains("error")) << shot.out;
}

TEST(SpriteGalleryScenario, AScreenshotAfterTheRunEndsFailsTheRun) {
    SKIP_WITHOUT_SDL();
    RunOutput r = RunHeadless("", "--scenario sprite-gallery --frames 5 --screenshot /dev/null@2");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("the run ended before the screenshot /dev/null at 2.000 s"), std::string::npos) << r.out;
}

}  // namespace
