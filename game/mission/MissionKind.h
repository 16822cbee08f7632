#pragma once
// The kinds of mission event; each kind reaches only the missions that count it.
namespace orbitwing {

enum class MissionKind : int {
    UseBooster,           // a booster applied to a battle
    PlayTime,             // a second of play
    OpenBox,              // a box opened
    KillEnemy,            // an enemy killed
    KillBoss,             // a boss killed
    UpgradeFighter,       // a ship level bought
    PassWaveNormalMode,   // a normal-mode wave cleared
    WinNormalMode,        // a normal level won
    PassWaveEndlessMode,  // an endless wave cleared
    BossMode,             // a boss-mode battle won
    LoseEndless,          // an endless run over
    Ads,                  // a rewarded advert watched
    SpinWheel,            // the wheel spun
};

}  // namespace orbitwing
