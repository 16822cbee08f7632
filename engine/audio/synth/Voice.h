#pragma once
// An instrument of the sequencer: how every note on its track sounds.
#include "engine/audio/synth/Adsr.h"
#include "engine/audio/synth/Waveform.h"

namespace eng::synth {

struct Voice {
    Waveform wave = Waveform::Saw;
    int unison = 1;                  // detuned copies per note
    float detuneCents = 0.0f;        // spread of the copies
    float pulseWidth = 0.5f;         // square duty cycle
    Adsr amp{};                      // every note's envelope
    float cutoffHz = 0.0f;           // low-pass per note; 0 = open
    float resonance = 0.707f;        // Q of that low-pass
    float filterEnvelope = 0.0f;     // extra cutoff at the note's start, in multiples of cutoffHz
    float filterDecay = 0.15f;       // seconds for that extra cutoff to fall away
    float vibratoHz = 0.0f;          // pitch wobble rate
    float vibratoSemitones = 0.0f;   // and depth
    float gain = 1.0f;               // level of a full-velocity note
    float echoSend = 0.0f;           // share of the voice fed to the song's echo
};

}  // namespace eng::synth
