// The orders in which views switch and dialogs open and close: one table of scripted steps, each with
// the hooks it must run, in order, and the state it must end in.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewAnim_Animation.h"
#include "game/ui/ViewManager.h"
#include "engine/anim/ClipPlayer.h"

namespace orbitwing {
namespace {

// Points at the running test's own log, or is null when nobody records. A test sets it before its
// panels report and must clear it before that log dies, since nodes being torn down may still call
// their hooks.
std::vector<std::string>* gLog = nullptr;
// With no log set the note is dropped, so hooks that run outside a recording do no harm.
void Note(const std::string& s) {
    if (gLog) gLog->push_back(s);
}

// Writes its hooks as "node.Hook" into the shared log, which turns the order of calls across
// several views into one list that can be compared.
class RecordingView : public BaseView {
public:
    // The suffix appears when Setup runs on a view that is not active in the hierarchy. No
    // expected log contains it, so a manager that set a view up before switching it on would fail
    // the comparison.
    void Setup(const ViewParam*) override { Note(node().name() + ".Setup" + (node().activeInHierarchy() ? "" : "(inactive)")); }
    void OnStartShowView() override { Note(node().name() + ".StartShow"); }
    void OnEndShowView() override { Note(node().name() + ".EndShow"); }
    void OnStartHideView() override { Note(node().name() + ".StartHide"); }
    void OnEndHideView() override { Note(node().name() + ".EndHide"); }
    // Off marks the moment the node is switched off, which places it between the leaving view's
    // EndHide and the next view's Setup.
    void OnDisable() override { Note(node().name() + ".Off"); }
};

// Shown and Hidden are noted when a dialog's entrance and exit have ended, so their place in the
// log also tells how long the fades held them back.
class RecordingDialog : public BaseDialog {
public:
    void Setup(const DialogParam*) override { Note(node().name() + ".Setup"); }
    void OnShowDialog() override { Note(node().name() + ".Shown"); }
    void OnHideDialog() override { Note(node().name() + ".Hidden"); }
    void OnDisable() override { Note(node().name() + ".Off"); }
};

// Views A, B, C (indices Home, Map, Shop) and dialogs D1, D2 (REWARD, NOTIFY), fading in 0.3 s and out 0.2 s.
struct ManagerWorld {
    ManagerWorld() {
        eng::Node& root = eng::Node::Create("UI");
        root.AddComponent<eng::UiRect>();
        root.AddComponent<eng::Canvas>();
        vm = &root.AddComponent<ViewManager>();
        dm = &root.AddComponent<DialogManager>();
        const std::pair<const char*, ViewIndex> views[] = {{"A", ViewIndex::HomeView}, {"B", ViewIndex::MapView}, {"C", ViewIndex::ShopView}};
        for (auto [name, index] : views) Panel<RecordingView>(root, name).viewIndex = index;
        Panel<RecordingDialog>(root, "D1").dialogIndex = DialogIndex::REWARD;
        Panel<RecordingDialog>(root, "D2").dialogIndex = DialogIndex::NOTIFY;
        // The panels must exist by now, as Init is what registers them and turns them off. With a
        // log set, that leaves Off entries behind, which the tests clear before their first step.
        vm->Init();
        dm->Init();
    }
    template <class T>
    T& Panel(eng::Node& root, const char* name) {
        eng::Node& n = eng::Node::Create(name, &root);
        n.AddComponent<eng::UiRect>();
        n.AddComponent<eng::CanvasGroup>();
        auto& anim = n.AddComponent<BaseViewAnimation>();
        // At 60 frames a second the entrance lasts about 18 frames and the exit about 12. The
        // frame counts in the scripts are to be read against these, so changing a fade time moves
        // the point at which a script interrupts it.
        anim.fadeInTime = 0.3f;
        anim.fadeOutTIme = 0.2f;
        return n.AddComponent<T>();
    }
    // Declared first, so the host is alive before the constructor body creates nodes.
    eng::test::Host host;
    ViewManager* vm = nullptr;
    DialogManager* dm = nullptr;
};

// A name other than A or B ends up as ShopView, so a mistyped view in a script drives C without
// any complaint.
ViewIndex ViewOf(const std::string& name) {
    return name == "A" ? ViewIndex::HomeView : name == "B" ? ViewIndex::MapView : ViewIndex::ShopView;
}
// Likewise, whatever is not D1 means D2.
DialogIndex DialogOf(const std::string& name) { return name == "D1" ? DialogIndex::REWARD : DialogIndex::NOTIFY; }

// Steps: "switch A", "open D1", "close D1", "frames N", "scale 0", "clear" (forget the log so far).
void RunSteps(ManagerWorld& w, const std::vector<std::string>& steps, std::vector<std::string>& log) {
    // An operation outside the chain is skipped silently. "frames" and "scale" need a number, as
    // the conversion throws on an empty or wordy argument; "clear" and "mark" leave arg empty.
    for (const std::string& step : steps) {
        std::istringstream in(step);
        std::string op, arg;
        in >> op >> arg;
        // The callback holds its own copy of arg, because it runs in a later frame, when this
        // loop's variable is gone.
        if (op == "switch") w.vm->SwitchView(ViewOf(arg), nullptr, [arg] { Note("cb " + arg); });
        else if (op == "open") w.dm->ShowDialog(DialogOf(arg), nullptr, [arg] { Note("cb " + arg); });
        else if (op == "close") w.dm->HideDialog(DialogOf(arg));
        else if (op == "frames") w.host.Frame(std::stoi(arg));
        else if (op == "scale") eng::Time::setTimeScale(std::stof(arg));
        else if (op == "clear") log.clear();
        else if (op == "mark") Note("--");
    }
}

// One scripted run and what it must leave behind. The log is compared entry by entry, so a surplus
// hook fails a case just as a missing one does.
struct SequenceCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> log;  // hooks in order, after the last "clear"
    const char* current;           // the current view's name at the end, "" for none
    // List these in the order A, B, C, D1, D2, in which the check walks the panels, whatever order
    // they were opened in.
    std::vector<const char*> active;  // panels active at the end
    // This one is in opening order: opening D2 and then D1 gives NOTIFY, REWARD, although active
    // reads D1, D2.
    std::vector<DialogIndex> showed;  // showedDialog at the end
};

using S = std::vector<std::string>;

// Marks show what ran between steps. In the first case 10 frames fall inside the 18-frame
// entrance, so both marks come before A.EndShow; the 30 frames that follow complete it and the
// callback comes last.
TEST(ViewDialogManager, SwitchesAndDialogsRunTheirHooksInOrder) {
    // In the third case C is asked for 3 frames into A's 12-frame exit: A starts hiding a second
    // time and B is neither set up nor called back. In the fourth, 16 frames cover A's exit and a
    // few frames of B's entrance, so B hides without an EndShow or callback. In the last case D2
    // is inactive already, so its exit ends in Hidden with no Off after it.
    const SequenceCase cases[] = {
        {"first switch shows without an exit; the callback waits for the end of the fade",
         {"switch A", "mark", "frames 10", "mark", "frames 30"},
         S{"A.Setup", "A.StartShow", "--", "--", "A.EndShow", "cb A"}, "A", {"A"}, {}},
        {"A to B: A leaves, goes off, then B is set up active and enters",
         {"switch A", "frames 30", "clear", "switch B", "mark", "frames 40"},
         S{"A.StartHide", "--", "A.EndHide", "A.Off", "B.Setup", "B.StartShow", "B.EndShow", "cb B"}, "B", {"B"}, {}},
        {"a switch during an exit ends on the last request",
         {"switch A", "frames 30", "clear", "switch B", "frames 3", "switch C", "frames 60"},
         S{"A.StartHide", "A.StartHide", "A.EndHide", "A.Off", "C.Setup", "C.StartShow", "C.EndShow", "cb C"}, "C", {"C"}, {}},
        {"a switch during an entrance ends on the last request",
         {"switch A", "frames 30", "switch B", "frames 16", "clear", "switch C", "frames 60"},
         S{"B.StartHide", "B.EndHide", "B.Off", "C.Setup", "C.StartShow", "C.EndShow", "cb C"}, "C", {"C"}, {}},
        {"switching to the current view runs its exit and its entrance again",
         {"switch A", "frames 30", "clear", "switch A", "frames 60"},
         S{"A.StartHide", "A.EndHide", "A.Off", "A.Setup", "A.StartShow", "A.EndShow", "cb A"}, "A", {"A"}, {}},
        {"the same dialog opened twice opens once",
         {"open D1", "open D1", "frames 30"}, S{"D1.Setup", "D1.Shown", "cb D1"}, "", {"D1"}, {DialogIndex::REWARD}},
        {"a closed dialog counts as closed at once and goes off after its exit",
         {"open D1", "frames 30", "clear", "close D1", "mark", "frames 20"}, S{"--", "D1.Hidden", "D1.Off"}, "", {}, {}},
        {"a dialog reopened during its exit ends open",
         {"open D1", "frames 30", "close D1", "frames 4", "clear", "open D1", "frames 60"},
         S{"D1.Setup", "D1.Shown", "cb D1"}, "", {"D1"}, {DialogIndex::REWARD}},
        {"two dialogs are open in opening order",
         {"open D2", "open D1", "frames 30"}, S{"D2.Setup", "D1.Setup", "D2.Shown", "cb D2", "D1.Shown", "cb D1"}, "",
         {"D1", "D2"}, {DialogIndex::NOTIFY, DialogIndex::REWARD}},
        {"dialogs fade in and out at time scale 0",
         {"scale 0", "open D1", "frames 30", "close D1", "frames 30"},
         S{"D1.Setup", "D1.Shown", "cb D1", "D1.Hidden", "D1.Off"}, "", {}, {}},
        {"closing a dialog that is not open still plays its exit and turns it off",
         {"close D2", "frames 20"}, S{"D2.Hidden"}, "", {}, {}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        // The log is declared outside the inner block, so it outlives the world that writes to it.
        gLog = &log;
        {
            ManagerWorld w;
            log.clear();  // registration turns every panel off
            RunSteps(w, c.steps, log);
            EXPECT_EQ(log, c.log);
            // There is no current view in the dialog cases, where nothing was switched to; that
            // reads as the empty name.
            BaseView* current = w.vm->GetCurrentView();
            EXPECT_EQ(current ? current->node().name() : std::string(), c.current);
            std::vector<std::string> active;
            for (const char* name : {"A", "B", "C", "D1", "D2"})
                if (w.vm->node().FindChild(name)->activeSelf()) active.push_back(name);
            EXPECT_EQ(active, std::vector<std::string>(c.active.begin(), c.active.end()));
            EXPECT_EQ(w.dm->showedDialog, c.showed);
            // Catches a fade that was interrupted and never completed: a dialog reopened 4 frames
            // into its exit has to return to full opacity, not stay partly transparent.
            for (const std::string& name : active) {
                auto* g = w.vm->node().FindChild(name)->GetComponent<eng::CanvasGroup>();
                EXPECT_FLOAT_EQ(g->alpha, 1) << name << " is active but not opaque";
            }
            // One script leaves the time scale at 0; it is put back here so the next case starts
            // at normal speed.
            eng::Time::setTimeScale(1);
            // Cleared while the world still stands, so hooks run by its teardown are not recorded.
            gLog = nullptr;
        }
    }
}

TEST(ViewDialogManager, AClipAnimatedDialogTakesNoPressesWhileItsClipPlaysEvenWhenPaused) {
    eng::test::Host host;
    std::vector<std::string> log;
    gLog = &log;
    eng::Node& root = eng::Node::Create("UI");
    root.AddComponent<eng::UiRect>();
    root.AddComponent<eng::Canvas>();
    auto& dm = root.AddComponent<DialogManager>();
    eng::Node& n = eng::Node::Create("D1", &root);
    n.AddComponent<eng::UiRect>();
    eng::Node::Create("Title", &n).AddComponent<eng::UiRect>();
    eng::Node::Create("Badge", &n).AddComponent<eng::UiRect>();
    auto& group = n.AddComponent<eng::CanvasGroup>();
    n.AddComponent<eng::ClipPlayer>().clips = {"panel_in"};
    auto& anim = n.AddComponent<ViewAnim_Animation>();
    // Entrance and exit share one clip of 1 s, that is 60 frames each way.
    anim.animIn = anim.animOut = "panel_in";  // 1 s, once
    n.AddComponent<RecordingDialog>().dialogIndex = DialogIndex::REWARD;
    dm.Init();
    EXPECT_FLOAT_EQ(group.alpha, 1);  // clips leave the opacity to the panel
    log.clear();
    // With scaled time stopped, the clip can advance on real time alone; otherwise the dialog
    // would never finish opening.
    eng::Time::setTimeScale(0);
    dm.ShowDialog(DialogIndex::REWARD);
    // Halfway through the clip: Setup has run, but presses stay blocked and Shown is still to
    // come.
    host.Frame(30);
    EXPECT_FALSE(group.interactable);
    EXPECT_EQ(log, (std::vector<std::string>{"D1.Setup"}));
    // 70 frames in total, past the clip's 60, so the entrance has ended and presses are accepted.
    host.Frame(40);
    EXPECT_TRUE(group.interactable);
    EXPECT_EQ(log, (std::vector<std::string>{"D1.Setup", "D1.Shown"}));
    dm.HideDialog(DialogIndex::REWARD);
    // Again 70 frames against 60, this time for the exit, after which the node is off.
    host.Frame(70);
    EXPECT_FALSE(n.activeSelf());
    eng::Time::setTimeScale(1);
    // The log is declared after the host and so is destroyed before it; leaving the pointer set
    // would let the host's teardown write into a dead vector.
    gLog = nullptr;
}

}  // namespace
}  // namespace orbitwing
