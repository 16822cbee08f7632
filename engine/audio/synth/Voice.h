#pragma once
// An instrument of the sequencer: how every note on its track sounds.
#include "engine/audio/synth/Adsr.h"
#include "engine/audio/synth/Waveform.h"

namespace eng::synth {

struct Voice {
    Waveform wave = Waveform::Saw;
    int unison = 1;                  // detuned copies per note
    float detuneCents = 0.0f;        // spread of the copies
    float pulseWidth = 0.5f;
    Adsr amp{};
    float cutoffHz = 0.0f;           // low-pass per note; 0 = open
    float resonance = 0.707f;
    float filterEnvelope = 0.0f;     // extra cutoff at the note's start, in multiples of cutoffHz
    float filterDecay = 0.15f;       // seconds for that extra cutoff to fall away
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    float gain = 1.0f;
    float echoSend = 0.0f;           // share of the voice fed to the song's echo
};

}  // namespace eng::synth
