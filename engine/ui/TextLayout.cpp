/*
 * Splits text in stages: Lay cuts paragraphs at line feeds, Paragraph fills lines word by word,
 * and BreakWord splits words wider than the box. Finished lines go through Emit, which stores each
 * with its measured width. Lines beyond the box's height are cut off only at the end.
 */
#include "engine/ui/TextLayout.h"

namespace eng {

// Takes the length from the lead byte, then checks the continuation bytes: 0xC3 0xA9 gives 2, but
// 0xC3 at the end or before 'a' gives 1, so a caller always moves forward. i must be inside text.
size_t TextLayout::CodePointLength(std::string_view text, size_t i) {
    auto c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

namespace {

struct Breaker {
    const TextLayout::Settings& s;
    const TextLayout::Measure& measure;
    std::vector<TextLayout::Line>& out;

    void Emit(std::string text) {
        float w = measure(text);
        out.push_back({std::move(text), w});
    }

    // A word too wide for the box alone: as many characters per line as fit, at least one.
    void BreakWord(std::string_view word, std::string& line) {
        size_t i = 0;
        while (i < word.size()) {
            size_t n = TextLayout::CodePointLength(word, i);
            std::string candidate = line + std::string(word.substr(i, n));
            // An empty line accepts its character whatever the width; without that test a box
            // narrower than one character would loop forever.
            if (!line.empty() && measure(candidate) > s.width) {
                Emit(std::move(line));
                line.clear();
                continue;
            }
            line = std::move(candidate);
            i += n;
        }
    }

    void StartLine(std::string_view word, std::string& line) {
        // The tail of a broken word stays in line, so the next word can still join it.
        if (measure(word) > s.width) BreakWord(word, line);
        else line = std::string(word);
    }

    void Paragraph(std::string_view p) {
        if (!s.wrap) {
            Emit(std::string(p));
            return;
        }
        std::string line;
        bool lineStarted = false;  // an empty word (two spaces) still starts a line
        size_t start = 0;
        // The <= lets the empty word after a trailing space be handled, so "a " keeps its space
        // when it fits.
        while (start <= p.size()) {
            size_t space = p.find(' ', start);
            std::string_view word = p.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
            if (!lineStarted) {
                lineStarted = true;
                StartLine(word, line);
            } else if (std::string candidate = line + " " + std::string(word); measure(candidate) <= s.width) {
                line = std::move(candidate);
            } else {
                Emit(std::move(line));
                line.clear();
                StartLine(word, line);
            }
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        Emit(std::move(line));
    }
};

}  // namespace

void TextLayout::Lay(std::string_view text, const Settings& settings, const Measure& measure, std::vector<Line>& out) {
    out.clear();
    Breaker b{settings, measure, out};
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view p = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!p.empty() && p.back() == '\r') p.remove_suffix(1);
        b.Paragraph(p);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    if (settings.truncate && settings.lineHeight > 0) {
        // Whole lines only; a box too small for one line shows none.
        size_t fit = static_cast<size_t>(settings.height / settings.lineHeight + 1e-4f);
        // The small amount added to the quotient keeps a value just under a whole number, such as
        // 2.99999, from losing a line.
        if (out.size() > fit) out.resize(fit);
    }
}

}  // namespace eng
