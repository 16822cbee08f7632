/*
 * Runs a text script of commands against the game's views, dialogs and battle HUD, and tallies
 * what its checks find. Parse turns the text into commands and rejects the whole script at the
 * first bad line. Step is then called again and again: it hands each command to Start once and, if
 * the command needs more frames, to Poll on later calls until that reports it finished. The
 * position, the running flag, the frame count and the deadline carry a command from one call to
 * the next. Failed checks are collected for Report and don't stop the script.
 */
#include "app/scenarios/UiScript.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "app/scenarios/LocalAdverts.h"
#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameUltis.h"
#include "game/data/DataAPIController.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameGlobalParam.h"
#include "game/ui/ConfirmDialogUltis.h"
#include "game/ui/IngameViewParam.h"
#include "game/ui/LoseViewParam.h"
#include "game/ui/WinViewParam.h"
#include "game/ui/DialogManager.h"
#include "game/ui/NotifyParam.h"
#include "game/ui/ProcessingParam.h"
#include "game/ui/RewardDialogParam.h"
#include "game/ui/UiLocator.h"
#include "game/ui/UiText.h"
#include "game/ui/ViewIndexNames.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

namespace {

const std::map<std::string, ViewIndex>& Views() { return ViewIndexNames::All(); }

// Script words are matched against these names exactly, including case. A dialog missing from the
// table can't be opened or waited for, and ValueOf leaves it out of its list.
const std::map<std::string, DialogIndex>& Dialogs() {
    static const std::map<std::string, DialogIndex> m = {
        {"CHOOSE_SHIP", DialogIndex::CHOOSE_SHIP}, {"BUY_BOOSTER", DialogIndex::BUY_BOOSTER}, {"REVIVE", DialogIndex::REVIVE},
        {"DAILY_REWARD_X2", DialogIndex::DAILY_REWARD_X2}, {"REWARD", DialogIndex::REWARD}, {"PAUSE", DialogIndex::PAUSE},
        {"EFFECT", DialogIndex::EFFECT}, {"CONFIRM", DialogIndex::CONFIRM}, {"UNLOCK", DialogIndex::UNLOCK},
        {"BOX_INFORMATION", DialogIndex::BOX_INFORMATION}, {"NOTIFY", DialogIndex::NOTIFY}, {"PROCESSING", DialogIndex::PROCESSING}};
    return m;
}

std::string NameOf(ViewIndex v) {
    // A reverse lookup by walking the table; if two names shared an index, the alphabetically
    // first would be returned.
    for (const auto& [name, index] : Views())
        if (index == v) return name;
    return "?";
}

// The commands and how many words each needs at least.
const std::map<std::string, size_t>& Arity() {
    // These are minimums; further words are optional and read by the command itself, such as the
    // seconds of wait-view. Parse enforces them, and BattleCommand and Poll rely on that when they
    // read the first argument unchecked. "processing" is the one command without arguments, so it
    // must never get to either of them.
    static const std::map<std::string, size_t> m = {
        {"view", 1}, {"open", 1}, {"close", 1}, {"ask", 1}, {"notify", 1}, {"notify-text", 1}, {"processing", 0}, {"reward", 1},
        {"offer", 1}, {"tap", 1}, {"wait", 1}, {"wait-view", 1}, {"wait-dialog", 1}, {"wait-closed", 1}, {"read", 1},
        {"expect-text", 1}, {"expect", 2}, {"lang", 1}, {"ads", 1}, {"shot", 1}, {"battle", 3}, {"hud", 2}, {"raise", 2},
        {"win", 3}, {"lose", 3}, {"gold", 1}, {"key", 1}, {"prop", 3}};
    return m;
}

// A value of the game by name, as text: gold, crystal, lang, sound, music, removeAds, tutorial, view, dialogs.
std::optional<std::string> ValueOf(const std::string& key) {
    DataAPIController& api = DataAPIController::ins();
    auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    if (key == "gold") return UiText::Int(api.GetGold());
    if (key == "crystal") return UiText::Int(api.GetCrystal());
    if (key == "lang") return UiText::Int(static_cast<int>(api.GetLang()));
    if (key == "sound") return b(api.IsSoundOn());
    if (key == "music") return b(api.IsMusicOn());
    if (key == "removeAds") return b(api.IsRemoveAds());
    if (key == "tutorial") return UiText::Int(api.GetTutorialStep());
    // The value is compared as text with one decimal, so a script has to expect 1.0 and not 1.
    if (key == "timeScale") return eng::text::FormatFixed(eng::Time::timeScale(), 1);
    if (key == "moveTo") return UiText::Int(static_cast<int>(GameGlobalParam::moveTo));
    if (key == "levelGoTo") return UiText::Int(GameGlobalParam::LEVEL_GO_TO);
    if (key == "view") {
        BaseView* v = ViewManager::ins().GetCurrentView();
        return v ? NameOf(v->viewIndex) : std::string("none");
    }
    if (key == "dialogs") {
        // Names are joined by commas without spaces, in the order showedDialog holds them, for
        // example PAUSE,CONFIRM. The expect command compares against a single word, so a space
        // would break the match.
        std::string list;
        for (DialogIndex d : DialogManager::ins().showedDialog)
            for (const auto& [name, index] : Dialogs())
                if (index == d) list += (list.empty() ? "" : ",") + name;
        return list.empty() ? std::string("none") : list;
    }
    // No value at all means the key is unknown, which Start turns into a failed check.
    return std::nullopt;
}

// Game time in whole milliseconds, unscaled (waits also run while the game is paused).
int64_t NowMs() { return static_cast<int64_t>(eng::Time::unscaledTime() * 1000 + 0.5); }

// The fallback covers both a missing word and one that is not a number.
double Seconds(const std::vector<std::string>& args, size_t i, double fallback) {
    if (i >= args.size()) return fallback;
    return eng::text::ParseDouble(args[i]).value_or(fallback);
}

// A missing word and one that doesn't parse both come back empty, so callers need a single test
// for both.
std::optional<int> Int(const std::vector<std::string>& args, size_t i) {
    return i < args.size() ? eng::text::ParseInt(args[i]) : std::nullopt;
}

// Looks through all the words, so flags may stand in any order: "hud 5 0 rocket shield" sets both.
bool Has(const std::vector<std::string>& args, const std::string& word) {
    return std::find(args.begin(), args.end(), word) != args.end();
}

}  // namespace

// The battle's side of the HUD and the results: the battle's parameters, the HUD's events, the result
// views with their arguments, the player's gold. Returns what was wrong, "" when it ran.
std::string UiScript::BattleCommand(const Command& c) {
    const std::string& a = c.args[0];
    if (c.op == "battle") {
        static const std::map<std::string, Level_Mode> modes = {
            {"NORMAL", Level_Mode::NORMAL}, {"ENDLESS", Level_Mode::ENDLESS}, {"BOSS", Level_Mode::BOSS}, {"TUTORIAL", Level_Mode::TUTORIAL}};
        auto mode = modes.find(a);
        std::optional<int> level = Int(c.args, 1), difficulty = Int(c.args, 2);
        // Everything is validated before the first global is written, so a bad line leaves the
        // battle's parameters as they were. The range check also comes before the cast to the
        // enum.
        if (mode == modes.end() || !level || !difficulty || *difficulty < 1 || *difficulty > 3)
            return "battle takes NORMAL|ENDLESS|BOSS|TUTORIAL LEVEL DIFFICULTY(1..3)";
        GameGlobalParam::LEVEL_MODE = mode->second;
        GameGlobalParam::SetLEVEL_ID(*level);
        // The level goes into both ids whatever the mode is, so the script needs no separate
        // command for boss battles.
        GameGlobalParam::BOSS_MODE_ID = *level;
        GameGlobalParam::DIFFICULTY = static_cast<GameDifficulty>(*difficulty);
    } else if (c.op == "hud") {
        std::optional<int> level = Int(c.args, 0), mode = Int(c.args, 1);
        if (!level || !mode) return "hud takes LEVEL GAMEMODE [shield] [rocket]";
        auto p = std::make_shared<IngameViewParam>();
        p->level = *level;
        p->gameMode = *mode;
        p->isShield = Has(c.args, "shield");
        p->isRocket = Has(c.args, "rocket");
        ViewManager::ins().SwitchView(ViewIndex::IngameView, p);
    } else if (c.op == "raise") {
        std::optional<int> n = Int(c.args, 1);
        // The number is checked before the event's name, so a line with both wrong gets this
        // message.
        if (!n) return "raise takes life|score|bonus|upgrade N, or wave W MAX [boss]";
        if (a == "life") GameGlobalEvent::onCurLifeChange(*n);
        else if (a == "score") GameGlobalEvent::onCurScoreChange(*n);
        else if (a == "bonus") GameGlobalEvent::onCurBonusChange(*n);
        else if (a == "upgrade") GameGlobalEvent::onCurUpgradeChange(*n, Has(c.args, "max"));
        else if (a == "wave") {
            std::optional<int> maxWave = Int(c.args, 2);
            if (!maxWave) return "raise wave takes W MAX [boss]";
            // The level is taken from the globals and not from the line, so a "battle" command has
            // to come first if the wave should carry a certain level.
            GameGlobalEvent::onStartWave(StartWaveParam{GameGlobalParam::LEVEL_ID(), *n, *maxWave, Has(c.args, "boss")});
        } else {
            return "nothing to raise is called " + a;
        }
    } else if (c.op == "win" || c.op == "lose") {
        std::optional<int> ship = Int(c.args, 0), score = Int(c.args, 1), gold = Int(c.args, 2);
        if (!ship || !score || !gold) return c.op + " takes SHIP SCORE GOLD";
        if (c.op == "win") {
            auto p = std::make_shared<WinViewParam>();
            p->curShip = *ship, p->curScore = *score, p->curGold = *gold;
            ViewManager::ins().SwitchView(ViewIndex::WinView, p);
        } else {
            auto p = std::make_shared<LoseViewParam>();
            p->curShip = *ship, p->curScore = *score, p->curGold = *gold;
            ViewManager::ins().SwitchView(ViewIndex::LoseView, p);
        }
    } else if (c.op == "gold") {
        std::optional<int> gold = Int(c.args, 0);
        if (!gold) return "gold takes the amount the player holds";
        // UpdateGold is given the difference, not the new total: with 120 held, "gold 500" passes
        // 380 and "gold 50" passes -70.
        DataAPIController::ins().UpdateGold(*gold - DataAPIController::ins().GetGold());
    }
    return {};
}

std::optional<UiScript> UiScript::Parse(const std::string& text, std::string& error) {
    UiScript script;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages give the line's place in
        // the script as written.
        ++line;
        // A '#' cuts the line off wherever it stands, so text arguments can't contain one. Without
        // it, find returns npos and substr takes the whole line.
        std::string s = eng::text::Trim(raw.substr(0, raw.find('#')));
        if (s.empty()) continue;
        Command c;
        c.line = line;
        std::istringstream words(s);
        words >> c.op;
        for (std::string w; words >> w;) c.args.push_back(w);
        // Keeps everything after the first argument as one piece with its inner spaces, which the
        // word list loses. For "expect-text Title Well  done" rest is "Well  done"; with a single
        // argument it is empty.
        if (size_t first = s.find(' '); first != std::string::npos) {
            std::string after = eng::text::Trim(s.substr(first));
            size_t second = after.find(' ');
            c.rest = second == std::string::npos ? std::string() : eng::text::Trim(after.substr(second));
        }
        auto arity = Arity().find(c.op);
        if (arity == Arity().end()) {
            error = "line " + std::to_string(line) + ": unknown command " + c.op;
            return std::nullopt;
        }
        if (c.args.size() < arity->second) {
            error = "line " + std::to_string(line) + ": " + c.op + " needs " + std::to_string(arity->second) + " argument(s)";
            return std::nullopt;
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

// Only a check that passes is counted here, so commands that merely act, such as "view", add
// nothing to passed_ unless they fail and add a message.
void UiScript::Check(const Command& c, bool ok, const std::string& what) {
    if (ok) ++passed_;
    else failures_.push_back("line " + std::to_string(c.line) + " (" + c.op + "): " + what);
}

// Returns true once the script is through and false while a command is still running. Commands
// that finish at once are run one after another in the same call.
bool UiScript::Step(eng::Node& root, LocalAdverts& adverts, const Hooks& hooks) {
    while (next_ < commands_.size()) {
        const Command& c = commands_[next_];
        if (!running_) {
            frame_ = 0;
            running_ = Start(c, root, adverts, hooks);
            // next_ is not advanced here, so the next call finds the same command and polls it.
            // The first poll sees frame_ at 1.
            if (running_) return false;
        } else {
            ++frame_;
            running_ = Poll(c, root, hooks);
            if (running_) return false;
        }
        ++next_;
    }
    return true;
}

// True means the command needs more frames and goes to Poll; false means it is over, whether it
// worked or not. Failures are recorded through Check on the way.
bool UiScript::Start(const Command& c, eng::Node& root, LocalAdverts& adverts, const Hooks& hooks) {
    const std::string& a = c.args.empty() ? std::string() : c.args[0];
    DialogManager& dialogs = DialogManager::ins();
    // Records the failure itself, so the caller only has to leave. The output is set only when the
    // name was found.
    auto dialogIndex = [&](const std::string& name, DialogIndex& out) {
        auto it = Dialogs().find(name);
        if (it == Dialogs().end()) {
            Check(c, false, "no dialog is called " + name);
            return false;
        }
        out = it->second;
        return true;
    };
    // Rounds to whole milliseconds as NowMs does, so the two can be compared as integers.
    auto waitUntil = [&](double seconds) { deadlineMs_ = NowMs() + static_cast<int64_t>(seconds * 1000 + 0.5); };
    if (c.op == "view") {
        auto it = Views().find(a);
        if (it == Views().end()) Check(c, false, "no view is called " + a);
        else ViewManager::ins().SwitchView(it->second);
    } else if (c.op == "open" || c.op == "close") {
        DialogIndex d;
        if (!dialogIndex(a, d)) return false;
        if (c.op == "open") dialogs.ShowDialog(d);
        else dialogs.HideDialog(d);
    } else if (c.op == "ask") {
        if (a == "AdsGold") ConfirmDialogUltis::AdsGold();
        else if (a == "AdsCrystal") ConfirmDialogUltis::AdsCrystal();
        else if (a == "Rate") ConfirmDialogUltis::RateDialog();
        else if (a == "Skip") ConfirmDialogUltis::SkipDialog(nullptr, nullptr);
        else Check(c, false, "no question is called " + a);
    } else if (c.op == "notify" || c.op == "notify-text") {
        auto p = std::make_shared<NotifyParam>();
        // "notify" passes its first word as a text key, while "notify-text" shows literal text.
        // The latter joins the line again, since its first word was split off as an argument:
        // "Not" and "enough gold" become "Not enough gold".
        p->isUseKey = c.op == "notify";
        (p->isUseKey ? p->textKey : p->text) = p->isUseKey ? a : eng::text::Trim(a + " " + c.rest);
        dialogs.ShowDialog(DialogIndex::NOTIFY, p);
    } else if (c.op == "processing") {
        dialogs.ShowDialog(DialogIndex::PROCESSING, std::make_shared<ProcessingParam>());
    } else if (c.op == "reward") {
        auto p = std::make_shared<RewardDialogParam>();
        for (const std::string& triple : c.args) {
            std::vector<std::string> parts = eng::text::Split(triple, ':');
            // Each argument holds up to three numbers split by colons. Parts that are missing or
            // not numbers become 0, so "1:5" is read as 1, 5, 0.
            auto n = [&](size_t i) { return i < parts.size() ? eng::text::ParseInt(parts[i]).value_or(0) : 0; };
            p->rewardParams.push_back({static_cast<RewardType>(n(0)), n(1), n(2)});
        }
        dialogs.ShowDialog(DialogIndex::REWARD, p);
    } else if (c.op == "offer") {
        const int id = c.args.size() > 1 ? eng::text::ParseInt(c.args[1]).value_or(0) : 0;
        if (a == "gold") GameUltis::ProcessIAPGold(id);
        else if (a == "crystal") GameUltis::ProcessIAPCrystal(id);
        else if (a == "package") GameUltis::ProcessIAPPackage(id);
        else if (a == "noads") GameUltis::ProcessNoAds();
        else Check(c, false, "no offer kind " + a);
    } else if (c.op == "tap") {
        eng::Node* n = UiLocator::Find(root, a);
        eng::Vec2 at;
        // The press needs a point on screen, so all three conditions must hold; the last also
        // fills in the point. The press goes out now and the release follows from Poll.
        if (!n || !UiLocator::IsVisible(*n) || !UiLocator::ScreenCentre(*n, at)) {
            Check(c, false, "nothing visible is called " + a);
            return false;
        }
        hooks.press(at);
        return true;
    } else if (c.op == "wait") {
        waitUntil(Seconds(c.args, 0, 0));
        return true;
    } else if (c.op == "wait-view" || c.op == "wait-dialog" || c.op == "wait-closed") {
        waitUntil(Seconds(c.args, 1, 10));
        // Checked at once, so a condition that already holds costs no frame. The limit is 10
        // seconds if the line gives none.
        return Poll(c, root, hooks);
    } else if (c.op == "read" || c.op == "expect-text") {
        eng::Node* n = UiLocator::Find(root, a);
        eng::Text* t = n ? n->GetComponent<eng::Text>() : nullptr;
        if (!t) Check(c, false, "no text is called " + a);
        else if (c.op == "read") texts_[a] = t->text;
        else Check(c, t->text == c.rest, a + " reads \"" + t->text + "\", not \"" + c.rest + "\"");
    } else if (c.op == "expect") {
        std::optional<std::string> v = ValueOf(a);
        if (!v) Check(c, false, "no value is called " + a);
        else Check(c, *v == c.args[1], a + " is " + *v + ", not " + c.args[1]);
    } else if (c.op == "lang") {
        DataAPIController::ins().SetLang(a == "VI" ? SupportLang::VI : SupportLang::EN);
    } else if (c.op == "ads") {
        // The two flags are independent: ready and none set one, earn and fail the other, so a
        // script may need two lines to set up an advert.
        if (a == "ready" || a == "none") adverts.ready = a == "ready";
        else if (a == "earn" || a == "fail") adverts.earn = a == "earn";
        else Check(c, false, "ads takes ready, none, earn or fail");
    } else if (c.op == "shot") {
        // The hook's answer decides whether the command stays running; if it does, Poll waits for
        // shotDone.
        return hooks.shot(a);
    } else if (c.op == "prop") {
        std::optional<double> x = eng::text::ParseDouble(c.args[1]), y = eng::text::ParseDouble(c.args[2]);
        if (!x || !y) {
            Check(c, false, "prop takes SPRITE X Y [ANGLE]");
            return false;
        }
        auto& sprite = eng::Node::Create("Prop " + a).AddComponent<eng::SpriteRenderer>();
        sprite.SetSprite(a);
        sprite.transform().SetPosition({static_cast<float>(*x), static_cast<float>(*y), 0});
        // The angle is optional, and a word that is not a number counts as 0.
        if (c.args.size() > 3) sprite.transform().SetRotationZ(static_cast<float>(Seconds(c.args, 3, 0)));
    } else if (c.op == "battle" || c.op == "hud" || c.op == "raise" || c.op == "win" || c.op == "lose" || c.op == "gold") {
        std::string error = BattleCommand(c);
        if (!error.empty()) Check(c, false, error);
    } else if (c.op == "key") {
        std::optional<eng::Key> key = eng::KeyFromName(a);
        // Poll later dereferences the same lookup and calls the same hook without a test, so both
        // must be known to exist before the command is left running.
        if (!key || !hooks.key) {
            Check(c, false, "no key is called " + a);
            return false;
        }
        hooks.key(*key, true);
        return true;
    }
    return false;
}

// Returns true while the command must go on. It is reached from Step on later frames and, for the
// dialog and view waits, directly from Start.
bool UiScript::Poll(const Command& c, eng::Node&, const Hooks& hooks) {
    const int64_t nowMs = NowMs();
    const std::string& a = c.args[0];
    if (c.op == "tap") {
        // Press, release and one more frame: Start pressed, the first poll releases and the second
        // ends the command, so the release has had a frame to take effect before the next command.
        // Keys below follow the same steps.
        if (frame_ == 1) hooks.release();
        return frame_ < 2;
    }
    if (c.op == "key") {
        if (frame_ == 1) hooks.key(*eng::KeyFromName(a), false);
        return frame_ < 2;
    }
    if (c.op == "wait") return nowMs < deadlineMs_;
    if (c.op == "shot") return !hooks.shotDone();
    bool done = false;
    if (c.op == "wait-view") {
        ViewManager& vm = ViewManager::ins();
        BaseView* v = vm.GetCurrentView();
        // The view must be current and the switch over, so the commands that follow don't act
        // during the transition.
        done = v && NameOf(v->viewIndex) == a && !vm.IsSwitching();
    } else {
        auto it = Dialogs().find(a);
        if (it == Dialogs().end()) {
            Check(c, false, "no dialog is called " + a);
            return false;
        }
        BaseDialog* d = DialogManager::ins().GetDialog(it->second);
        const bool showing = DialogManager::ins().IsShowing(it->second);
        const bool animating = d && d->dialogAnimation && d->dialogAnimation->IsAnimating();
        // An opened dialog counts once its animation has ended. A closed one must no longer be
        // showing and its node must be inactive; while GetDialog returns null, the wait goes on.
        done = c.op == "wait-dialog" ? showing && !animating : !showing && d && !d->node().activeSelf();
    }
    // Tested before the deadline, so a condition met on the very last frame still passes.
    if (done) {
        Check(c, true, "");
        return false;
    }
    if (nowMs >= deadlineMs_) {
        // Reads the limit with the same index and fallback as Start, so the message names the time
        // that was really allowed.
        Check(c, false, "still waiting for " + a + " after " + eng::text::FormatFixed(Seconds(c.args, 1, 10), 1) + " s");
        return false;
    }
    return true;
}

void UiScript::Report(nlohmann::ordered_json& out) const {
    // next_ counts the commands that are over, so a script cut off midway shows how far it came.
    out["steps"] = next_;
    out["passed"] = passed_;
    out["failed"] = failed();
    out["failures"] = failures_;
    out["texts"] = texts_;
}

}  // namespace orbitwing
