#pragma once
// Writes the asked-for screenshots of a run: each at the first frame whose game time (unscaled seconds)
// has reached its time, after the world is drawn and before the frame is presented. It also measures
// each picture, so a run can tell a drawn screen from a blank one without decoding the PNG.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
class Engine;
}

namespace orbitwing {

class ScreenshotTaker {
public:
    struct Shot {
        std::string path;
        double atSeconds = 0;
        bool taken = false;
        bool written = false;
        int width = 0, height = 0;
        double coverage = 0;  // share of pixels that differ from the picture's commonest colour
        int colours = 0;      // distinct colours at 4 bits per channel (a blank screen has 1)
    };

    explicit ScreenshotTaker(const std::vector<std::pair<std::string, double>>& shots);
    // Whether a shot is due in the frame at this game time (the frame then needs drawing).
    bool AnyDue(double now) const;
    // Takes the due shots; called from a Render hook of the engine.
    void OnRender(eng::Engine& engine);
    // The last frame any shot waits for (at the frame time dt), so a run can last long enough.
    long FramesNeeded(double dt) const;

    int written() const;                         // shots written so far
    const std::vector<Shot>& shots() const { return shots_; }
    nlohmann::ordered_json Report() const;       // one entry per shot: file, at, size, coverage, colours
    std::string Missing() const;                 // a sentence naming the shots not written, empty if none

    // Measures an RGBA picture (rows from the top) into shot.
    static void Measure(const std::vector<uint8_t>& rgba, int width, int height, Shot& shot);

private:
    std::vector<Shot> shots_;
};

}  // namespace orbitwing
