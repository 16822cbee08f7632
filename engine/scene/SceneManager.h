#pragma once
// Loading scenes from scene files ("Scenes/<name>.scene.json": {"roots": [node, ...]}).
// A load is asynchronous: the frame after the request reads the file (progress 0.5); the frame after
// that replaces the active scene (its objects are torn down, the new ones built with their hooks) and
// reports done. Objects kept across loads are untouched. A missing scene file is logged and its load
// never completes.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"

namespace eng {

class World;
class Scene;

class SceneLoad {
public:
    const std::string& name() const { return name_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    int stage_ = 0;  // 0 requested, 1 read, 2 done
    std::shared_ptr<const Json> data_;
};

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}
    static SceneManager& Current();

    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    // Replaces the active scene at once (boot, tests). False when the file is missing.
    bool LoadNow(const std::string& name);
    const std::string& activeSceneName() const;

    // Frame step: advances pending loads.
    void Process();

private:
    bool Activate(const std::string& name, const Json& data);
    World& world_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace eng
