#pragma once
// A script that drives the menus of the headless game one command at a time, each waiting for the
// last to finish: taps by element path or name, switches and dialogs, waits for a view or dialog,
// texts read and checked, values asserted, screenshots. The format is in the README (the UI script).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

namespace eng {
class Node;
}

namespace orbitwing {

class LocalAdverts;

class UiScript {
public:
    struct Command {
        int line = 0;
        std::string op;
        std::vector<std::string> args;  // the words after the command
        std::string rest;               // everything after the first argument, as written
    };
    // What the script acts through.
    struct Hooks {
        std::function<void(eng::Vec2)> press;        // a finger down at a screen point
        std::function<void()> release;               // that finger up
        std::function<bool(const std::string&)> shot;  // asks for a screenshot; false when none can be taken
        std::function<bool()> shotDone;              // the asked-for screenshot is written
        std::function<void(eng::Key, bool)> key;     // a key goes down (true) or up
    };

    // Reads a script; none, with the line and the reason in error, when a line is not a command.
    static std::optional<UiScript> Parse(const std::string& text, std::string& error);

    // Runs the script on the UI under root; call once a frame. True once every command has run.
    bool Step(eng::Node& root, LocalAdverts& adverts, const Hooks& hooks);
    // Figures for the RESULT line: steps, passed, failed, failures, texts.
    void Report(nlohmann::ordered_json& out) const;
    int failed() const { return static_cast<int>(failures_.size()); }

private:
    // Starts the current command; false when it is done at once.
    bool Start(const Command& c, eng::Node& root, LocalAdverts& adverts, const Hooks& hooks);
    // Advances the running command a frame; false when it is done.
    bool Poll(const Command& c, eng::Node& root, const Hooks& hooks);
    void Check(const Command& c, bool ok, const std::string& what);
    // battle, hud, raise, win, lose, gold: what was wrong, "" when it ran.
    static std::string BattleCommand(const Command& c);

    std::vector<Command> commands_;
    size_t next_ = 0;
    bool running_ = false;
    int frame_ = 0;             // frames the running command has run
    int64_t deadlineMs_ = 0;    // game time (unscaled ms) a wait ends or times out at
    int passed_ = 0;       // checks that held
    std::vector<std::string> failures_;
    nlohmann::ordered_json texts_ = nlohmann::ordered_json::object();
};

}  // namespace orbitwing
