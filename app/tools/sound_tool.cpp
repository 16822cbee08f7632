// orbitwing-sound: lists the game's synthesised sounds and writes them as WAV files for listening.
//   orbitwing-sound --list              name, length in seconds and kind of every sound
//   orbitwing-sound --out DIR           every sound and music loop as DIR/<name>.wav
//   orbitwing-sound NAME FILE.wav       one sound
// Exit codes: 0 done, 1 bad usage or a file that could not be written, 2 unknown sound name.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/audio/synth/WavWriter.h"
#include "game/fx/SoundRecipes.h"

namespace {

const char* KindName(orbitwing::SoundKind kind) {
    switch (kind) {
        case orbitwing::SoundKind::Effect: return "effect";
        case orbitwing::SoundKind::Loop: return "loop";
        case orbitwing::SoundKind::Music: return "music";
    }
    return "?";
}

int Usage() {
    std::fprintf(stderr,
                 "usage: orbitwing-sound --list\n"
                 "       orbitwing-sound --out DIR\n"
                 "       orbitwing-sound NAME FILE.wav\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using orbitwing::SoundRecipes;
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& r : SoundRecipes::All())
            std::printf("%-18s %8.3f s  %s\n", r.name.c_str(), r.lengthSeconds, KindName(r.kind));
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--out") {
        const std::string dir = argv[2];
        std::error_code ignored;
        std::filesystem::create_directories(dir, ignored);   // a failure shows when the first file is written
        for (const auto& r : SoundRecipes::All()) {
            if (!eng::synth::WavWriter::Write(dir + "/" + r.name + ".wav", SoundRecipes::Render(r))) return 1;
        }
        std::printf("wrote %zu sounds to %s\n", SoundRecipes::All().size(), dir.c_str());
        return 0;
    }
    if (argc == 3 && argv[1][0] != '-') {
        const auto* recipe = SoundRecipes::Find(argv[1]);
        if (!recipe) {
            std::fprintf(stderr, "unknown sound \"%s\" (see orbitwing-sound --list)\n", argv[1]);
            return 2;
        }
        return eng::synth::WavWriter::Write(argv[2], SoundRecipes::Render(*recipe)) ? 0 : 1;
    }
    return Usage();
}
