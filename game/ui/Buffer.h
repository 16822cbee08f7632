#pragma once
// The menu scene's keeper: the player-side objects that live on across battles sit under its object,
// and every arrival in the menu scene puts them back to their start, clears the next battle's choices,
// saves pending progress and opens the first menu view. Lives on the boot object, kept across loads.
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "game/core/IResetable.h"
#include "game/core/MoveTo.h"
#include "game/core/SingletonMono.h"
#include "game/ui/ViewIndex.h"

namespace orbitwing {

class Buffer : public SingletonMono<Buffer> {
public:
    // Templates built under it at Setup, before the resettable parts are gathered: the player and its
    // pools, which live on across battles.
    std::vector<std::string> parts;
    std::vector<IResetable*> resetables;    // every resettable component below it, each once, in order
    ViewIndex firstView = ViewIndex::EmptyView;  // what the last menu entry chose to open

    // Once, at boot: follows every completed scene switch, moveTo back to HOME, builds the parts,
    // gathers the resettable components and activates its object.
    void Setup();
    // Back to the start of a run: the backdrop takes the main camera, every resettable part resets in
    // order, the start ship is 1 again, no booster is chosen, pending progress is saved.
    void ResetAll();
    // Whether the world map has a feature to unlock (the player's stars, level and unlocks).
    bool CheckUnlock();

    // A feature is ready to unlock: HARD past 10 stars, then NIGHTMARE past 30; boss mode past level 4,
    // then endless past level 7 (each only while still locked).
    static bool CheckUnlock(int stars, int level, bool hardUnlocked, bool nightmareUnlocked, bool bossUnlocked,
                            bool endlessUnlocked);
    // The first view of a menu entry: the login calendar while today's reward is unclaimed, else the map
    // when something is ready to unlock, else the view moveTo names (home for anything else).
    static ViewIndex ChooseFirstView(bool isTodayRewarded, bool unlockReady, MoveTo moveTo);

    void Reflect(eng::Reflector& r) override;  // parts

private:
    // A scene switch is over: the menu entry for "Buffer"; any other scene sends moveTo back to HOME.
    void OnScenceLoaded(const std::string& name);

    std::vector<eng::Ref<eng::Component>> owners_;  // the component behind each resetable entry
    bool setUp_ = false;
};

}  // namespace orbitwing
