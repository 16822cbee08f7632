#pragma once
// The endless backdrop behind every screen: a full-screen image whose material scrolls a texture
// ("_scroll") and cross-fades it into the next ("_lerp", "_tex1", "_tex2") as the distance travelled
// grows. Each texture shows alone for bgLength scroll units, then fades into the next over lerpLength,
// cycling through `tex`; the cycle starts at texture 100 mod count. Three behaviours: a steady drift
// behind the menus, the world map's drag, and the battle's fast fly-in and slow cruise, which alone
// reports its scroll so decorative objects drift down with it.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "game/core/BackdropControl.h"
#include "game/core/SingletonMono.h"
#include "game/map/BGScroller_Game.h"
#include "game/map/BGScroller_ItemManager.h"
#include "game/map/BGScroller_Map.h"
#include "game/map/BGScroller_View.h"

namespace orbitwing {

class BGScroller : public SingletonMono<BGScroller>, public BackdropControl {
public:
    float bgLength = 1;    // scroll units a texture shows alone
    float lerpLength = 1;  // scroll units over which it fades into the next
    eng::Ref<eng::Canvas> canvas;      // draws the backdrop; the one on its node when none is set
    eng::Ref<eng::RawImage> bg;        // shows the material; found among the children when none is set
    std::vector<std::string> tex;      // the textures, by sprite name (at least one)
    float curScroll = 0;               // texture offset, kept within (-1, 1)
    int texIndex = 0;                  // the texture shown first
    BGScroller_Behavior* behavior = nullptr;  // the current behaviour
    BGScroller_View behaviorView;      // menus
    BGScroller_Map behaviorMap;        // world map
    BGScroller_Game behaviorGame;      // battle
    eng::Ref<BGScroller_ItemManager> itemManager;  // decorative objects; found among the children
    eng::Event<float> OnScrollAmount;  // the scroll added this frame, in battle only
    double travelDistance = 0;         // total scroll

    void SetBehavior(ScrollerMode mode) override;   // INGAME also turns the decorative objects on
    void SetCamera(eng::Camera* camera) override;   // the canvas draws with that camera
    void SetFastSpeed() override { behaviorGame.SetFastSpeed(); }
    void SetSlowSpeed() override { behaviorGame.SetSlowSpeed(); }
    ScrollerMode mode() const { return mode_; }     // the current behaviour's mode

    void AddCurScroll(float amount);  // moves the texture and the cross-fade on by `amount`
    void SetLerp(float amount);       // "_lerp"
    void SetIndex(int index);         // texIndex, "_tex1" = tex[index], "_tex2" = the next one

    void Reflect(eng::Reflector& r) override;
    void OnAwake() override;    // finds its parts, starts the material, the menu behaviour
    void OnUpdate() override;   // the current behaviour adds this frame's scroll
    void OnDestroy() override;  // no longer the live backdrop

private:
    void SetTextureProperty(const char* property, int index);
    void ShowNextTexture();  // "_tex2" = tex[tex2Index_] once a cross-fade shows it
    ScrollerMode mode_ = ScrollerMode::VIEW;
    std::vector<std::shared_ptr<const eng::Texture>> textures_;  // tex, each looked up when first shown
    int tex2Index_ = 0;   // the picture the cross-fade fades to
    int tex2Shown_ = -1;  // the one "_tex2" holds (-1: none yet)
};

}  // namespace orbitwing
