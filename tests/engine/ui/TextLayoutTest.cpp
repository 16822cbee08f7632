// Text boxes lay out without a display: lines broken at spaces and line feeds, long words split between
// characters (never inside a UTF-8 sequence), lines that do not fit dropped when truncating, and the
// same layout on any screen size from the headless measure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/TextMeasure.h"
#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "UiTestKit.h"

namespace {

// Ten units per character (code point), whatever it is.
float Monospace(std::string_view s) {
    float n = 0;
    for (size_t i = 0; i < s.size(); i += eng::TextLayout::CodePointLength(s, i)) n += 10;
    return n;
}

std::vector<std::string> Lines(std::string_view text, float width, bool wrap = true, float height = 0, bool truncate = false) {
    eng::TextLayout::Settings s;
    s.width = width;
    s.height = height;
    s.lineHeight = 20;
    s.wrap = wrap;
    s.truncate = truncate;
    std::vector<eng::TextLayout::Line> lines;
    eng::TextLayout::Lay(text, s, Monospace, lines);
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

using V = std::vector<std::string>;

TEST(TextLayout, BreaksAtSpacesLineFeedsAndInsideWordsTooLongForTheBox) {
    struct Case {
        const char* text;
        float width;
        V lines;
    };
    const Case cases[] = {
        {"upgrade your ship", 100, {"upgrade", "your ship"}},
        {"upgrade your ship", 200, {"upgrade your ship"}},
        {"gold\n\ncrystal", 200, {"gold", "", "crystal"}},
        {"extraordinarily", 50, {"extra", "ordin", "arily"}},
        {"a extraordinarily b", 50, {"a", "extra", "ordin", "arily", "b"}},
        {"", 100, {""}},
        // Vietnamese: each accented letter is one character, never split in half.
        {"Nâng cấp tàu", 40, {"Nâng", "cấp", "tàu"}},
        {"đường", 30, {"đườ", "ng"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
    EXPECT_EQ(Lines("upgrade your ship", 50, false), V{"upgrade your ship"});
    EXPECT_EQ(Lines("one two three four", 50, true, 45, true), (V{"one", "two"}));
}

TEST(UiText, LaysOutWithTheHeadlessMeasureTheSameOnEveryScreen) {
    const std::string words = "Nhận thưởng hằng ngày";  // "claim the daily reward"
    std::vector<std::vector<eng::TextLayout::Line>> layouts;
    for (eng::Vec2i screen : {eng::Vec2i{1080, 1920}, eng::Vec2i{540, 960}, eng::Vec2i{1440, 2560}}) {
        eng::test::HostOptions o;
        o.screen = screen;
        eng::test::Host host(o);
        eng::Canvas& canvas = uitest::MakeCanvas("UI");
        eng::UiRect& box = uitest::MakeRect("Label", canvas.node(), {0.5f, 0.5f}, {0, 0}, {300, 200});
        auto& text = box.node().AddComponent<eng::Text>();
        text.text = words;
        text.fontSize = 40;
        std::vector<eng::TextLayout::Line> lines;
        text.Layout(lines);
        layouts.push_back(lines);
        // One line as the font's advance table measures it at 40 pixels.
        EXPECT_FLOAT_EQ(eng::Text::MeasureWidth("Nhận", 40), static_cast<float>(eng::TextMeasure::LineSize(40, "Nhận").x));
    }
    ASSERT_GE(layouts[0].size(), 2u);
    for (const auto& l : layouts[0]) EXPECT_LE(l.width, 300);
    for (size_t i = 1; i < layouts.size(); ++i) {
        ASSERT_EQ(layouts[i].size(), layouts[0].size());
        for (size_t k = 0; k < layouts[0].size(); ++k) EXPECT_EQ(layouts[i][k].text, layouts[0][k].text);
    }
}

TEST(UiText, PreferredSizeIsTheWidestLineAndEveryLinesHeight) {
    eng::test::Host host;
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    auto& text = uitest::MakeRect("Label", canvas.node(), {0.5f, 0.5f}, {0, 0}, {50, 50}).node().AddComponent<eng::Text>();
    text.text = "LEVEL 12\nSTAGE";
    text.fontSize = 30;
    text.lineSpacing = 1.5f;
    eng::Vec2 s = text.preferredSize();
    EXPECT_FLOAT_EQ(s.x, eng::Text::MeasureWidth("LEVEL 12", 30));
    EXPECT_NEAR(s.y, 2 * 30 * 1.165f * 1.5f, 1e-3);
}

}  // namespace
