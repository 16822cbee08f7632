#pragma once
// The decorative objects of the battle backdrop: planets and stations that drift down behind the fight.
// While on, every whole unit of battle scroll (amountPerSpawn) brings one in at the top at a random x,
// twice or three times its native size, flipped half of the time (drawn from a
// stream of its own, so the backdrop never changes a battle); blurred sprites are drawn white,
// sharp ones in fadeColor so they sit back in the haze. Five items in a pool, recycled in turn.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Rng.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UiRect.h"
#include "game/core/TK_Local_Pool.h"
#include "game/map/BGScroller_Item.h"

namespace orbitwing {

class BGScroller_ItemManager : public eng::Behaviour {
public:
    static constexpr int kPoolSize = 5;              // items alive at most
    static constexpr float kScrollFactor = 90000;    // an item's canvas units per scroll unit and second

    eng::Ref<eng::UiRect> canvasRectTrans;           // the canvas's rectangle: spawn height and width
    eng::Color fadeColor{0.55f, 0.62f, 0.75f, 0.6f}; // colour of the sharp sprites
    std::string itemTemplate = "Map/BGScroller_Item";  // the template of one item
    std::vector<std::string> bigObjSpriteBlur;       // far, blurred sprites
    std::vector<std::string> bigObjSprite;           // nearer, sharp sprites
    float amountPerSpawn = 1;                        // scroll between two spawns

    // Fills the pool and listens to the scroller's battle scroll.
    void Setup(eng::Event<float>& onScrollAmount);
    // The scroll added this frame by the battle behaviour.
    void OnScroll(float amount);

    float curAmount = 0;  // scroll since the last spawn
    float top = 0;        // spawn height: the canvas height
    float horizontal = 0; // spawn half-width: half the canvas width
    // The pool of items, in rotation.
    const TK_Local_Pool<BGScroller_Item>& bigObj() const { return bigObj_; }

    void Reflect(eng::Reflector& r) override;
    void OnDestroy() override;  // stops listening

private:
    void SpawnOne();
    TK_Local_Pool<BGScroller_Item> bigObj_;
    eng::Event<float>* source_ = nullptr;
    eng::Rng rnd_{0xDEC0};  // cosmetic: its own stream, so the backdrop never changes a battle
    eng::Subscription subscription_;
};

}  // namespace orbitwing
