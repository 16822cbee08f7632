#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/assets/AssetDb.h"
#include "engine/base/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace eng {

SceneManager& SceneManager::Current() { return Engine::Current().scenes(); }

const std::string& SceneManager::activeSceneName() const { return world_.activeScene().name(); }

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoad>();
    op->name_ = name;
    loads_.push_back(op);
    return op;
}

bool SceneManager::LoadNow(const std::string& name) {
    auto data = AssetDb::Current().LoadJson("Scenes/" + name + ".scene.json");
    if (!data) {
        Log::Error("Scene not found: " + name);
        return false;
    }
    return Activate(name, *data);
}

void SceneManager::Process() {
    // One step per load per frame; a newer load waits for the older ones.
    if (loads_.empty()) return;
    auto op = loads_.front();
    if (op->failed_) return;  // a missing scene never completes
    if (op->stage_ == 0) {
        op->data_ = AssetDb::Current().LoadJson("Scenes/" + op->name_ + ".scene.json");
        if (!op->data_) {
            Log::Error("Scene not found: " + op->name_ + "; the load will not complete");
            op->failed_ = true;
            return;
        }
        op->stage_ = 1;
        op->progress_ = 0.5f;
        return;
    }
    Activate(op->name_, *op->data_);
    op->data_.reset();
    op->stage_ = 2;
    op->progress_ = 1;
    op->done_ = true;
    loads_.erase(loads_.begin());
}

bool SceneManager::Activate(const std::string& name, const Json& data) {
    // Every loaded scene but the kept one goes. The incoming scene is active before the old ones tear
    // down, so an object made by a teardown hook (a singleton asked for in OnDestroy) lands in it
    // instead of keeping a dying scene loaded.
    std::vector<Scene*> old;
    for (const auto& s : world_.scenes())
        if (s.get() != &world_.keptScene()) old.push_back(s.get());
    Scene& scene = world_.CreateScene(name, true);
    for (Scene* s : old) world_.UnloadScene(*s);
    world_.RemoveUnloadedScenes();
    if (auto it = data.find("roots"); it != data.end() && it->is_array())
        for (const Json& root : *it) ObjectBuilder::Build(root, nullptr, &scene, "Scenes/" + name + ".scene.json");
    return true;
}

}  // namespace eng
