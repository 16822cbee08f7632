#pragma once
// Echo: a delay line with feedback, mixed under the dry sound. Spaces out arpeggios and gives
// explosions a tail.
#include <cstddef>
#include <vector>

namespace eng::synth {

class Delay {
public:
    // seconds between repeats; feedback is the level of each repeat relative to the one before;
    // mix is the level of the echoes against the dry signal.
    Delay(double seconds, float feedback, float mix);
    float Process(float x);   // one sample in, dry plus echoes out
private:
    std::vector<float> line_;   // one delay's worth of samples, circular
    size_t position_ = 0;       // oldest sample, about to be read
    float feedback_;
    float mix_;
};

}  // namespace eng::synth
