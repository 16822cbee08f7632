// The effect templates under assets/Fx: each builds without a complaint and draws only sprites the art
// has; the effects pooled items copy are one system each; one-shot effects end; the main boss's blast
// plays through the freeze; the electric link's particles follow its length.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "game/fx/LaserRender.h"
#include "game/fx/LineParExt.h"
#include "game/fx/SpriteRecipes.h"

namespace {

// Effects are built here from their templates by name and watched over host frames, with particle
// counts and flags read back from the live systems. The fixture registers the sprite recipes
// before a test body runs, so a sprite lookup has a catalogue to answer from. One test sweeps the
// whole folder, while the others step named effects through time. Counts are read only after the
// host has advanced, since that is when systems emit and links adjust.
eng::test::HostOptions GameAssets() {
    eng::test::HostOptions o;
    o.assetRoot = std::string(ORBITWING_SOURCE_ROOT) + "/assets";
    return o;
}

std::vector<std::string> Templates() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::string(ORBITWING_SOURCE_ROOT) + "/assets/Fx")) {
        std::string file = e.path().filename().string();
        const std::string suffix = ".tpl.json";
        // Keeps names that end in the suffix and have something before it: Egg_Shell.tpl.json has
        // 18 characters, 9 of them suffix, so the first 9 are kept.
        if (file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(file.substr(0, file.size() - suffix.size()));
    }
    // Directory order is unspecified; sorting makes the run order the same on each machine.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<eng::ParticleSystem*> Systems(eng::Node& n) {
    std::vector<eng::ParticleSystem*> all;
    n.GetComponentsInChildren<eng::ParticleSystem>(all, true);
    return all;
}

struct EffectTemplatesFixture : ::testing::Test {
    eng::test::Host host{GameAssets()};
    EffectTemplatesFixture() { orbitwing::SpriteRecipes::RegisterAll(host.engine().renderSystem().sprites().catalogue()); }
};

TEST_F(EffectTemplatesFixture, EveryTemplateBuildsCleanlyAndDrawsKnownSprites) {
    std::vector<std::string> names = Templates();
    // Stops a missing or nearly empty set of templates from passing with little checked.
    EXPECT_GE(names.size(), 10u);
    eng::SpriteLibrary& sprites = host.engine().renderSystem().sprites();
    // Capturing starts after the fixture's setup, so only building and running the effects can add
    // lines.
    eng::LogCapture log;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        eng::Node* n = eng::Instantiate("Fx/" + name);
        ASSERT_NE(n, nullptr);
        std::vector<orbitwing::LaserRender*> lasers;
        n->GetComponentsInChildren<orbitwing::LaserRender>(lasers, true);
        // A template drawn by a laser alone needs no particle system, but one with neither would
        // show nothing.
        EXPECT_TRUE(!Systems(*n).empty() || !lasers.empty());
        for (eng::ParticleSystem* ps : Systems(*n)) {
            EXPECT_TRUE(sprites.Has(ps->settings.renderer.sprite)) << ps->settings.renderer.sprite;
        }
    }
    // The effects stay alive after the loop and run together, so complaints from updating are
    // caught as well as those from building.
    host.Frame(3);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(EffectTemplatesFixture, PooledEffectsAreOneSystemAndEndOnTheirOwn) {
    for (const char* name : {"Explosion_Small", "Impact_Bullet", "Muzzle_Flash", "Duck_Feathers", "Egg_Shell"}) {
        SCOPED_TRACE(name);
        eng::Node* n = eng::Instantiate(std::string("Fx/") + name);
        ASSERT_NE(n, nullptr);
        // Also protects the [0] on the next line.
        ASSERT_EQ(Systems(*n).size(), 1u) << "a pooled item copies a single system";
        eng::ParticleSystem& ps = *Systems(*n)[0];
        EXPECT_FALSE(ps.settings.main.looping);
        host.Frame(2);
        EXPECT_GT(ps.particleCount(), 0);
        // A particle born at the very end of the duration can still live the longest lifetime, so
        // both are added. With 0.2 and 0.5 seconds the wait is 0.75, the last 0.05 being slack for
        // frame steps.
        host.Seconds(ps.settings.main.duration + ps.settings.main.startLifetime.max + 0.05);
        EXPECT_FALSE(ps.isPlaying());
        EXPECT_EQ(ps.particleCount(), 0);
    }
}

TEST_F(EffectTemplatesFixture, TheMainBossBlastPlaysThroughTheFreeze) {
    eng::Node* n = eng::Instantiate("Fx/Explosion_MainBoss");
    ASSERT_NE(n, nullptr);
    // Scaled time stands still from here on, so only systems running on real time can go on
    // emitting.
    eng::Time::setTimeScale(0);
    host.Seconds(1.1);
    int live = 0;
    for (eng::ParticleSystem* ps : Systems(*n)) {
        EXPECT_TRUE(ps->settings.main.realTime);
        live += ps->particleCount();
    }
    // The count is summed over the effect's systems, so no single one has to reach 60.
    EXPECT_GT(live, 60);
}

TEST_F(EffectTemplatesFixture, TheElectricLinksParticlesFollowItsLength) {
    eng::Node* link = eng::Instantiate("Fx/Electric_Line");
    ASSERT_NE(link, nullptr);
    auto* ext = link->GetComponent<orbitwing::LineParExt>();
    ASSERT_NE(ext, nullptr);
    ASSERT_EQ(ext->particleLines.size(), 2u);
    eng::Node& a = eng::Node::Create("a");
    eng::Node& b = eng::Node::Create("b");
    a.transform().SetPosition({-1, 2, 0});
    b.transform().SetPosition({2, 2, 0});  // the template's own length
    ext->SetAB(&a, &b);
    host.Frame();
    std::vector<int> base;
    // Read after a frame with the ends 3 units apart, as the reference for the longer link.
    for (auto& line : ext->particleLines) base.push_back(line->curParticleCount);
    EXPECT_EQ(base[0], ext->particleLines[0]->baseCount);
    b.transform().SetPosition({5, 2, 0});
    host.Frame();
    // Moving b from x = 2 to x = 5 stretches the link from 3 to 6 units, so each line must carry
    // twice its particles.
    for (size_t i = 0; i < base.size(); ++i) EXPECT_EQ(ext->particleLines[i]->curParticleCount, 2 * base[i]);
    EXPECT_NEAR(link->GetComponent<eng::BoxCollider2D>()->size().x, 6, 1e-4f);
    // Losing one end must switch the link off within a frame instead of leaving it hanging.
    eng::Destroy(b);
    host.Frame();
    EXPECT_FALSE(link->activeSelf());
}

}  // namespace
