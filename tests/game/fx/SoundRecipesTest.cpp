/*
 * Renders the game's synthesized sounds and checks them by measurement instead of by ear. The
 * recipe table is checked first, for its names, kinds and music lengths. Each recipe is then
 * rendered to 16-bit samples and tested for length, loudness, repeatability and a clean end or
 * loop. A second set of cases compares the power at two frequencies within a short window, to show
 * that the right pitch sounds at the right time. The last test renders everything once more and
 * prints how long it took; the time itself is not judged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/WavWriter.h"
#include "game/fx/SoundRecipes.h"
#include "tests/engine/audio/synth/SignalProbe.h"

using eng::synth::PcmBuffer;
using eng::synth::Signal;
using orbitwing::SoundKind;
using orbitwing::SoundRecipe;
using orbitwing::SoundRecipes;

namespace {

// Supplies one test parameter per recipe, so a sound added to the table is covered without
// touching this file.
std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const SoundRecipe& r : SoundRecipes::All()) names.push_back(r.name);
    return names;
}

// Counts from 1 up to and including count: Numbered("duckHit", 4) gives duckHit1 to duckHit4.
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

}  // namespace

TEST(SoundRecipes, EveryNameTheGamePlaysHasARecipe) {
    std::vector<std::string> required = {
        "bgMenu", "bgGame", "shoot1", "shoot2", "shoot3", "shoot4_1", "shoot4_2", "shoot6_1", "shoot6_2", "shoot7_1",
        "shoot7_2", "transform", "playerDeath", "win2", "shieldStart", "shieldStop", "atomRocket", "bossDeath1",
        "bossDeath2", "upgrade", "wing", "changeShip", "pickupGold", "kfc1", "kfc2", "otherEnemyDeath", "bossAtk1",
        "bossSubDeath", "bossWave", "win", "lose", "uiOpen", "uiClose", "uiYes", "uiNo", "buy", "uiHomeOpen",
        "startGame", "spin", "startOpenBox", "endOpenBox",
        // clips held by templates
        "engineLoop", "laserHum", "boss2LockOn", "boss2Fire", "boss2MissileLoop", "boss2MissileFire", "orbCharge",
        "orbLoop", "orbEnd", "teleStart", "teleLoop", "teleEnd", "boomerangThrow", "boomerangCatch"};
    // The sound manager's three random sets.
    for (const auto& set : {Numbered("uiAmbience", 6), Numbered("duckHit", 4), Numbered("bossSound", 5)})
        required.insert(required.end(), set.begin(), set.end());
    for (const std::string& name : required) EXPECT_NE(SoundRecipes::Find(name), nullptr) << name;
    // A name without a recipe gives null, even when its neighbours exist, and so does an empty
    // name.
    EXPECT_EQ(SoundRecipes::Find("shoot5"), nullptr);
    EXPECT_EQ(SoundRecipes::Find(""), nullptr);
}

TEST(SoundRecipes, NamesAreUniqueAndKindsAreRight) {
    std::set<std::string> seen;
    // The insert reports false for a name already seen. Find goes by name alone, so of two recipes
    // sharing a name it could return just one.
    for (const SoundRecipe& r : SoundRecipes::All()) EXPECT_TRUE(seen.insert(r.name).second) << r.name;
    for (const char* loop : {"engineLoop", "laserHum", "orbLoop", "teleLoop", "boss2MissileLoop"})
        EXPECT_EQ(SoundRecipes::Find(loop)->kind, SoundKind::Loop) << loop;
    EXPECT_EQ(SoundRecipes::Find("bgMenu")->kind, SoundKind::Music);
    EXPECT_EQ(SoundRecipes::Find("bgGame")->kind, SoundKind::Music);
    EXPECT_EQ(SoundRecipes::Find("shoot1")->kind, SoundKind::Effect);
}

TEST(SoundRecipes, MusicLengthsAreWholeBars) {
    EXPECT_DOUBLE_EQ(SoundRecipes::Find("bgMenu")->lengthSeconds, 40.0);                    // 16 bars at 96 bpm
    // 32 bars of 4 beats are 128 beats at 60/140 s each, about 54.857 s. That has no exact binary
    // form, hence the tiny tolerance. A whole number of bars lets the loop start again on the
    // beat.
    EXPECT_NEAR(SoundRecipes::Find("bgGame")->lengthSeconds, 32 * 4 * 60.0 / 140.0, 1e-12);  // 32 bars at 140 bpm
}

// Takes the name as its parameter, so each sound is a test of its own and a failure points to the
// sound.
class EachSound : public ::testing::TestWithParam<std::string> {};

TEST_P(EachSound, RendersAudibleUnclippedAtItsLengthAndRepeatably) {
    const SoundRecipe* recipe = SoundRecipes::Find(GetParam());
    ASSERT_NE(recipe, nullptr);
    PcmBuffer pcm = SoundRecipes::Render(*recipe);

    EXPECT_EQ(pcm.sampleRate, Signal::kRate);
    const double declared = recipe->lengthSeconds * Signal::kRate;
    // Sound is rendered in blocks of 64 samples, so the real length may differ from the declared
    // one by up to one block.
    EXPECT_LE(std::fabs(static_cast<double>(pcm.samples.size()) - declared), 64.0);   // one block

    int peak = 0, atFullScale = 0;
    double sumSq = 0.0;
    for (int16_t s : pcm.samples) {
        // Widened to int first, because -32768 has no positive counterpart in 16 bits; as 32768 it
        // still counts as full scale below.
        int a = std::abs(static_cast<int>(s));
        peak = std::max(peak, a);
        if (a >= 32767) ++atFullScale;
        sumSq += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(sumSq / static_cast<double>(pcm.samples.size())) / 32767.0;
    EXPECT_EQ(atFullScale, 0);
    // The peak has to match the level the recipe asks for, within one percent of full scale, so a
    // sound can be neither too quiet nor too loud for its place in the mix.
    EXPECT_NEAR(peak / 32767.0, recipe->peak, 0.01);
    // The peak alone could come from a single click in near silence; the average level shows that
    // there is sound throughout.
    EXPECT_GT(rms, 0.02);

    // Rendering must not depend on anything left over from an earlier call. Any noise in a recipe
    // has to come out the same each time, or the encoded bytes differ.
    PcmBuffer again = SoundRecipes::Render(*recipe);
    EXPECT_EQ(eng::synth::WavWriter::Encode(pcm), eng::synth::WavWriter::Encode(again));

    // Music and loops run from the last sample straight back to the first, so a large step there
    // would be heard as a click on each round.
    if (recipe->kind != SoundKind::Effect) {
        // The wrap is no bigger than the largest one percent of steps inside the clip.
        probe::Wrap wrap = probe::WrapOf(pcm.samples);
        EXPECT_LE(wrap.jump, wrap.p99) << "step at the wrap " << wrap.jump;
    } else {
        // A one-shot ends in silence, so the voice can stop without a click.
        EXPECT_LT(std::abs(static_cast<int>(pcm.samples.back())), 64);
    }
}

// The sound's name becomes the test's name. GoogleTest accepts just letters, digits and
// underscores there, and no duplicates, so recipe names have to keep to that.
INSTANTIATE_TEST_SUITE_P(Catalogue, EachSound, ::testing::ValuesIn(AllNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

namespace {

// One thing to listen for: between two times, one frequency must clearly outweigh another. For
// example, bossWave has 880 Hz over 660 Hz from 0.02 to 0.15 s.
struct Listen {
    const char* name;
    double from, to;   // seconds
    double strongHz;   // what should sound there
    double weakHz;     // a neighbour that should not
};

// GoogleTest prints the parameter through this operator, so a failure shows the sound, the window
// and both frequencies instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Listen& l) {
    return os << l.name << " " << l.from << "-" << l.to << " s " << l.strongHz << " over " << l.weakHz;
}

}  // namespace

class ListenByNumbers : public ::testing::TestWithParam<Listen> {};

TEST_P(ListenByNumbers, PitchIsWhereTheRecipeSaysItIs) {
    const Listen l = GetParam();
    PcmBuffer pcm = SoundRecipes::Render(*SoundRecipes::Find(l.name));
    // The second value is the number of samples in the window, not its end, hence the subtraction.
    const size_t first = Signal::SamplesFor(l.from), count = Signal::SamplesFor(l.to - l.from);
    // Ten times the power is 10 dB, enough that a frequency merely leaking into the window does
    // not pass for the pitch.
    EXPECT_GT(probe::PowerAt(pcm.samples, first, count, l.strongHz),
              10.0 * probe::PowerAt(pcm.samples, first, count, l.weakHz));
}

// Sounds that move are listened to twice with the frequencies swapped or nearly so: shoot1 must
// favour 1120 Hz in its first 10 ms and 650 Hz from 30 ms on. A recipe stuck on one pitch fails
// one of the two.
INSTANTIATE_TEST_SUITE_P(
    Recipes, ListenByNumbers,
    ::testing::Values(Listen{"pickupGold", 0.0, 0.05, 1800.0, 1200.0},
                      Listen{"bossWave", 0.02, 0.15, 880.0, 660.0},           // hi
                      Listen{"bossWave", 0.22, 0.35, 660.0, 880.0},           // lo
                      Listen{"shieldStart", 0.02, 0.08, 340.0, 850.0},        // rises
                      Listen{"shieldStart", 0.3, 0.36, 830.0, 340.0},
                      Listen{"shieldStop", 0.02, 0.08, 850.0, 340.0},         // falls
                      Listen{"shieldStop", 0.3, 0.36, 340.0, 830.0},
                      Listen{"shoot1", 0.0, 0.01, 1120.0, 650.0},             // 1200 -> 600 Hz
                      Listen{"shoot1", 0.03, 0.04, 650.0, 1120.0},
                      Listen{"uiNo", 0.01, 0.09, 143.5, 600.0},               // low buzz
                      Listen{"lose", 0.02, 0.15, 659.3, 587.3},               // starts on E5 ...
                      Listen{"lose", 0.7, 0.9, 440.0, 659.3},                 // ... ends on A4
                      Listen{"win", 0.5, 0.9, 523.3, 554.4},                  // C major chord
                      Listen{"boss2LockOn", 0.43, 0.53, 2000.0, 1500.0},      // the last, highest beep
                      Listen{"bgMenu", 0.5, 0.7, 440.0, 466.2},               // A minor, not B flat
                      Listen{"bgGame", 0.02, 0.2, 493.9, 523.3}));            // the lead opens on B4

TEST(SoundRecipes, AllEffectsRenderInOnePassPrintingTheTime) {
    using Clock = std::chrono::steady_clock;
    // Two different times are added up here: effectSeconds is how long the rendering took,
    // declared is how long the sounds last.
    double effectSeconds = 0.0, declared = 0.0;
    size_t samples = 0;
    for (const SoundRecipe& r : SoundRecipes::All()) {
        if (r.kind == SoundKind::Music) continue;
        auto start = Clock::now();
        samples += SoundRecipes::Render(r).samples.size();
        effectSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        declared += r.lengthSeconds;
    }
    std::printf("[ timing ] %zu samples of effects (%.1f s of sound) rendered in %.3f s\n", samples, declared,
                effectSeconds);
    // Music is timed track by track and left out of the sums above, where its long tracks would
    // hide the cost of the effects.
    for (const char* music : {"bgMenu", "bgGame"}) {
        auto start = Clock::now();
        SoundRecipes::Render(*SoundRecipes::Find(music));
        std::printf("[ timing ] %s rendered in %.3f s\n", music,
                    std::chrono::duration<double>(Clock::now() - start).count());
    }
    // Each effect may be off by one block of 64 samples, and the errors can add up, so the
    // allowance grows with the number of recipes. Music is counted in that number too, which makes
    // it slightly wider than needed.
    EXPECT_NEAR(static_cast<double>(samples), declared * Signal::kRate, 64.0 * SoundRecipes::All().size());
}
