/*
 * Turns script text into a list of timed steps and replays them into a ScriptedInput frame by
 * frame. Parse checks each line against a table of actions and stops at the first bad one, so a
 * script is returned whole or not at all. FeedUntil then walks the list with a cursor that only
 * moves forward, relying on the time order Parse enforced; a script therefore plays once.
 */
#include "engine/backend/headless/InputScript.h"

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/base/Text.h"
#include "engine/input/Key.h"

namespace eng {
namespace {

// Summing 0.1 ten times gives 0.9999999999999999, so without this slack an action at 1.0 would
// slip to the following frame.
constexpr double kTimeTolerance = 1e-9;  // seconds: frame starts are sums of frame times

// The fields are views into line, so they are valid only while the script text is. Runs of
// separators yield no empty fields, and '\r' counts as one so that Windows line endings parse.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

struct ActionSyntax {
    std::string_view name;
    InputScript::Step::Kind kind;
    bool finger;    // takes a finger id
    bool position;  // takes x y
    bool key;       // takes a key name
};

// These flags drive both the expected field count and the usage message. A new row also needs a
// case in FeedUntil's switch and its name in the unknown-action message, which spells out the list
// by hand.
constexpr ActionSyntax kActions[] = {
    {"down", InputScript::Step::Kind::TouchBegin, true, true, false},
    {"move", InputScript::Step::Kind::TouchMove, true, true, false},
    {"up", InputScript::Step::Kind::TouchEnd, true, false, false},
    {"mouse-down", InputScript::Step::Kind::MouseDown, false, true, false},
    {"mouse-move", InputScript::Step::Kind::MouseMove, false, true, false},
    {"mouse-up", InputScript::Step::Kind::MouseUp, false, false, false},
    {"key-down", InputScript::Step::Kind::KeyDown, false, false, true},
    {"key-up", InputScript::Step::Kind::KeyUp, false, false, true},
    {"stick", InputScript::Step::Kind::Stick, false, true, false},
};

std::string Usage(const ActionSyntax& a) {
    std::string u = std::string(a.name);
    if (a.finger) u += " FINGER";
    if (a.position) u += " X Y";
    if (a.key) u += " KEY";
    return u;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    int lineNo = 0;
    double last = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // A last line without a newline leaves the text empty here, which ends the loop after that
        // line is handled.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        // The comment is cut before splitting, so a line holding only a comment has no fields and
        // is skipped, yet still counts in lineNo.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> f = Fields(line);
        if (f.empty()) continue;
        // Returns nullopt so that a caller can set error and leave Parse in one statement.
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return std::nullopt;
        };
        auto at = text::ParseDouble(f[0]);
        if (!at || *at < 0) return fail("expected a time in seconds first, got \"" + std::string(f[0]) + "\"");
        // Equal times are allowed and keep their file order.
        if (*at + kTimeTolerance < last)
            return fail("time " + std::string(f[0]) + " comes before the previous line's; keep lines in time order");
        if (f.size() < 2) return fail("expected an action after the time");
        const ActionSyntax* syntax = nullptr;
        for (const ActionSyntax& a : kActions)
            if (a.name == f[1]) syntax = &a;
        if (syntax == nullptr)
            return fail("unknown action \"" + std::string(f[1]) + "\" (down, move, up, mouse-down, mouse-move, mouse-up, key-down, key-up, stick)");
        // Time and action make two fields: "0.50 down 0 540 400" needs 2 + 1 + 2 = 5. An exact
        // match also rejects extra fields, and makes the indexing of f below stay in range.
        size_t want = 2 + (syntax->finger ? 1 : 0) + (syntax->position ? 2 : 0) + (syntax->key ? 1 : 0);
        if (f.size() != want) return fail("expected " + Usage(*syntax));
        Step s;
        s.at = *at;
        s.kind = syntax->kind;
        s.line = lineNo;
        // Index of the next argument: a finger id moves it on, so X is field 3 for "down" but
        // field 2 for "mouse-down".
        size_t k = 2;
        if (syntax->finger) {
            auto id = text::ParseInt64(f[k++]);
            // k has already moved past the id, hence k - 1 in the message.
            if (!id) return fail("the finger id must be a whole number, got \"" + std::string(f[k - 1]) + "\"");
            s.fingerId = *id;
        }
        if (syntax->position) {
            auto x = text::ParseFloat(f[k]);
            auto y = text::ParseFloat(f[k + 1]);
            if (!x || !y) return fail("expected pixel coordinates X Y, got \"" + std::string(f[k]) + " " + std::string(f[k + 1]) + "\"");
            s.position = {*x, *y};
        }
        if (syntax->key) {
            std::optional<Key> key = KeyFromName(f[k]);
            if (!key) return fail("unknown key \"" + std::string(f[k]) + "\" (left, right, up, down, a, d, w, s, escape)");
            s.key = *key;
        }
        last = *at;
        script.steps_.push_back(s);
    }
    return script;
}

int InputScript::FeedUntil(double frameStart, ScriptedInput& input) {
    int fed = 0;
    // Stops at the first step not yet due. Several steps can fall in one frame: with frames 0.1 s
    // apart, actions at 0.42 and 0.48 both go out at 0.5, in file order.
    while (next_ < steps_.size() && steps_[next_].at <= frameStart + kTimeTolerance) {
        // The cursor moves on before the step is applied, so a later call cannot feed it again.
        const Step& s = steps_[next_++];
        switch (s.kind) {
            case Step::Kind::TouchBegin: input.TouchBegin(s.fingerId, s.position); break;
            case Step::Kind::TouchMove: input.TouchMove(s.fingerId, s.position); break;
            case Step::Kind::TouchEnd: input.TouchEnd(s.fingerId); break;
            case Step::Kind::MouseDown: input.MouseDown(s.position); break;
            case Step::Kind::MouseMove: input.MouseMove(s.position); break;
            case Step::Kind::MouseUp: input.MouseUp(); break;
            case Step::Kind::KeyDown: input.KeyDown(s.key); break;
            case Step::Kind::KeyUp: input.KeyUp(s.key); break;
            case Step::Kind::Stick: input.Stick(s.position); break;
        }
        ++fed;
    }
    return fed;
}

}  // namespace eng
