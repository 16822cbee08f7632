/*
 * Parses a plain number, or a letter with accidentals and an octave, into a MIDI number, and
 * converts MIDI numbers to Hz.
 */
#include "engine/audio/synth/Pitch.h"

#include <cmath>

namespace eng::synth {

int Pitch::Parse(std::string_view text) {
    if (text.empty()) return -1;
    if (text[0] >= '0' && text[0] <= '9') {
        int value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return -1;
            value = value * 10 + (c - '0');
            // Checked per digit, so a long number is refused before value can overflow.
            if (value > 127) return -1;
        }
        return value;
    }
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
    char letter = text[0];
    if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        semitone += text[i] == '#' ? 1 : -1;
        ++i;
    }
    bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    // Exactly one digit must remain, so "C10" and "C" both fail; the length test comes first and
    // keeps text[i] in range.
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') return -1;
    int octave = (text[i] - '0') * (negative ? -1 : 1);
    // "A4" gives 5 * 12 + 9 = 69; "Cb4" gives 60 - 1 = 59, the same as "B3".
    int midi = (octave + 1) * 12 + semitone;
    return midi >= 0 && midi <= 127 ? midi : -1;
}

double Pitch::Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace eng::synth
