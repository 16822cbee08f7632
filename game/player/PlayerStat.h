#pragma once
// The battle's lives, score and picked-up coins; every change of lives, score or coins is announced
// (GameGlobalEvent) so the HUD follows it. A plain record owned by the player controller.
namespace orbitwing {

class PlayerStat {
public:
    int life = 0;      // lives left
    int usedLife = 0;  // revives used in this battle
    int score = 0;     // battle score
    int bonus = 0;     // coins picked up in this battle

    int Life() const { return life; }
    void SetLife(int value);   // raises GameGlobalEvent::onCurLifeChange
    int Score() const { return score; }
    void SetScore(int value);  // raises GameGlobalEvent::onCurScoreChange
    int Bonus() const { return bonus; }
    void SetBonus(int value);  // raises GameGlobalEvent::onCurBonusChange
    int UsedLife() const { return usedLife; }
    void SetUsedLife(int value) { usedLife = value; }  // raises nothing

    // One life, no score, no coins (each announced), no revives used.
    void Reset();
};

}  // namespace orbitwing
