/*
 * Plays a single wave file without a level. OnStart launches one routine that loads the data,
 * refuses unsuitable kinds, creates the wave and then takes it through Init, OnFinishSetup,
 * SetupWave and StartWave in that order, with pauses between.
 */
#include "game/wave/WaveTester.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/core/GameUltis.h"

namespace orbitwing {

ENG_COMPONENT(WaveTester);

bool WaveTester::Supports(WaveType type) {
    switch (type) {
        case WaveType::CLEAR_OUT:
        case WaveType::BOSS:
        case WaveType::ATK_3:
        case WaveType::SPIN_1:
        case WaveType::FALL_RANDOM:
        case WaveType::FALL_RANDOM_PATTERN:
        case WaveType::FALL_FIXED_PATTERN:
        case WaveType::FALL_DIAGNOSIS_LEFT:
        case WaveType::FALL_DIAGNOSIS_RIGHT:
            return true;
        default:
            return false;
    }
}

void WaveTester::Reflect(eng::Reflector& r) { r("waveName", waveName); }

void WaveTester::OnStart() { StartRoutine(Run()); }

eng::Routine WaveTester::Run() {
    std::string error;
    std::optional<Wave_Data> loaded = Wave_Data::Load(waveName, error);
    if (!loaded) {
        eng::Log::Error(error + "; the tester plays nothing");
        co_return;
    }
    // Checked before an object is created, so a refusal leaves nothing to remove.
    if (!Supports(loaded->type)) {
        eng::Log::Error("The wave tester does not play wave kind " + std::to_string(static_cast<int>(loaded->type)) +
                        " (\"" + waveName + "\")");
        co_return;
    }
    eng::Node& holder = eng::Node::Create(loaded->name);
    Wave* built = GameUltis::AddWaveToGO(holder, loaded->type);
    if (built == nullptr) {
        eng::Log::Error("No wave behaviour serves kind " + std::to_string(static_cast<int>(loaded->type)) + " (\"" +
                        waveName + "\") yet; the tester plays nothing");
        eng::Destroy(holder);
        co_return;
    }
    wave = built;
    // Init hands this data to the kind's Setup, so it must be filled in first.
    built->data = *loaded;
    co_await built->Init();  // with the wave's extensions, as a level sets it up
    // The wave can be destroyed while the routine is suspended. The reference is therefore tested
    // after every wait, and from here on the wave is reached through it, not through the raw
    // pointer.
    if (!wave) co_return;
    wave->OnFinishSetup();
    co_await eng::wait::Seconds{1};
    if (!wave) co_return;
    wave->SetupWave();
    co_await eng::wait::Seconds{1};
    if (!wave) co_return;
    wave->StartWave();
    // Reached only when every step has run; each early exit leaves it false.
    started = true;
}

}  // namespace orbitwing
