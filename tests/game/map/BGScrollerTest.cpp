// The scrolling backdrop: how far a texture shows and fades, where the cycle starts, the behaviours'
// speeds, and the decorative objects that come only with the battle, one per whole unit of scroll.
#include "game/map/BGScroller.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "game/fx/SpriteRecipes.h"

namespace orbitwing {

namespace {

eng::test::HostOptions GameAssets() {
    eng::test::HostOptions o;
    o.assetRoot = std::string(ORBITWING_SOURCE_ROOT) + "/assets";
    return o;
}

struct BGScrollerFixture : ::testing::Test {
    eng::test::Host host{GameAssets()};
    BGScrollerFixture() { SpriteRecipes::RegisterAll(host.engine().renderSystem().sprites().catalogue()); }

    // The shipped backdrop with these textures (empty: the template's own four).
    BGScroller& Make(std::vector<std::string> textures = {}) {
        eng::Json data = eng::Json::parse(host.engine().platform().files->ReadText("Map/BGScroller.tpl.json").value());
        if (!textures.empty()) data["components"][2]["tex"] = textures;
        eng::Node* node = eng::ObjectBuilder::Build(data);
        EXPECT_NE(node, nullptr);
        return *node->GetComponent<BGScroller>();
    }
    const eng::Texture* Tex(const std::string& sprite) { return host.engine().renderSystem().sprites().Get(sprite)->texture.get(); }
    static const eng::Material& Material(BGScroller& s) { return s.bg->material(); }
    static int ActiveItems(BGScroller& s) {
        int n = 0;
        for (const auto& item : s.itemManager->bigObj().list())
            if (item && item->node().activeSelf()) ++n;
        return n;
    }
};

}  // namespace

TEST_F(BGScrollerFixture, EachTextureShowsAloneThenFadesIntoTheNextAndTheCycleStartsAtTexture100ModCount) {
    BGScroller& s = Make({"bg_space_1", "bg_space_2", "bg_space_3"});
    EXPECT_EQ(BackdropControl::current(), &s);
    s.AddCurScroll(0);  // 200 units travelled: period 100, 100 mod 3 = 1
    EXPECT_EQ(s.texIndex, 1);
    EXPECT_EQ(Material(s).GetTexture("_tex1"), Tex("bg_space_2"));
    EXPECT_EQ(Material(s).GetTexture("_tex2"), nullptr);  // not shown yet, so not painted at the start
    EXPECT_FLOAT_EQ(Material(s).GetFloat("_lerp"), 0);

    s.AddCurScroll(1.5f);  // half way through the fade
    EXPECT_EQ(s.texIndex, 1);
    EXPECT_EQ(Material(s).GetTexture("_tex2"), Tex("bg_space_3"));
    EXPECT_NEAR(Material(s).GetFloat("_lerp"), 0.5f, 1e-4f);
    EXPECT_NEAR(Material(s).GetFloat("_scroll"), 1.5f, 1e-6f);  // written before the wrap
    EXPECT_NEAR(s.curScroll, 0.5f, 1e-6f);

    s.AddCurScroll(0.5f);  // two units in all: moved on by one, showing alone again
    EXPECT_EQ(s.texIndex, 2);
    EXPECT_FLOAT_EQ(Material(s).GetFloat("_lerp"), 0);
    EXPECT_EQ(Material(s).GetTexture("_tex1"), Tex("bg_space_3"));
    s.AddCurScroll(1.25f);
    EXPECT_EQ(Material(s).GetTexture("_tex2"), Tex("bg_space_1"));  // wraps round the list
    s.AddCurScroll(-1.25f);

    for (int i = 0; i < 5; ++i) s.AddCurScroll(-0.5f);  // backwards works too; curScroll stays within (-1, 1)
    EXPECT_EQ(s.texIndex, 0);
    EXPECT_GT(s.curScroll, -1);
    EXPECT_LT(s.curScroll, 1);
}

TEST_F(BGScrollerFixture, ASingleTextureFillsBothSlots) {
    BGScroller& s = Make({"bg_space_4"});
    EXPECT_EQ(Material(s).GetTexture("_tex1"), Tex("bg_space_4"));
    s.AddCurScroll(3.7f);  // into a fade: the texture fades into itself
    EXPECT_EQ(s.texIndex, 0);
    EXPECT_EQ(Material(s).GetTexture("_tex2"), Tex("bg_space_4"));
}

TEST_F(BGScrollerFixture, BehavioursScrollAtTheirOwnSpeedsAndTheMapStopsWithTheMap) {
    BGScroller& s = Make();
    const double start = s.travelDistance;
    host.Seconds(1.0);  // menus: the template's drift
    EXPECT_NEAR(s.travelDistance - start, 60 * (1.0f / 60) * s.behaviorView.scrollSpeed, 1e-4);

    float force = 50;
    s.behaviorMap.mapForce = [&] { return force; };
    s.SetBehavior(ScrollerMode::MAP);
    double before = s.travelDistance;
    host.Frame(60);
    EXPECT_NEAR(s.travelDistance - before, 50 * 0.01 * 1.0, 1e-3);
    force = 0;  // the map stopped coasting
    before = s.travelDistance;
    host.Frame(30);
    EXPECT_EQ(s.travelDistance, before);

    s.SetBehavior(ScrollerMode::INGAME);
    s.SetFastSpeed();
    before = s.travelDistance;
    host.Frame(60);
    EXPECT_NEAR(s.travelDistance - before, 2.0, 1e-3);
    s.SetSlowSpeed();
    before = s.travelDistance;
    host.Frame(60);
    EXPECT_NEAR(s.travelDistance - before, 0.1, 1e-4);
}

TEST_F(BGScrollerFixture, DecorativeObjectsComeOnlyInBattleOnePerWholeUnitOfScroll) {
    BGScroller& s = Make();
    std::vector<float> heard;
    s.OnScrollAmount.Subscribe([&](float a) { heard.push_back(a); });
    s.AddCurScroll(3.0f);  // menus: nothing reported, nothing spawned
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(s.itemManager->node().activeSelf());
    EXPECT_EQ(ActiveItems(s), 0);

    s.SetBehavior(ScrollerMode::INGAME);
    EXPECT_TRUE(s.itemManager->node().activeSelf());
    for (int i = 0; i < 6; ++i) s.AddCurScroll(0.5f);  // 3 units: one object per whole unit
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_EQ(ActiveItems(s), 3);
    for (const auto& item : s.itemManager->bigObj().list()) {
        if (!item->node().activeSelf()) continue;
        const eng::Vec3 scale = item->node().transform().localScale();
        EXPECT_TRUE(scale.y == 2 || scale.y == 3);
        EXPECT_EQ(std::abs(scale.x), scale.y);
        EXPECT_LE(std::abs(item->trans->anchoredPosition().x), s.itemManager->horizontal);
    }

    s.SetBehavior(ScrollerMode::VIEW);  // leaving the battle turns them off
    EXPECT_FALSE(s.itemManager->node().activeSelf());
}

TEST_F(BGScrollerFixture, ItemsDriftDownWithTheBattleScroll) {
    BGScroller& s = Make();
    s.SetBehavior(ScrollerMode::INGAME);
    s.AddCurScroll(1.0f);
    BGScroller_Item* item = nullptr;
    for (const auto& i : s.itemManager->bigObj().list())
        if (i->node().activeSelf()) item = i.get();
    ASSERT_NE(item, nullptr);
    const float y0 = item->trans->anchoredPosition().y;
    EXPECT_FLOAT_EQ(y0, s.itemManager->top);
    s.SetSlowSpeed();
    host.Frame(10);  // each frame: dt x (dt x 0.1) x 90000 canvas units
    const float dt = 1.0f / 60;
    EXPECT_NEAR(y0 - item->trans->anchoredPosition().y, 10 * dt * dt * 0.1f * 90000, 0.05f);
}

}  // namespace orbitwing
