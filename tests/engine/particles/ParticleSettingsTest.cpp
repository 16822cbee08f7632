// Effect settings as values: pooled items take on another effect's whole look by copying settings, and
// effect files read and write every module, enumerations as words.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/particles/ParticleTestEffects.h"

namespace {

using eng::ParticleSystem;
using particletest::MakeEffect;

constexpr eng::Color kRed{1, 0, 0, 1};
// The alpha of 0.5 differs from that of kRed, so comparing colours also shows whether alpha was
// carried over.
constexpr eng::Color kBlue{0, 0, 1, 0.5f};

// AppendSprites adds to the list it is given, so a new vector on each call keeps the result to
// this one effect at its current state.
std::vector<eng::ParticleSprite> SpritesOf(const ParticleSystem& ps) {
    std::vector<eng::ParticleSprite> out;
    ps.AppendSprites(out);
    return out;
}

// An impact item from the pool is set up as a copy of a source effect: stopped and cleared, then the
// source's settings, then played.
void SetupAs(ParticleSystem& item, const ParticleSystem& source) {
    // This has to come before Play, which does not restart an effect that is already playing. The
    // clear removes particles made under the old settings: turning a used spark item into smoke
    // would otherwise show 3 + 7 = 10 particles.
    item.Stop(true, ParticleSystem::StopMode::EmittingAndClear);
    // Replaces every module at once, so no field of the previous look survives. The source's
    // particles and playback state are not part of the settings and stay with the source.
    item.settings = source.settings;
    item.Play();
}

TEST(ParticleSettingsCopy, PooledItemsShowWhicheverEffectTheyCopied) {
    eng::test::Host host;
    eng::ParticleSettings sparks = particletest::BurstSettings(3, 10);
    // Constant ranges take chance out of colour and size, so the first sprite can be compared with
    // exact values.
    sparks.main.startColor = eng::ColorRange::Constant(kRed);
    sparks.main.startSize = eng::FloatRange::Constant(0.25f);
    sparks.renderer.sprite = "spark";
    eng::ParticleSettings smoke = particletest::BurstSettings(7, 10);
    smoke.main.startColor = eng::ColorRange::Constant(kBlue);
    smoke.main.startSize = eng::FloatRange::Constant(2);
    smoke.shape.kind = eng::ParticleShapeKind::Box;
    smoke.renderer.sprite = "smoke";
    smoke.renderer.blend = eng::ParticleBlend::Additive;

    auto& templates = eng::Node::Create("templates");
    // Switched off before the sources are created below it, so they serve only as holders of
    // settings.
    templates.SetActive(false);
    ParticleSystem& sparkSource = MakeEffect("sparkSource", sparks, &templates);
    ParticleSystem& smokeSource = MakeEffect("smokeSource", smoke, &templates);
    // Both pool items begin with a rate of 0, so any particles seen later come from the copied
    // settings.
    ParticleSystem& itemA = MakeEffect("vfx0", particletest::StreamSettings(0, 1));
    ParticleSystem& itemB = MakeEffect("vfx1", particletest::StreamSettings(0, 1));

    SetupAs(itemA, sparkSource);
    SetupAs(itemB, smokeSource);
    host.Frame();
    ASSERT_EQ(itemA.particleCount(), 3);
    ASSERT_EQ(itemB.particleCount(), 7);
    EXPECT_EQ(SpritesOf(itemA)[0].color, kRed);
    EXPECT_FLOAT_EQ(SpritesOf(itemA)[0].size.x, 0.25f);
    EXPECT_EQ(SpritesOf(itemB)[0].color, kBlue);
    EXPECT_FLOAT_EQ(SpritesOf(itemB)[0].size.x, 2);
    EXPECT_EQ(itemB.settings.renderer.sprite, "smoke");
    EXPECT_EQ(itemB.settings.renderer.blend, eng::ParticleBlend::Additive);

    // The same item, reused for the other effect, leaves nothing of the first behind.
    SetupAs(itemA, smokeSource);
    host.Frame();
    // Seven and not ten: the 3 sparks were cleared before the smoke settings were applied.
    EXPECT_EQ(itemA.particleCount(), 7);
    for (const eng::ParticleSprite& s : SpritesOf(itemA)) EXPECT_EQ(s.color, kBlue);
    EXPECT_EQ(itemA.settings.shape.kind, eng::ParticleShapeKind::Box);
    EXPECT_EQ(sparkSource.particleCount(), 0) << "an inactive template never plays";
}

TEST(ParticleSettingsCopy, StartColourKeepingAlphaChangesOnlyTheHue) {
    eng::test::Host host;
    ParticleSystem& ps = MakeEffect("buff", particletest::BurstSettings(1, 1));
    // The two ends get different alphas, 0.3 and 0.6, to show that each keeps its own and neither
    // is copied to the other.
    ps.settings.main.startColor = {{1, 1, 1, 0.3f}, {1, 1, 1, 0.6f}};
    ps.SetStartColorRgbKeepAlpha({0.2f, 0.4f, 0.8f, 1});
    EXPECT_EQ(ps.settings.main.startColor.min, (eng::Color{0.2f, 0.4f, 0.8f, 0.3f}));
    EXPECT_EQ(ps.settings.main.startColor.max, (eng::Color{0.2f, 0.4f, 0.8f, 0.6f}));
    // The plain setter makes both ends the given colour, alpha included, so the 0.3 and 0.6 are
    // lost here.
    ps.SetStartColor({0.2f, 0.4f, 0.8f, 1});
    EXPECT_EQ(ps.settings.main.startColor.min.a, 1);
    EXPECT_EQ(ps.settings.main.startColor.max.a, 1);
    ps.SetStartSizeYMultiplier(1.5f);
    EXPECT_FLOAT_EQ(ps.settings.main.startSizeYMultiplier, 1.5f);
}

TEST(ParticleSettingsFile, TemplateReadsEveryModuleWithWordsForKinds) {
    eng::test::Host host;
    // Colours appear in the forms a file may use: six hex digits, eight with alpha last, and an
    // array of numbers. Kinds, spaces and blends are written as lower-case words.
    const eng::Json node = eng::Json::parse(R"({
        "name": "Explosion",
        "components": [{ "type": "ParticleSystem", "settings": {
            "main": { "duration": 0.5, "looping": false, "startLifetime": { "min": 0.2, "max": 0.4 },
                      "startColor": { "min": "#ff8000", "max": [1, 1, 0, 0.5] }, "simulationSpace": "world",
                      "realTime": true, "maxParticles": 64, "playOnAwake": false },
            "emission": { "rateOverTime": 0, "bursts": [{ "time": 0, "count": 20, "cycles": 2, "interval": 0.1 }] },
            "shape": { "kind": "circle", "radius": 0.3, "radiusThickness": 0 },
            "colorOverLifetime": { "enabled": true, "color": { "keys": [{ "t": 0, "color": "#ffffff" },
                                                                          { "t": 1, "color": "#ffffff00" }] } },
            "sizeOverLifetime": { "enabled": true, "size": { "keys": [{ "t": 0, "v": 1 }, { "t": 1, "v": 0 }] } },
            "renderer": { "sprite": "fx_glow", "blend": "additive", "sortingOrder": 5 } } }]
    })");
    eng::Node* n = eng::ObjectBuilder::Build(node);
    ASSERT_NE(n, nullptr);
    auto* ps = n->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    const eng::ParticleSettings& s = ps->settings;
    EXPECT_FALSE(s.main.looping);
    EXPECT_FLOAT_EQ(s.main.startLifetime.max, 0.4f);
    // The green part of #ff8000 is 0x80, or 128 of 255, so the expected value is about 0.502 and
    // not exactly 0.5.
    EXPECT_FLOAT_EQ(s.main.startColor.min.g, 128.0f / 255.0f);
    // The fourth number of the array form is alpha.
    EXPECT_FLOAT_EQ(s.main.startColor.max.a, 0.5f);
    EXPECT_EQ(s.main.simulationSpace, eng::ParticleSpace::World);
    EXPECT_TRUE(s.main.realTime);
    EXPECT_EQ(s.main.maxParticles, 64);
    ASSERT_EQ(s.emission.bursts.size(), 1u);
    EXPECT_EQ(s.emission.bursts[0].cycles, 2);
    EXPECT_EQ(s.shape.kind, eng::ParticleShapeKind::Circle);
    EXPECT_FLOAT_EQ(s.shape.radiusThickness, 0);
    EXPECT_TRUE(s.colorOverLifetime.enabled);
    EXPECT_EQ(s.sizeOverLifetime.size.keys.size(), 2u);
    EXPECT_EQ(s.renderer.sprite, "fx_glow");
    EXPECT_EQ(s.renderer.blend, eng::ParticleBlend::Additive);
    EXPECT_EQ(s.renderer.sortingOrder, 5);
    EXPECT_FLOAT_EQ(s.main.startSize.min, 1) << "fields the file leaves out keep their defaults";
    // The file sets playOnAwake to false, so building the node must not start the effect.
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSettingsFile, WrittenSettingsReadBackTheSame) {
    // The fields set here cover nested modules, ranges, a gradient and enumerations, so the round
    // trip passes through each kind of value.
    eng::ParticleSettings s = particletest::BurstSettings(9, 0.7f, true, 3);
    s.main.simulationSpace = eng::ParticleSpace::World;
    s.shape.kind = eng::ParticleShapeKind::Edge;
    s.velocityOverLifetime = {true, {0, -2}, eng::ParticleSpace::World};
    s.rotationOverLifetime = {true, {-90, 90}};
    s.colorOverLifetime = {true, eng::ParticleGradient::Linear(kRed, kBlue)};
    const eng::Json j = eng::JsonWriter::Write(s);
    EXPECT_EQ(j["shape"]["kind"], "edge");
    EXPECT_EQ(j["main"]["simulationSpace"], "world");

    eng::ParticleSettings back;
    // The settings are read into a newly made object, so values equal to those in s must come from
    // the JSON or from the defaults. An empty result means that reading reported no problem.
    EXPECT_TRUE(eng::JsonReader::Read(j, back).empty());
    // Compares the two JSON documents and not the structs, so it covers exactly the fields that
    // the writer puts out.
    EXPECT_EQ(eng::JsonWriter::Write(back), j);
}

TEST(ParticleSettingsFile, UnknownKindWordIsReportedAndTheOldValueKept) {
    eng::LogCapture log;
    eng::ParticleSettings s;
    // Read fills an object that already exists, so Box set here has to survive an unknown word.
    // The setting keeps its earlier value and the log names the word that was refused.
    s.shape.kind = eng::ParticleShapeKind::Box;
    eng::JsonReader::Read(eng::Json::parse(R"({ "shape": { "kind": "sphere" } })"), s);
    EXPECT_EQ(s.shape.kind, eng::ParticleShapeKind::Box);
    EXPECT_TRUE(log.Contains("unknown value \"sphere\""));
}

}  // namespace
