#pragma once
// The base of every wave kind: one component on its own scene object that builds, starts, judges and
// tears down one wave of enemies (or a boss). While it runs it drops a pickup from above the view every
// dropTime seconds.
//
// Life cycle, driven by the level mode, one step each and never restarted:
//   created   SettingWave(data, parent); OnFinishSetup()  - the object waits inactive
//   set up    co_await Init()                             - extensions attached, then the kind's Setup
//   spawned   SetupWave()                                 - the enemies enter their spawn motion
//   started   StartWave()                                 - active, isStart: drop timer and kind's work run
//   over      IsOver() turns true (polled by the level mode)
//   destroyed OnOver()                                    - content and wave object destroyed
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "game/wave/W_Ext.h"
#include "game/wave/path/Wave_Data.h"

namespace eng {
class Node;
}

namespace orbitwing {

class EnemyBase;

class Wave : public eng::Behaviour {
public:
    bool isStart = false;                                // started: the drop timer and per-frame work run
    std::map<W_Ext_Type, eng::Ref<W_Ext>> extDic;       // the wave's extensions by kind, filled by Init
    Wave_Data data;                                      // what the wave file says
    eng::Ref<eng::Node> parent;                          // the object the wave hangs under
    static constexpr double wait = 0.02;                 // seconds between two spawn steps
    std::array<int, 3> lootTable{500, 100, 400};         // drop weights out of 1000: upgrade, buff, ship
    float dropTimeCount = 0;                             // seconds since the last drop
    float dropTime = 25;                                 // seconds between drops

    // Builds the wave's content (hidden, parked at their starts) as a routine.
    virtual eng::Routine Setup(const Wave_Data& waveData, eng::Node* waveParent) = 0;
    virtual void SetupWave() = 0;                             // puts the built enemies into motion
    virtual std::vector<EnemyBase*> GetAllEnemies() = 0;      // the wave's enemies now
    virtual void StartWave();                                 // activates the object and sets isStart
    virtual bool IsOver() = 0;                                // the wave has been cleared
    virtual void OnOver() = 0;                                // destroys the content and the wave object

    // Makes the wave of a wave record's template under parent, as the level modes do at level entry:
    // loads "Wave/" + template, adds the behaviour its type selects to a new object, SettingWave and
    // OnFinishSetup. None, with a log line naming the file, for bad data or a kind that has not joined.
    static Wave* Build(std::string_view waveTemplate, eng::Node* waveParent);
    // The same from data already loaded.
    static Wave* Build(const Wave_Data& waveData, eng::Node* waveParent);

    // Keeps the data, names the object after the wave file and hangs it under parent.
    void SettingWave(const Wave_Data& waveData, eng::Node* waveParent);
    // Attaches and registers the extensions, then runs the kind's Setup; the caller awaits it.
    eng::Routine Init();
    void OnFinishSetup();  // the object waits inactive until StartWave
    // One weighted draw of lootTable: an upgrade, buff or ship-change pickup above the view at a random x
    // in the middle half; a draw past the table drops nothing.
    void Drop();

    void OnLateUpdate() override;  // the timed drop, after every frame while started

protected:
    // The enemies of a list whose objects still exist, in its order.
    static std::vector<EnemyBase*> LiveEnemies(const std::vector<eng::Ref<EnemyBase>>& list);

private:
    void AttachExtensions();  // instantiates "Wave_Ext/" + name for each listed kind and registers them
};

}  // namespace orbitwing
