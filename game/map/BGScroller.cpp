/*
 * Scrolls a backdrop through a list of textures, cross-fading each into the next in a shader
 * material. The active behaviour turns frame time into an amount for AddCurScroll, where scroll
 * offset, travelled distance, fade and texture index advance together. Textures are looked up on
 * demand and kept in textures_, which runs parallel to tex.
 */
#include "game/map/BGScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"

namespace orbitwing {

ENG_COMPONENT(BGScroller);

void BGScroller_View::OnUpdate(float deltaTime) { bGScroller->AddCurScroll(deltaTime * scrollSpeed); }

void BGScroller_Map::OnUpdate(float deltaTime) {
    // Without a mapForce the force is 0 and the map stands still.
    const float force = mapForce ? mapForce() : 0.0f;
    bGScroller->AddCurScroll(force * deltaTime * offsetForce);
}

void BGScroller_Game::OnUpdate(float deltaTime) { bGScroller->AddCurScroll(deltaTime * speed); }

void BGScroller::Reflect(eng::Reflector& r) {
    r("bgLength", bgLength);
    r("lerpLength", lerpLength);
    r("canvas", canvas);
    r("bg", bg);
    r("tex", tex);
    r("behaviorView", behaviorView);
    r("behaviorMap", behaviorMap);
    r("behaviorGame", behaviorGame);
    r("itemManager", itemManager);
}

void BGScroller::OnAwake() {
    if (!canvas) canvas = node().GetComponent<eng::Canvas>();
    if (!bg) bg = node().GetComponentInChildren<eng::RawImage>(true);
    if (!itemManager) itemManager = node().GetComponentInChildren<BGScroller_ItemManager>(true);
    // The behaviours use this pointer unchecked, so it has to be set before the first update.
    behaviorView.bGScroller = behaviorMap.bGScroller = behaviorGame.bGScroller = this;
    texIndex = 0;
    // Looked up when first shown: each space texture is painted on first use, and the start needs two.
    textures_.assign(tex.size(), nullptr);
    if (bg) {
        eng::Material& material = bg->material();
        material.SetShader("ScrollLerp");
        material.SetFloat("_scroll", 0);
        material.SetFloat("_lerp", 0);
        SetTextureProperty("_tex1", 0);
    }
    tex2Index_ = tex.size() > 1 ? 1 : 0;
    // -1 matches no index, so the first cross-fade is sure to fetch its texture.
    tex2Shown_ = -1;
    behavior = &behaviorView;
    mode_ = ScrollerMode::VIEW;
    // Starts 100 full periods in, which leaves room to scroll backwards before the distance drops
    // below zero.
    travelDistance = (double{bgLength} + lerpLength) * 100;
    if (itemManager) {
        itemManager->Setup(OnScrollAmount);
        itemManager->node().SetActive(false);
    }
    SetCurrent(this);
}

void BGScroller::OnDestroy() {
    if (BackdropControl::current() == this) SetCurrent(nullptr);
}

void BGScroller::SetBehavior(ScrollerMode mode) {
    mode_ = mode;
    switch (mode) {
        case ScrollerMode::INGAME: behavior = &behaviorGame; break;
        case ScrollerMode::MAP: behavior = &behaviorMap; break;
        case ScrollerMode::VIEW: behavior = &behaviorView; break;
    }
    if (itemManager) itemManager->node().SetActive(mode == ScrollerMode::INGAME);
}

// After a null camera, OnUpdate puts the main camera in its place.
void BGScroller::SetCamera(eng::Camera* camera) {
    if (!canvas) return;
    canvas->camera = camera;
    canvas->renderMode = eng::CanvasRenderMode::ScreenSpaceCamera;
}

void BGScroller::OnUpdate() {
    // Without a camera the canvas would draw over everything: borrow the main camera until one is set.
    if (canvas && !canvas->camera)
        if (eng::Camera* main = eng::Camera::Main()) SetCamera(main);
    if (behavior) behavior->OnUpdate(eng::Time::deltaTime());
}

void BGScroller::AddCurScroll(float amount) {
    curScroll += amount;
    // itemManager was given this event in OnAwake, so it hears of in-game scrolling only.
    if (behavior == &behaviorGame) OnScrollAmount.Invoke(amount);
    if (bg) bg->material().SetFloat("_scroll", curScroll);
    travelDistance += amount;
    // One step of 1 keeps curScroll between -1 and 1 as long as a single amount is smaller than 1
    // in size.
    if (curScroll >= 1) curScroll -= 1;
    if (curScroll <= -1) curScroll += 1;

    const double period = double{bgLength} + lerpLength;
    if (period <= 0 || tex.empty()) return;
    const double periods = std::trunc(travelDistance / period);
    // With bgLength 4 and lerpLength 1, a distance of 14.5 is two periods of 5 plus 4.5, so the
    // fade is 0.5. Below bgLength the result is negative and is clamped to 0.
    const double lerp = lerpLength > 0 ? (travelDistance - period * periods - bgLength) / lerpLength : 0.0;
    SetLerp(static_cast<float>(std::clamp(lerp, 0.0, 1.0)));
    const long long count = static_cast<long long>(tex.size());
    // The fade is set first because SetIndex may call ShowNextTexture, which reads it back from
    // the material. The double remainder keeps negative counts in range: -1 with three textures
    // gives 2.
    SetIndex(static_cast<int>(((static_cast<long long>(periods) % count) + count) % count));
}

void BGScroller::SetLerp(float amount) {
    if (bg) bg->material().SetFloat("_lerp", amount);
    ShowNextTexture();
}

void BGScroller::ShowNextTexture() {
    // The next picture is drawn only during a cross-fade, so it is fetched (and painted) no sooner.
    if (!bg || bg->material().GetFloat("_lerp") <= 0 || tex2Shown_ == tex2Index_) return;
    SetTextureProperty("_tex2", tex2Index_);
    tex2Shown_ = tex2Index_;
}

void BGScroller::SetIndex(int index) {
    const bool changed = index != texIndex;
    texIndex = index;
    if (changed) {
        SetTextureProperty("_tex1", index);
        // Wraps at the end: of three textures, 2 is followed by 0, and a single texture fades into
        // itself.
        tex2Index_ = textures_.empty() ? 0 : (index + 1) % static_cast<int>(textures_.size());
        ShowNextTexture();
    }
}

void BGScroller::SetTextureProperty(const char* property, int index) {
    if (!bg || textures_.empty()) return;
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(textures_.size()) - 1));
    auto& texture = textures_[at];
    if (!texture)
        if (auto sprite = eng::SpriteLibrary::Current().Get(tex[at])) texture = sprite->texture;
    // A failed lookup leaves the material's present texture in place.
    if (!texture) return;
    bg->material().SetTexture(property, texture);
    if (std::string_view(property) == "_tex1") bg->texture = texture;
}

}  // namespace orbitwing
