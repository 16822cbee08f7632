#pragma once
// Every full-screen view of the game; each view carries its own value in its viewIndex field.
namespace orbitwing {

enum class ViewIndex : int {
    EmptyView = 0,         // blank, between scenes
    HomeView = 1,          // the menu hub
    UpgradeShipView = 2,   // ship hangar
    MapView = 3,           // world map
    ChooseLevelView = 4,   // difficulty, boosters and ship before a level
    IngameView = 5,        // battle HUD
    InventoryView = 6,     // owned items
    SpinView = 7,          // lucky wheel
    WinView = 8,           // battle won
    LoseView = 9,          // battle lost
    DailyRewardView = 10,  // login calendar
    MissionView = 11,      // daily missions and achievements
    TransitionView = 12,   // loading screen
    UpgradeRobotView = 13, // robot hangar
    EndlessView = 14,      // endless mode entry
    BossView = 15,         // boss mode entry (BossMoveView)
    BoxView = 16,          // reward boxes
    SettingView = 17,      // sound, music, language
    ShopView = 18,         // currency packs and packages
};

}  // namespace orbitwing
