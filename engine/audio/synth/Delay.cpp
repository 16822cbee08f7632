/*
 * Feeds each sample through a circular buffer whose length is the delay, adding back a scaled copy
 * of what comes out.
 */
#include "engine/audio/synth/Delay.h"

#include "engine/audio/synth/Signal.h"

namespace eng::synth {

Delay::Delay(double seconds, float feedback, float mix)
    : line_(Signal::SamplesFor(seconds) > 0 ? Signal::SamplesFor(seconds) : 1, 0.0f),
      feedback_(feedback),
      mix_(mix) {}

float Delay::Process(float x) {
    // Read before overwriting: this slot holds the value written one full line ago.
    float delayed = line_[position_];
    line_[position_] = x + delayed * feedback_;
    if (++position_ == line_.size()) position_ = 0;
    return x + delayed * mix_;
}

}  // namespace eng::synth
