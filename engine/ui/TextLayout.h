#pragma once
// Breaks UTF-8 text into lines for a text box: at line feeds always, and, when wrapping, at spaces
// before a line would grow wider than the box (a word wider than the box breaks between characters).
// Widths come from a measure function, so the same layout runs with the window's font rasteriser or
// with the measured fallback of headless runs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class TextLayout {
public:
    // Width of one line of text, in the caller's units.
    using Measure = std::function<float(std::string_view utf8)>;

    struct Line {
        std::string text;
        float width = 0;
    };
    struct Settings {
        float width = 0;        // the box; used when wrapping
        float height = 0;       // the box; used when truncating
        float lineHeight = 0;   // distance between baselines
        bool wrap = true;       // false: lines run past the box's sides
        bool truncate = false;  // true: lines that do not fit the box's height entirely are dropped
    };

    // The lines of text in the box (always at least one, possibly empty, unless truncated away).
    static void Lay(std::string_view text, const Settings& settings, const Measure& measure, std::vector<Line>& out);
    // Byte length of the UTF-8 sequence starting at text[i] (1 for a malformed byte).
    static size_t CodePointLength(std::string_view text, size_t i);
};

}  // namespace eng
