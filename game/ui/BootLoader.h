#pragma once
// Starts the game, on the one object of the "Boot" scene, which it keeps for the whole run with the
// process-wide managers on it and under it. In order, one step after another over several frames: the
// frame rate, the tables (one per frame), the player's data, then missions, views, dialogs, the menu
// scene's keeper, sound and the remove-adverts flag, and last the first scene: the battle in tutorial
// mode for a player who has not finished the tutorial, the menu otherwise.
//
// A table that does not load stops the start on the error screen, which says which one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace orbitwing {

class BootLoader : public eng::Behaviour {
public:
    // One step of the start and the frame it ran in (kept to show the order the game started in).
    struct BootStep {
        std::string name;
        uint64_t frame = 0;
    };

    std::string uiCanvas = "ui/UICanvas";     // template of the UI canvas with every view and dialog
    std::string backdrop = "Map/BGScroller";  // template of the scrolling backdrop behind every screen
    // The first scene is the battle of GameGlobalParam's level in normal mode, whatever the tutorial
    // step (the desktop's --level; the lifecycle scenario).
    bool startInLevel = false;

    // Missions, views, dialogs, the menu keeper, sound and the remove-adverts flag, in that order, then
    // callBack. False (on the error screen) when the UI canvas cannot be built.
    bool OtherSetup(const std::function<void()>& callBack);

    const std::vector<BootStep>& steps() const { return steps_; }  // the steps done so far, in order
    bool failed() const { return failed_; }   // the start stopped on the error screen
    bool finished() const { return finished_; }  // the first scene has been asked for

    void Reflect(eng::Reflector& r) override;  // uiCanvas, backdrop
    // Frame rate 60; keeps its object and the backdrop for the whole run; puts the managers on it.
    void OnCreate() override;
    void OnStart() override;  // starts the boot routine

private:
    eng::Routine Boot();
    void Step(const char* name);
    void Stop(const std::string& title, const std::string& message);
    void StartFirstScence();
    // A battle scene with no battle in it yet shows the battle's backdrop (logged once).
    void OnScenceLoaded(const std::string& name);

    std::vector<BootStep> steps_;
    bool failed_ = false;
    bool finished_ = false;
    bool tablesDone_ = false;
    bool dataDone_ = false;
    bool standInLogged_ = false;
};

}  // namespace orbitwing
