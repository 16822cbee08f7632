#pragma once
// Chorus: the sound mixed with a copy whose delay wobbles by a few milliseconds, which widens and
// softens a plain tone (the shield's hum, menu pads).
#include <cstddef>
#include <vector>

namespace eng::synth {

class Chorus {
public:
    // rateHz of the wobble; baseMs and depthMs of the delay; mix of the wobbling copy.
    Chorus(float rateHz = 0.8f, float baseMs = 12.0f, float depthMs = 4.0f, float mix = 0.5f);
    float Process(float x);   // one sample in, dry plus the wobbling copy out
private:
    std::vector<float> line_;   // recent input, circular
    size_t position_ = 0;       // where the next input goes
    double lfoPhase_ = 0.0;     // wobble phase in cycles
    double lfoStep_;            // wobble cycles per sample
    float base_;                // centre delay, in samples
    float depth_;               // wobble depth, in samples
    float mix_;
};

}  // namespace eng::synth
