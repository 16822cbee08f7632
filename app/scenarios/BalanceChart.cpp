/*
 * Turns balance rows into one picture in memory. A first pass over the rows finds the largest
 * clear time, gold and lives lost; from these come two round-numbered axes and the functions that
 * map a value to a pixel row. Grid, axes and bars are then drawn back to front, so later shapes
 * cover earlier ones. Gold points are gathered while the bars are drawn and joined only
 * afterwards, which keeps the gold line on top of every bar.
 */
#include "app/scenarios/BalanceChart.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/PixelFont.h"

namespace orbitwing {

namespace {

using eng::Rgba8;
using eng::PixelFont;

constexpr Rgba8 kBackground{18, 20, 30, 255};
constexpr Rgba8 kGrid{44, 48, 66, 255};
constexpr Rgba8 kAxis{150, 156, 180, 255};
constexpr Rgba8 kText{215, 220, 235, 255};
constexpr Rgba8 kWon{70, 190, 100, 255};
constexpr Rgba8 kLost{220, 70, 70, 255};
constexpr Rgba8 kUnfinished{235, 165, 50, 255};
constexpr Rgba8 kSkipped{90, 94, 110, 255};
constexpr Rgba8 kLife{255, 95, 95, 255};
constexpr Rgba8 kGold{250, 210, 60, 255};

// The plot's frame in pixels.
constexpr int kLeft = 110, kRight = BalanceChart::kWidth - 110, kTop = 100, kBottom = BalanceChart::kHeight - 80;

// The painter takes channels as floats from 0 to 1, while image pixels and text take bytes.
eng::Color ToColor(Rgba8 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// The right and bottom edges are exclusive, so x1 - x0 is the width. Parts outside the image are
// clipped, and a rectangle whose ends are equal or reversed draws nothing.
void FillRect(eng::Image& image, int x0, int y0, int x1, int y1, Rgba8 colour) {
    for (int y = std::max(0, y0); y < std::min(image.Height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.Width(), x1); ++x) image.Set(x, y, colour);
}

// Any other outcome falls through to grey, so an "unplayed" level looks the same as a skipped one.
Rgba8 ColourOf(const BalanceRow& row) {
    if (row.figures.outcome == "won") return kWon;
    if (row.figures.outcome == "lost") return kLost;
    if (row.figures.outcome == "unfinished") return kUnfinished;
    return kSkipped;
}

// Text centred on x.
void Centred(eng::Image& image, int x, int y, const std::string& text, Rgba8 colour, int scale) {
    PixelFont::Draw(image, x - PixelFont::Width(text, scale) / 2, y, text, colour, scale);
}

// Text ending at x.
void RightAligned(eng::Image& image, int x, int y, const std::string& text, Rgba8 colour, int scale) {
    PixelFont::Draw(image, x - PixelFont::Width(text, scale), y, text, colour, scale);
}

// A coloured square and its word; returns the x after it.
int LegendItem(eng::Image& image, int x, int y, Rgba8 colour, const std::string& word) {
    FillRect(image, x, y, x + 14, y + 14, colour);
    PixelFont::Draw(image, x + 20, y + 2, word, kText, 2);
    // The 28 pixels are the gap before the next entry, so calls can be chained by feeding the
    // result back in as x.
    return x + 20 + PixelFont::Width(word, 2) + 28;
}

// The axis top and its step: at least `most`, never 0.
void Axis(double most, int ticks, double& top, double& step) {
    // Raising the maximum to 1 keeps both results above zero even when no row has a value, and
    // Draw divides by them. With most = 130 and 6 ticks, the step is 50 and the top is 50 *
    // ceil(2.6) = 150.
    step = BalanceChart::NiceStep(std::max(most, 1.0), ticks);
    top = step * std::ceil(std::max(most, 1.0) / step);
}

}  // namespace

double BalanceChart::NiceStep(double top, int ticks) {
    const double raw = top / std::max(ticks, 1);
    // Written as a negated test so that NaN is caught along with zero and negative values, before
    // the logarithm is taken.
    if (!(raw > 0)) return 1;
    // The power of ten at or below the raw step. A raw step of 21.7 gives 10; then 10 and 20 are
    // too small and 50 is returned.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    // Reached when the raw step lies above 5 times the power: 70 has power 10, so the step becomes
    // 100.
    return 10 * power;
}

eng::Image BalanceChart::Draw(const std::vector<BalanceRow>& rows, const std::string& title) {
    eng::Image image(kWidth, kHeight);
    FillRect(image, 0, 0, kWidth, kHeight, kBackground);
    eng::Painter painter(image);

    PixelFont::Draw(image, kLeft, 18, title, kText, 3);
    int lx = kLeft;
    lx = LegendItem(image, lx, 50, kWon, "WON");
    lx = LegendItem(image, lx, 50, kLost, "LOST");
    lx = LegendItem(image, lx, 50, kUnfinished, "OUT OF TIME");
    lx = LegendItem(image, lx, 50, kSkipped, "SKIPPED");
    painter.FillCircle({static_cast<float>(lx + 7), 57.0f}, 6, ToColor(kLife));
    PixelFont::Draw(image, lx + 20, 52, "ONE LIFE LOST", kText, 2);
    lx += 20 + PixelFont::Width("ONE LIFE LOST", 2) + 28;
    painter.Line({static_cast<float>(lx), 57.0f}, {static_cast<float>(lx + 24), 57.0f}, 3, ToColor(kGold));
    PixelFont::Draw(image, lx + 32, 52, "GOLD PAID", kText, 2);
    lx += 32 + PixelFont::Width("GOLD PAID", 2) + 28;
    PixelFont::Draw(image, lx, 52, "2 IN A BAR: BATTLES IT TOOK", kText, 2);

    double mostSeconds = 0, mostGold = 0;
    int mostLives = 0;
    for (const BalanceRow& r : rows) {
        mostSeconds = std::max(mostSeconds, r.figures.clearSeconds);
        mostGold = std::max(mostGold, static_cast<double>(r.figures.gold));
        mostLives = std::max(mostLives, r.figures.livesLost);
    }
    double secondsTop = 0, secondsStep = 0, goldTop = 0, goldStep = 0;
    Axis(mostSeconds, 6, secondsTop, secondsStep);
    Axis(mostGold, 6, goldTop, goldStep);
    const int plotHeight = kBottom - kTop;
    // Room above the tallest bar for its life dots.
    const double secondsScale = plotHeight / (secondsTop * (1 + 0.04 * std::min(mostLives, 6)));
    // Pixel rows grow downwards, so heights are taken off kBottom. Each life lost by the worst
    // row, up to six, shrinks the scale: with three, secondsTop stands 460 / 1.12, about 411
    // pixels, above the base instead of the full 460.
    auto secondsY = [&](double s) { return kBottom - static_cast<int>(std::lround(s * secondsScale)); };
    // The gold axis uses nine tenths of the plot: goldTop lands 414 pixels above the base, at y =
    // 146.
    auto goldY = [&](double g) { return kBottom - static_cast<int>(std::lround(g / goldTop * plotHeight * 0.9)); };

    // Grid and the left axis (clear time).
    for (double s = 0; s <= secondsTop + 1e-9; s += secondsStep) {
        // The small margin in the loop's test keeps the top mark when repeated adding of the step
        // ends a hair above secondsTop.
        const int y = secondsY(s);
        FillRect(image, kLeft, y, kRight, y + 1, kGrid);
        RightAligned(image, kLeft - 10, y - 5, eng::text::FormatGrouped(static_cast<int64_t>(std::lround(s))), kText, 2);
    }
    // The right axis (gold).
    for (double g = 0; g <= goldTop + 1e-9; g += goldStep) {
        const int y = goldY(g);
        FillRect(image, kRight, y, kRight + 6, y + 1, kGold);
        PixelFont::Draw(image, kRight + 10, y - 5, eng::text::FormatGrouped(static_cast<int64_t>(std::lround(g))), kGold, 2);
    }
    FillRect(image, kLeft, kTop, kLeft + 2, kBottom + 1, kAxis);
    FillRect(image, kRight - 1, kTop, kRight + 1, kBottom + 1, kGold);
    FillRect(image, kLeft, kBottom, kRight, kBottom + 2, kAxis);
    PixelFont::Draw(image, 12, kTop - 22, "CLEAR TIME (S)", kText, 2);
    RightAligned(image, kWidth - 12, kTop - 22, "GOLD PAID", kGold, 2);
    Centred(image, (kLeft + kRight) / 2, kHeight - 30, "LEVEL", kText, 2);

    // At least one slot, so an empty table still gives a chart without dividing by zero.
    const int n = std::max<int>(1, static_cast<int>(rows.size()));
    // The plot is 972 pixels wide between its margins. Forty rows get 24.3 pixels each and bars 17
    // wide, and the first bar is centred at x = 126.
    const double slot = static_cast<double>(kRight - kLeft - 8) / n;
    const int barWidth = std::max(4, static_cast<int>(slot * 0.7));
    std::vector<eng::Vec2> goldPoints;
    for (size_t i = 0; i < rows.size(); ++i) {
        const BalanceRow& r = rows[i];
        const LevelFigures& f = r.figures;
        const int cx = kLeft + 4 + static_cast<int>(slot * (static_cast<double>(i) + 0.5));
        const int x0 = cx - barWidth / 2;
        // A played level shows at least 2 pixels of bar even at a clear time of zero; a level not
        // played gets a fixed stub of 8.
        const int top = r.Played() ? std::min(kBottom - 2, secondsY(f.clearSeconds)) : kBottom - 8;
        FillRect(image, x0, top, x0 + barWidth, kBottom, ColourOf(r));
        // A level flown more than once says how many battles it took, at the foot of its bar.
        if (r.tries > 1 && kBottom - top >= 18) Centred(image, cx, kBottom - 16, std::to_string(r.tries), kBackground, 2);
        for (int life = 0; life < f.livesLost; ++life) {
            // Dots stack upwards from 9 pixels above the bar, 13 apart; with a radius of 5 that
            // leaves 3 pixels between them.
            const float y = static_cast<float>(top - 9 - life * 13);
            painter.FillCircle({static_cast<float>(cx), y}, 5, ToColor(kLife));
        }
        // Double-size numbers need a slot of 26 pixels, which holds up to 37 rows; from 38 on the
        // small size is used.
        Centred(image, cx, kBottom + 12, std::to_string(f.level), r.Played() ? kText : kSkipped, slot >= 26 ? 2 : 1);
        // Levels not played add no point, so the gold line runs straight from the played level
        // before a gap to the one after it.
        if (r.Played()) goldPoints.push_back({static_cast<float>(cx), static_cast<float>(goldY(f.gold))});
    }
    // Needs two points for a segment; a single played level still gets its dot from the loop
    // below.
    for (size_t i = 1; i < goldPoints.size(); ++i) painter.Line(goldPoints[i - 1], goldPoints[i], 3, ToColor(kGold));
    for (const eng::Vec2& p : goldPoints) painter.FillCircle(p, 4.5f, ToColor(kGold));
    return image;
}

}  // namespace orbitwing
