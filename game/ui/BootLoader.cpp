/*
 * Brings the game up from one object: OnCreate puts the managers in place, and OnStart launches
 * the Boot routine that uses them. Boot waits on flags set by the loading callbacks, then runs
 * OtherSetup and asks for the first scene. A failure goes through Stop, which records it and shows
 * the error screen, after which the routine ends with finished_ still false. The hooks that
 * OtherSetup installs for missions, the tutorial's skip and scene loads stay in use after the
 * start.
 */
#include "game/ui/BootLoader.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/BackdropControl.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/ScenceConfig.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/fx/SFXManager.h"
#include "game/fx/SpriteRecipes.h"
#include "game/mission/MissionMaster.h"
#include "game/mission/MissionNavigator.h"
#include "game/services/AdsHelper.h"
#include "game/ui/Buffer.h"
#include "game/ui/ConfirmDialogUltis.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ErrorScreen.h"
#include "game/ui/LoadScenceManager.h"
#include "game/ui/UiPanels.h"
#include "game/ui/ViewIndexNames.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

ENG_COMPONENT(BootLoader);

namespace {

// The manager on the boot object, added when the scene did not author it (made later on first use, it
// would belong to the boot scene and go with it).
template <class T>
void Ensure(eng::Node& node) {
    if (!node.GetComponent<T>()) node.AddComponent<T>();
}

// The same for a manager on a child object of its own.
template <class T>
void EnsureChild(eng::Node& node, const char* name, bool active) {
    // An authored manager wins, and then neither the name nor the active flag given here is
    // applied.
    if (node.GetComponentInChildren<T>(true)) return;
    eng::Node& child = eng::Node::Create(name, &node);
    child.SetActive(active);
    child.AddComponent<T>();
}

// A mission's go button: the view by name, when this build has it.
void OpenViewByName(const std::string& viewName) {
    ViewIndex index{};
    ViewManager& views = ViewManager::ins();
    // Two separate checks: the name must be known, and the view manager must have that view.
    // Either failure leaves the current view alone.
    if (!ViewIndexNames::Find(viewName, index) || !views.HasView(index)) {
        eng::Log::Info("Mission go: " + viewName + " is not in this build yet; the menu stays where it is");
        return;
    }
    views.SwitchView(index);
}

}  // namespace

void BootLoader::Reflect(eng::Reflector& r) {
    r("uiCanvas", uiCanvas);
    r("backdrop", backdrop);
}

void BootLoader::OnCreate() {
    eng::Time::setTargetFrameRate(60);
    // Only a root object is marked to survive scene loads; under a parent this step is skipped.
    if (!node().parent()) eng::KeepAcrossLoads(node());
    Ensure<ConfigManager>(node());
    Ensure<DataAPIController>(node());
    Ensure<MissionMaster>(node());
    Ensure<LoadScenceManager>(node());
    EnsureChild<SFXManager>(node(), "SFXManager", true);
    EnsureChild<Buffer>(node(), "Buffer", false);
    // The game's pictures are drawn from their recipes on first use.
    eng::SpriteLibrary& sprites = eng::Engine::Current().renderSystem().sprites();
    // Registered only into an empty catalogue, so a second boot in the same process does not add
    // the recipes again.
    if (sprites.catalogue().Size() == 0) SpriteRecipes::RegisterAll(sprites.catalogue());
    // A backdrop that already exists is reused. A missing template is logged but does not stop the
    // start, unlike a missing table or canvas.
    if (!BackdropControl::current()) {
        if (eng::Node* made = eng::Instantiate(backdrop)) eng::KeepAcrossLoads(*made);
        else eng::Log::Error("Boot: the backdrop " + backdrop + " is missing; the screens show no backdrop");
    }
    Step("frameRate");
}

void BootLoader::OnStart() { StartRoutine(Boot()); }

// The frame number shows which steps shared a frame: "missions" to "removeAds" have no wait
// between them and carry the same number, while "playerData" comes at least one frame after
// "tables".
void BootLoader::Step(const char* name) { steps_.push_back({name, eng::Time::frameCount()}); }

// This does not end the routine by itself; each caller has to return straight after it.
void BootLoader::Stop(const std::string& title, const std::string& message) {
    failed_ = true;
    Step("stopped");
    ErrorScreen::Show(title, message);
}

eng::Routine BootLoader::Boot() {
    ConfigManager* config = &ConfigManager::ins();
    // The wait that follows watches for failure as well as completion; with the flag alone, a
    // failed table would keep the routine waiting for ever.
    config->InitConfig([this] { tablesDone_ = true; });
    while (!tablesDone_ && !config->hasFailed()) co_await eng::wait::NextFrame{};
    if (config->hasFailed()) {
        Stop("The game data could not be loaded", config->error() + ". The game stops here; reinstalling it may help.");
        co_return;
    }
    Step("tables");
    co_await eng::wait::NextFrame{};

    // A flag works whether the callback comes during this call or some frames later.
    DataAPIController::ins().InitData([this] { dataDone_ = true; });
    while (!dataDone_) co_await eng::wait::NextFrame{};
    Step("playerData");
    co_await eng::wait::NextFrame{};

    bool setUp = false;
    // On false the error screen is already up, so the routine just ends. On success the callback
    // has run before the return, so the wait below passes at once; the reference to the local
    // setUp is not needed after that.
    if (!OtherSetup([&setUp] { setUp = true; })) co_return;
    while (!setUp) co_await eng::wait::NextFrame{};
    co_await eng::wait::NextFrame{};
    StartFirstScence();
}

bool BootLoader::OtherSetup(const std::function<void()>& callBack) {
    // The order matters from here on: the canvas has to exist before the view and dialog managers
    // are initialised. It also needs the tables and the player's data, which Boot has waited for.
    MissionMaster::ins().Init();
    Step("missions");
    // The canvas is built here rather than earlier so that no panel shows before its manager hides it.
    if (!UiPanels::Build(uiCanvas)) {
        Stop("The screens could not be built", "The UI canvas " + uiCanvas + " is missing or unreadable.");
        return false;
    }
    ViewManager::ins().Init();
    Step("views");
    DialogManager::ins().Init();
    Step("dialogs");
    Buffer::ins().Setup();
    Step("buffer");
    SFXManager::ins().Setup();
    Step("sound");
    // The current value is read first because the listener below only reports later changes. A
    // value that is not a bool leaves the flag as it was.
    AdsHelper::IsRemoveAds = DataAPIController::ins().IsRemoveAds();
    DataTrigger::RegisterValueChange("isRemoveAds", node(), [](const DataValue& value) {
        if (const bool* removed = value.As<bool>()) AdsHelper::IsRemoveAds = *removed;
    });
    Step("removeAds");

    MissionNavigator::openView = OpenViewByName;
    // The scene name held by the load manager takes precedence; the active scene's name is used
    // only while that one is empty.
    MissionNavigator::currentScene = [] {
        const std::string& requested = LoadScenceManager::ins().curScence;
        return requested.empty() ? eng::SceneManager::Current().activeSceneName() : requested;
    };
    // The tutorial's skip leaves the battle for the menu behind the loading view.
    ConfirmDialogUltis::loadMenuScene = [] {
        LoadScenceManager::ins().LoadByName(ScenceConfig::GAME_SCENCE, ScenceConfig::BUFFER_SCENCE, nullptr);
    };
    // Subscribed before Boot asks for the first scene, so that load is reported here too.
    LoadScenceManager::ins().OnLoadScenceByNameComplete.Subscribe(node(), [this](const std::string& name) {
        OnScenceLoaded(name);
    });
    if (callBack) callBack();
    return true;
}

// Chooses between three starts. startInLevel comes first and ignores the tutorial step. Otherwise
// a step of 0 starts the battle in tutorial mode, and another value, say 2, leads to the buffer
// scene. LEVEL_MODE is set before the battle's load is requested, so the mode is in place when
// that scene starts.
void BootLoader::StartFirstScence() {
    finished_ = true;
    LoadScenceManager& scenes = LoadScenceManager::ins();
    if (startInLevel) {
        GameGlobalParam::LEVEL_MODE = Level_Mode::NORMAL;
        Step("Game");
        scenes.LoadByName(ScenceConfig::BOOT_SCENCE, ScenceConfig::GAME_SCENCE, nullptr);
        return;
    }
    if (DataAPIController::ins().GetTutorialStep() != 0) {
        Step("Buffer");
        scenes.LoadByName(ScenceConfig::BOOT_SCENCE, ScenceConfig::BUFFER_SCENCE, [] {});
        return;
    }
    GameGlobalParam::LEVEL_MODE = Level_Mode::TUTORIAL;
    Step("Game");
    scenes.LoadByName(ScenceConfig::BOOT_SCENCE, ScenceConfig::GAME_SCENCE, nullptr);
}

// Does nothing for other scenes, or when a "LevelManager" node shows that the battle is there.
void BootLoader::OnScenceLoaded(const std::string& name) {
    // The battle controller's object is the root "LevelManager" of the battle scene.
    if (name != ScenceConfig::GAME_SCENCE || eng::World::Current().FindNode("LevelManager")) return;
    if (!standInLogged_) {
        standInLogged_ = true;
        eng::Log::Info("Game: this build has no battle yet; level mode " +
                       std::to_string(static_cast<int>(GameGlobalParam::LEVEL_MODE)) +
                       " shows the battle's backdrop and nothing else");
    }
    // Outside the log guard on purpose: the message appears once, but the backdrop is switched on
    // each such load.
    if (BackdropControl* backdrop = BackdropControl::current()) backdrop->SetBehavior(ScrollerMode::INGAME);
}

}  // namespace orbitwing
