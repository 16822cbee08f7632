#pragma once
// Puts every synthesised sound and music loop of the game into the engine's clip catalogue under its
// name, with its declared length. The samples are synthesised only when a clip is first played on a
// real sound device; headless runs time their voices from the lengths alone.
namespace eng {
class AudioClips;
}

namespace orbitwing {

class SoundClips {
public:
    // Registers every recipe in `clips`; names already there keep their clip, so calling it again is harmless.
    static void AddTo(eng::AudioClips& clips);
};

}  // namespace orbitwing
