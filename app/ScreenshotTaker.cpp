/*
 * Keeps the list of wanted pictures and takes each one once, when the run's clock reaches its
 * time. The same due test answers AnyDue, which the runner asks before rendering, and picks the
 * shots in OnRender, which reads the pixels, measures them and saves the file. Report and Missing
 * then read the flags and measures left in the shots.
 */
#include "app/ScreenshotTaker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/app/Engine.h"
#include "engine/base/Text.h"
#include "engine/time/Time.h"

namespace orbitwing {

ScreenshotTaker::ScreenshotTaker(const std::vector<std::pair<std::string, double>>& shots) {
    for (const auto& [path, at] : shots) shots_.push_back({path, at});
}

// The largest frame number over all shots, 0 without any. A shot at 2 s with dt 1/60 needs frame
// 120, and the 1e-9 keeps a rounding excess from asking for 121; one at 0 s is raised to frame 1.
long ScreenshotTaker::FramesNeeded(double dt) const {
    long frames = 0;
    for (const Shot& s : shots_) {
        // Frame n (from 1) ends at n * dt of game time.
        long n = static_cast<long>(std::ceil(s.atSeconds / dt - 1e-9));
        frames = std::max(frames, std::max(n, 1L));
    }
    return frames;
}

namespace {
// The same 1e-9 as in FramesNeeded lets a clock that summed to a hair under the time count as
// there, so the last frame does not miss its shot.
bool IsDue(const ScreenshotTaker::Shot& shot, double now) { return !shot.taken && now + 1e-9 >= shot.atSeconds; }
}  // namespace

bool ScreenshotTaker::AnyDue(double now) const {
    for (const Shot& s : shots_)
        if (IsDue(s, now)) return true;
    return false;
}

void ScreenshotTaker::OnRender(eng::Engine& engine) {
    double now = engine.time().unscaled();
    for (Shot& shot : shots_) {
        if (!IsDue(shot, now)) continue;
        // Marked before the save is tried, so a failed write is not repeated in later frames;
        // Missing tells a failed write from a shot never reached by this flag.
        shot.taken = true;
        eng::IRenderBackend& backend = *engine.platform().render;
        std::vector<uint8_t> rgba;
        eng::Vec2i size;
        if (backend.ReadPixels(rgba, size)) Measure(rgba, size.x, size.y, shot);
        shot.written = backend.SaveScreenshot(shot.path);
    }
}

int ScreenshotTaker::written() const {
    int n = 0;
    for (const Shot& s : shots_) n += s.written ? 1 : 0;
    return n;
}

nlohmann::ordered_json ScreenshotTaker::Report() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Shot& s : shots_) {
        nlohmann::ordered_json j;
        j["file"] = s.path;
        j["at"] = nlohmann::ordered_json::parse(eng::text::FormatFixed(s.atSeconds, 3));
        j["written"] = s.written;
        j["width"] = s.width;
        j["height"] = s.height;
        j["coverage"] = nlohmann::ordered_json::parse(eng::text::FormatFixed(s.coverage, 3));
        j["colours"] = s.colours;
        list.push_back(std::move(j));
    }
    return list;
}

std::string ScreenshotTaker::Missing() const {
    std::string text;
    for (const Shot& s : shots_) {
        if (s.written) continue;
        text += text.empty() ? "" : "; ";
        text += s.taken ? "the screenshot " + s.path + " could not be written"
                        : "the run ended before the screenshot " + s.path + " at " +
                              eng::text::FormatFixed(s.atSeconds, 3) + " s";
    }
    return text;
}

void ScreenshotTaker::Measure(const std::vector<uint8_t>& rgba, int width, int height, Shot& shot) {
    shot.width = width;
    shot.height = height;
    size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (pixels == 0 || rgba.size() < pixels * 4) return;
    std::unordered_map<uint32_t, size_t> counts;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Each channel drops its low 4 bits, so nearly equal shades such as 0x41 and 0x4F count as
        // one colour; alpha is left out.
        uint32_t key = static_cast<uint32_t>(p[0] >> 4) << 8 | static_cast<uint32_t>(p[1] >> 4) << 4 |
                       static_cast<uint32_t>(p[2] >> 4);
        ++counts[key];
    }
    uint32_t commonest = 0;
    size_t most = 0;
    for (const auto& [key, n] : counts)
        if (n > most || (n == most && key < commonest)) {
            most = n;
            commonest = key;
        }
    shot.colours = static_cast<int>(counts.size());
    // With 100 pixels of which 75 share the commonest colour, coverage is (100 - 75) / 100 = 0.25;
    // a single-coloured picture gives 0.
    shot.coverage = static_cast<double>(pixels - most) / static_cast<double>(pixels);
}

}  // namespace orbitwing
