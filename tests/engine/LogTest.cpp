/*
 * Checks that a log capture gathers lines while it lives and then puts the earlier sink back.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"

TEST(Log, CaptureSeesLinesAndRestoresPreviousSink) {
    std::vector<std::string> outer;
    auto previous = eng::Log::SetSink([&](eng::LogKind, const std::string& l) { outer.push_back(l); });
    {
        eng::LogCapture capture;
        eng::Log::Info("SPRITE LIB KEY: ship_9");
        eng::Log::Error("broken");
        EXPECT_TRUE(capture.Contains("SPRITE LIB KEY: ship_9"));
        EXPECT_EQ(capture.lines().size(), 2u);
    }
    eng::Log::Info("after");
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0], "after");
    // The test's sink refers to a local list, so it must not outlive this function.
    eng::Log::SetSink(std::move(previous));
}
