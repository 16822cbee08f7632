/*
 * Build lays out the whole gallery once through a Builder, which creates the nodes and counts
 * them, then hands pointers to the moving pieces to one FxGalleryMotion behaviour. From then on
 * that behaviour does the animating in OnUpdate, working from the engine clock. It borrows raw
 * pointers to scene objects, so those pieces have to stay alive as long as it runs. Most of its
 * pointers may be null, since a template that does not load leaves its piece out and the motion
 * skips it.
 */
#include "app/scenarios/FxGallery.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/scenarios/GalleryBuilder.h"
#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"
#include "game/fx/LaserRender.h"
#include "game/fx/LineParExt.h"

namespace orbitwing {

using eng::Color;
using eng::Node;
using eng::Vec2;
using eng::Vec3;

namespace {

const Color kTitle{0.55f, 0.95f, 1, 1};
const Color kCaption{0.62f, 0.7f, 0.86f, 1};

// Triangle wave from 0 up to 1 and back over two units of phase (the shield's breathing).
float Triangle(float t) { return 1 - std::fabs(std::fmod(t, 2.0f) - 1); }

// Keeps everything moving: replays the one-shot effects, walks a ship through its forms, hits a duck,
// sweeps the laser, stretches the electric link and lets the shield breathe.
class FxGalleryMotion : public eng::Behaviour {
public:
    struct Replay {
        eng::ParticleSystem* effect;
        float offset;  // seconds into each replay period it starts
    };
    // Filled by Builder::Effect while the gallery is being built; OnUpdate only reads it.
    std::vector<Replay> replays;
    eng::skel::SkeletonAnimation* transformer = nullptr;
    eng::skel::SkeletonAnimation* hitDuck = nullptr;
    std::vector<LaserRender*> lasers;
    // Base width of the laser at the same index in lasers. The two vectors must grow together,
    // because OnUpdate uses one index for both.
    std::vector<float> laserWidths;
    Node* laserHit = nullptr;
    Node* linkA = nullptr;
    Node* linkB = nullptr;
    eng::SpriteRenderer* shield = nullptr;

    // Poses are computed from the absolute time, so they do not drift with the frame rate. The
    // one-off events use dt to find out whether their moment fell between the previous frame and
    // this one.
    void OnUpdate() override {
        const float t = static_cast<float>(eng::Time::time());
        const float dt = eng::Time::deltaTime();
        const float period = static_cast<float>(FxGallery::kReplaySeconds);
        for (const Replay& r : replays) {
            // An effect starts when its shifted time enters a new period. With period 1.8 and
            // offset 0.85 that is at 0.85, 2.65, 4.45 and so on. In the first crossing frame
            // `before` is still negative, so its floor is -1 against 0 and the effect plays. The
            // `now >= 0` test holds back an offset longer than a whole period. A frame that spans
            // several periods gives one replay.
            float before = t - dt - r.offset, now = t - r.offset;
            if (now >= 0 && std::floor(now / period) != std::floor(before / period)) {
                r.effect->Stop(true, eng::ParticleSystem::StopMode::Emitting);
                r.effect->Play();
            }
        }
        FormCycle(t, dt);
        DuckHits(t, dt);
        if (!lasers.empty()) {
            // The far end sweeps x from 1.8 to 2.3 and y from 0.1 to 0.4, at different rates, so
            // that the spot wanders instead of sliding along one line.
            Vec3 from{-2.25f, 0.25f, 0}, to{2.05f + 0.25f * std::sin(t * 1.3f), 0.25f + 0.15f * std::sin(t * 2.1f), 0};
            for (size_t i = 0; i < lasers.size(); ++i) {
                lasers[i]->TurnOn();
                // The flicker runs from 0.7 to 1 times the stored base width. Scaling the base,
                // not the current width, keeps it from compounding frame after frame. The index
                // shifts the phase so that several beams do not pulse in step.
                lasers[i]->SetLaserWidth(laserWidths[i] * (0.85f + 0.15f * std::sin(t * 17 + static_cast<float>(i))));
                lasers[i]->RenderLaser(from, to);
            }
            // The sparks take the same end point as the beam and so stay on its tip.
            if (laserHit) laserHit->transform().SetPosition(to);
        }
        // Only the two eggs are moved here. The link was given both nodes by SetAB in Build.
        if (linkA) linkA->transform().SetPosition({-2.1f + 0.15f * std::sin(t * 1.7f), -1.05f + 0.12f * std::sin(t * 2.3f), 0});
        if (linkB) linkB->transform().SetPosition({1.0f + 0.9f * std::sin(t * 0.9f), -1.05f - 0.15f * std::sin(t * 1.9f), 0});
        if (shield) {
            // The bubble's values as the player's shield drives them: intensities and fish-eye breathing.
            eng::Material& m = shield->material();
            // A phase of t * 2 makes one breath last a second. The other values run a quarter and
            // a half breath apart from this one: at t = 0 the centre is at its lowest, 2, while
            // the fish-eye is at its widest, 75; half a second later they are 4 and 50.
            float w = Triangle(t * 2);
            m.SetFloat("_centerIntensity", 2 + 2 * w);
            m.SetFloat("_rearIntensity", 1.5f + 0.6f * Triangle(t * 2 + 0.5f));
            m.SetVector("_fishEye", {50 + 25 * Triangle(t * 2 + 1), 50 + 25 * Triangle(t * 2 + 1), 0, 0});
            m.SetVector("_mainOffset", {0, -2 * t, 0, 0});
        }
    }

private:
    // Plane, then robot, then winged robot, and back, every eight seconds.
    void FormCycle(float t, float dt) {
        if (!transformer) return;
        const float cycle = 8;
        // `before` is deliberately not wrapped. In the first frame of a new cycle it lies just
        // below zero, so no moment from the end of the last cycle fires again.
        float now = std::fmod(t, cycle), before = now - dt;
        // True in the one frame that passes `when`. If a long frame passes two moments, the
        // else-if chain takes the earlier one and drops the other.
        auto at = [&](float when) { return before < when && now >= when; };
        eng::skel::AnimationState& s = transformer->state();
        if (at(0.25f)) {
            // Each step puts a one-shot change on track 0 and queues the looping idle of the new
            // form behind it. An idle that does not match the change would make the ship jump to
            // another form.
            s.SetAnimation(0, "tranform", false);
            s.AddAnimation(0, "idle_robot", true, 0);
        } else if (at(2.5f)) {
            s.SetAnimation(0, "robot_wing", false);
            s.AddAnimation(0, "idle_robot_wing", true, 0);
        } else if (at(5.0f)) {
            // The wings fold by playing the unfolding clip backwards, so the idle queued next is
            // the one without wings.
            s.SetAnimation(0, "robot_wing", false)->reverse = true;
            s.AddAnimation(0, "idle_robot", true, 0);
        } else if (at(6.2f)) {
            // The first change backwards. The plane form then lasts until 0.25 s into the next
            // cycle, about two seconds.
            eng::skel::TrackEntry* back = s.SetAnimation(0, "tranform", false);
            back->reverse = true;
            back->timeScale = 2;  // the way back is quicker
            s.AddAnimation(0, "idle_plane", true, 0);
        }
    }

    void DuckHits(float t, float dt) {
        if (!hitDuck) return;
        // One hit each 1.5 s, at 0.6, 2.1, 3.6 and so on, found by the same crossing test as in
        // FormCycle.
        float now = std::fmod(t, 1.5f), before = now - dt;
        if (before < 0.6f && now >= 0.6f) {
            hitDuck->state().SetAnimation(0, "hit", false);
            hitDuck->state().AddAnimation(0, "idle", true, 0);
        }
    }
};

// The gallery's own pieces: scaled sprites, captions, skeletons and effect templates.
class Builder : public GalleryBuilder {
public:
    // Holds a reference to the caller's contents and counts into it as pieces are made, so the
    // contents must outlive the builder.
    Builder(eng::Engine& engine, FxGallery::Contents& contents) : GalleryBuilder(engine), contents_(contents) {}

    // Hides the base class's Sprite: the fourth argument here is a scale, not a parent node. Stage
    // still calls the base version, so the backdrop keeps its own size.
    eng::SpriteRenderer& Sprite(const std::string& sprite, Vec3 at, int order, float scale) {
        eng::SpriteRenderer& r = GalleryBuilder::Sprite(sprite, at, order);
        r.transform().SetLocalScale({scale, scale, 1});
        return r;
    }
    // World text over everything else.
    eng::TextRenderer& Caption(const std::string& text, Vec3 at, float size, Color color) {
        // Order 30 is above the skeletons at 10 and the sprites at 12 and 14.
        return Text(text, at, size, color, 30);
    }
    // Fills in skin, animation and loop before SetData. The returned reference lets Build keep a
    // pointer to a skeleton that the motion will drive later.
    eng::skel::SkeletonAnimation& Skeleton(const std::string& data, const std::string& skin, const std::string& animation,
                                           Vec3 at, float scale) {
        Node& n = Make(data, at);
        n.transform().SetLocalScale({scale, scale, 1});
        auto& s = n.AddComponent<eng::skel::SkeletonAnimation>();
        s.skin = skin;
        s.animation = animation;
        s.loop = true;
        s.sortingOrder = 10;
        s.SetData(data);
        ++contents_.skeletons;
        return s;
    }
    // An effect template placed in the gallery, first played `offset` seconds into each replay period.
    Node* Effect(const std::string& name, Vec3 at, float scale, FxGalleryMotion* replay, float offset) {
        // A template that cannot be made gives null and is not counted, so callers that use the
        // result must test it.
        Node* n = eng::Instantiate("Fx/" + name);
        if (!n) return nullptr;
        n->transform().SetLocalPosition(at);
        n->transform().SetLocalScale({scale, scale, 1});
        ++contents_.effects;
        if (replay) {
            // Looks on the root first, then below it, and registers just one system for replay. An
            // effect without any is still placed and counted but never replays.
            auto* ps = n->GetComponent<eng::ParticleSystem>();
            if (!ps) ps = n->GetComponentInChildren<eng::ParticleSystem>();
            if (ps) {
                // Stopped and cleared so that it waits for its offset instead of showing from the
                // moment it is made.
                ps->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
                replay->replays.push_back({ps, offset});
            }
        }
        return n;
    }

private:
    FxGallery::Contents& contents_;
};

}  // namespace

FxGallery::Contents FxGallery::Build(eng::Engine& engine) {
    Contents contents;
    Builder b(engine, contents);

    eng::SpriteRenderer& bg = b.Stage("bg_space_3");
    bg.color = {0.55f, 0.55f, 0.65f, 1};

    // Made before the other pieces because Effect adds to its replay list and the code below fills
    // in its pointers.
    auto& motion = b.Make("motion", {}).AddComponent<FxGalleryMotion>();

    b.Caption("ORBIT WING", {0, 4.6f, 0}, 0.34f, kTitle);
    b.Caption("Effects gallery  -  Thư viện hiệu ứng", {0, 4.22f, 0}, 0.15f, kCaption);

    // Ships: a plane, one changing form, a winged robot.
    b.Skeleton("ske_ship_1", "", "idle_plane", {-1.85f, 3.05f, 0}, 1.05f);
    motion.transformer = &b.Skeleton("ske_ship_5", "", "idle_plane", {0, 3.05f, 0}, 1.05f);
    b.Skeleton("ske_ship_7", "", "idle_robot_wing", {1.85f, 3.05f, 0}, 1.05f);
    b.Caption("plane", {-1.85f, 2.28f, 0}, 0.12f, kCaption);
    b.Caption("plane - robot - wings", {0, 2.28f, 0}, 0.12f, kCaption);
    b.Caption("robot with wings", {1.85f, 2.28f, 0}, 0.12f, kCaption);

    // Ducks flapping; the second one takes a hit now and then.
    b.Skeleton("ske_duck", "default", "idle", {-1.95f, 1.45f, 0}, 1.25f);
    motion.hitDuck = &b.Skeleton("ske_duck", "vitcon1", "idle", {-0.65f, 1.45f, 0}, 1.25f);
    b.Skeleton("ske_duck", "vitbom1", "idle", {0.65f, 1.45f, 0}, 1.25f);
    b.Skeleton("ske_duck", "vitcbg1", "idle", {1.95f, 1.45f, 0}, 1.25f);
    b.Caption("Đường bay của đàn vịt  -  the ducks' flight path", {0, 0.82f, 0}, 0.12f, kCaption);

    // The laser: a beam from the ship across to its target, sparks where it lands.
    if (Node* beam = b.Effect("Laser_Beam", {}, 1, nullptr, 0)) {
        std::vector<LaserRender*> renders;
        beam->GetComponentsInChildren<LaserRender>(renders);
        for (LaserRender* r : renders) {
            motion.lasers.push_back(r);
            // Relies on a LineRenderer on the same node as each LaserRender. The template's width
            // is cut to 0.6 once, here; with the flicker in OnUpdate a template width of 1 shows
            // as 0.42 to 0.6.
            motion.laserWidths.push_back(r->node().GetComponent<eng::LineRenderer>()->startWidth * 0.6f);
        }
        contents.lasers = static_cast<int>(renders.size());
    }
    eng::SpriteRenderer& gunship = b.Sprite("ship_5", {-2.35f, 0.25f, 0}, 12, 0.55f);
    gunship.transform().SetRotationZ(-90);
    if (Node* hit = b.Effect("Hit_Laser", {2.05f, 0.25f, 0}, 0.8f, nullptr, 0)) {
        hit->transform().SetRotationZ(90);  // sparks fly back towards the ship
        motion.laserHit = hit;
    }
    b.Caption("laser: core and glow, tiled and flowing", {0, -0.25f, 0}, 0.12f, kCaption);

    // The electric link between two eggs; its particles follow its length.
    motion.linkA = &b.Sprite("egg_2", {-2.1f, -1.05f, 0}, 12, 0.7f).node();
    motion.linkB = &b.Sprite("egg_3", {1.0f, -1.05f, 0}, 12, 0.7f).node();
    if (Node* link = b.Effect("Electric_Line", {}, 1, nullptr, 0)) {
        auto* ext = link->GetComponent<LineParExt>();
        ext->SetAB(motion.linkA, motion.linkB);
        // Run once as soon as both ends are known.
        ext->CalUpdate();
    }
    b.Caption("electric link: particles follow its length", {0, -1.55f, 0}, 0.12f, kCaption);

    // Explosions and the pooled effects, replaying.
    const float row = -2.5f;
    // The offsets here and in the row below are staggered from 0.1 to 0.96 s. All eight effects
    // have therefore started by second 1, and the first repeat comes at 1.9.
    b.Effect("Explosion_Small", {-2.1f, row, 0}, 1, &motion, 0.85f);
    b.Effect("Explosion_SubBoss", {-0.7f, row, 0}, 0.42f, &motion, 0.72f);
    b.Effect("Explosion_MainBoss", {0.85f, row, 0}, 0.3f, &motion, 0.1f);
    b.Effect("Duck_Feathers", {2.15f, row + 0.1f, 0}, 1, &motion, 0.6f);
    b.Caption("small", {-2.1f, row - 0.62f, 0}, 0.11f, kCaption);
    b.Caption("sub-boss", {-0.7f, row - 0.62f, 0}, 0.11f, kCaption);
    b.Caption("main boss", {0.85f, row - 0.62f, 0}, 0.11f, kCaption);
    b.Caption("feathers", {2.15f, row - 0.62f, 0}, 0.11f, kCaption);

    // The shield bubble round a ship, breathing; its burst, an impact, a muzzle flash and an egg shell.
    const float low = -3.75f;
    b.Sprite("ship_2", {-2.05f, low, 0}, 12, 0.45f);
    // Order 14 draws the bubble over the ship at 12, at the same spot.
    motion.shield = &b.Sprite("shield_bubble", {-2.05f, low, 0}, 14, 0.45f);
    // OnUpdate sets this shader's values each frame, so the two must agree on the property names.
    motion.shield->material().SetShader("Shield");
    b.Effect("Shield_Burst", {-2.05f, low, 0}, 0.25f, &motion, 0.78f);
    b.Effect("Impact_Bullet", {-0.85f, low - 0.2f, 0}, 1.8f, &motion, 0.9f);
    b.Effect("Muzzle_Flash", {-0.25f, low - 0.2f, 0}, 1.4f, &motion, 0.96f);
    b.Effect("Egg_Shell", {0.4f, low + 0.1f, 0}, 1, &motion, 0.8f);
    b.Caption("shield", {-2.05f, low - 0.62f, 0}, 0.11f, kCaption);
    b.Caption("impact, flash, shell", {-0.25f, low - 0.62f, 0}, 0.11f, kCaption);

    // A button with a turning shine on an overlay canvas (its layout is the template's), and the texts
    // of the game's two languages.
    eng::Node::Create("EventSystem").AddComponent<eng::EventSystem>();
    Node& ui = b.Make("UI", {});
    ui.setLayer(5);
    ui.AddComponent<eng::UiRect>();
    ui.AddComponent<eng::Canvas>().UpdateLayout();
    // Without the template the button stays null in the contents and its label goes uncounted.
    if (Node* button = eng::Instantiate("ui/FxGalleryButton", &ui)) {
        contents.button = button->GetComponent<eng::Button>();
        ++contents.texts;  // its label
    }
    b.Caption("Destroy 20 enemies  -  Tiêu diệt 20 kẻ địch", {0, -4.55f, 0}, 0.13f, {0.92f, 0.95f, 1, 1});
    b.Caption("Kéo bất kỳ đâu để di chuyển chiến cơ", {0, -4.82f, 0}, 0.12f, kCaption);
    // Added, not assigned, because the button's label may already be counted. The builder made 16
    // captions, which gives 17 with the label.
    contents.texts += b.texts();
    return contents;
}

}  // namespace orbitwing
