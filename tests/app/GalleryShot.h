#pragma once
// What a gallery scenario's screenshot must be, for the gallery tests: a portrait PNG of the headless
// screen that is not blank, and the same picture for the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "tests/app/HeadlessRunOutput.h"

namespace orbitwing::testing {

// Width and height from a PNG's header chunk; zeros when the file is no PNG.
inline std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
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

// How full of picture a screenshot must be: more than `coverage` of the screen differs from its
// commonest colour, and it shows more than `colours` colours.
struct NotBlank {
    double coverage;
    int colours;
};

// Runs the scenario with one screenshot `at` seconds in, into a temporary PNG, and checks the run, the
// file (a 540 by 960 PNG) and the picture, which must not be blank. The RESULT, for the scenario's own figures.
inline nlohmann::json ShootGallery(const std::string& scenario, const std::string& at, NotBlank wanted) {
    std::string png = orbitwing::testing::OwnTempPath("orbitwing-" + scenario + "-test.png").string();
    std::filesystem::remove(png);
    RunOutput r = RunHeadlessWith("", "--scenario " + scenario + " --screenshot " + png + "@" + at);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = ResultOf(r.out);
    EXPECT_EQ(result.value("screenshots", 0), 1) << r.out;
    EXPECT_TRUE(result["shots"].is_array()) << r.out;
    if (result["shots"].is_array() && !result["shots"].empty()) {
        const nlohmann::json& shot = result["shots"][0];
        EXPECT_EQ(shot.value("width", 0), 540);
        EXPECT_EQ(shot.value("height", 0), 960);
        EXPECT_GT(shot.value("coverage", 0.0), wanted.coverage) << r.out;
        EXPECT_GT(shot.value("colours", 0), wanted.colours) << r.out;
    }
    EXPECT_EQ(PngSize(png), (std::pair<uint32_t, uint32_t>{540, 960})) << r.out;
    if (std::filesystem::exists(png)) {
        EXPECT_GT(std::filesystem::file_size(png), 50000u);
    }
    std::filesystem::remove(png);
    return result;
}

// Runs the scenario twice with the same arguments (a screenshot among them): the same RESULT, the
// picture's figures included.
inline void ExpectTheSameRunDrawsTheSamePicture(const std::string& args) {
    RunOutput a = RunHeadlessWith("", args);
    RunOutput b = RunHeadlessWith("", args);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    EXPECT_EQ(ResultOf(a.out), ResultOf(b.out));
}

}  // namespace orbitwing::testing
