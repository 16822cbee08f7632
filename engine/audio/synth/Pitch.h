#pragma once
// Note names and MIDI numbers: "A4" = 69 = 440 Hz, sharps as "C#5", flats as "Eb3", octaves -1..9.
#include <string_view>

namespace eng::synth {

class Pitch {
public:
    // MIDI number of a note name or a plain number ("64"); -1 when the text is neither.
    static int Parse(std::string_view text);
    // Equal-tempered frequency of a (possibly fractional) MIDI number.
    static double Hz(double midi);
};

}  // namespace eng::synth
