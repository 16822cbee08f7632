#pragma once
// The player's gold and crystals at the top of the menus. The counters follow every change of the
// player data, open or not; Show refreshes them and shows the "+" buttons only while a rewarded advert
// is ready; the bar slides between its shown and hidden positions at `speed` units a second.
#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/UiRect.h"
#include "game/core/SingletonMono.h"
#include "game/ui/ResourceBar.h"

namespace orbitwing {

class ResourceTopBar : public SingletonMono<ResourceTopBar> {
public:
    eng::Ref<eng::UiRect> rect;          // the bar, on its own node
    eng::Ref<ResourceBar> goldBar;       // gold
    eng::Ref<ResourceBar> crystalBar;    // crystals
    bool isOpen = false;                 // the bar should be on screen
    eng::Vec2 topPos{};                  // hidden (anchored position)
    eng::Vec2 downPos{};                 // shown: the authored position
    float speed = 500;                   // anchored units a second

    // Opens the bar, refreshing counters and "+" buttons; nothing when it is open already.
    void Show();
    // Closes the bar.
    void Hide();

    void Reflect(eng::Reflector& r) override;  // goldBar, crystalBar, speed
    void OnUpdate() override;                  // slides toward its target

protected:
    void OnAwake() override;  // listeners, "+" handlers, starts hidden at y 300
};

}  // namespace orbitwing
