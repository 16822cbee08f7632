#pragma once
// Everything that lives: the scenes and their nodes, the component lifecycle, the per-hook dispatch
// lists and the deferred destruction. The Engine owns one World; it is the current one while it lives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Scene& activeScene() { return *active_; }
    Scene& keptScene() { return *kept_; }
    // The kept scene first, then loaded scenes in load order.
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

    // First component of type T across loaded scenes (kept scene first), pre-order in each.
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (const auto& s : scenes_)
            for (Node* root : s->roots())
                if (root->alive())
                    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& s : scenes_)
            for (Node* root : s->roots())
                if (root->alive()) root->GetComponentsInChildren<T>(out, includeInactive);
    }
    Node* FindNode(const std::string& name) const;  // a live root with that name

    // Frame phases the engine calls.
    void RunPendingStarts();
    void DispatchFixedUpdate();
    void DispatchUpdate();
    void DispatchLateUpdate();
    void FlushDestroyed();  // end of frame: OnDisable/OnDestroy of destroyed objects, memory freed
    void BroadcastAppPause(bool paused);
    void BroadcastAppFocus(bool focused);
    void BroadcastAppQuit();
    // Tears down every scene (application close, or the world going away).
    void DestroyEverything();

    // Lifecycle entry points used by Node and the loaders.
    void AddRoot(Node& node, Scene* scene = nullptr);
    void RemoveRoot(Node& node);
    void OnComponentAdded(Node& node, Component& component);
    void OnActivationChanged(Node& node);  // recompute activeInHierarchy under node and run hooks
    void OnBehaviourEnabledChanged(Behaviour& b);
    void Destroy(Object& object);
    void MoveToKept(Node& root);
    // Destroys every root of a scene except nothing kept; used when a new scene replaces it.
    void UnloadScene(Scene& scene);
    Scene& CreateScene(const std::string& name, bool makeActive);
    // Drops scenes that have no roots left, except the kept and the active one.
    void RemoveUnloadedScenes();
    // Suspends lifecycle hooks while a template builds its subtree; Resume runs them in pre-order.
    void SuspendLifecycle() { ++lifecycleSuspended_; }
    void ResumeLifecycle(Node& subtreeRoot);
    void EndSuspendWithoutLifecycle() { --lifecycleSuspended_; }
    // Runs the creation hooks still owed in an inactive subtree as if its parent were active (nodes
    // switched off themselves, and what lies below them, still wait), without enabling anything: a pool
    // readies the copies that wait under an inactive parent. Nothing happens to an active subtree.
    void RunCreationHooks(Node& subtreeRoot);

    size_t liveNodeCount() const { return liveNodes_; }

private:
    void Activate(Node& node);      // node just became active in the hierarchy
    void Deactivate(Node& node);    // node just stopped being active in the hierarchy
    void EnterEnabled(Behaviour& b);
    void LeaveEnabled(Behaviour& b, bool callHook);
    void RunLifecycle(Node& node);  // pre-order creation and enable of a freshly built subtree
    bool WakeComponents(Node& node);  // creation and enable hooks of one node; false if it went inactive
    void MarkSubtreeDead(Node& node);
    void RunTeardownHooks(Node& node);
    void Dispatch(int hook);
    void InsertSorted(std::vector<Behaviour*>& list, Behaviour* b);
    static void Erase(std::vector<Behaviour*>& list, Behaviour* b);
    void ForEachBehaviour(Node& node, void (*fn)(Behaviour&, void*), void* ctx);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* kept_ = nullptr;
    Scene* active_ = nullptr;
    std::vector<Behaviour*> dispatch_[3];   // Update, LateUpdate, FixedUpdate
    std::vector<Behaviour*> scratch_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Node*> destroyedNodes_;
    std::vector<Component*> destroyedComponents_;
    uint64_t nextSerial_ = 1;
    int lifecycleSuspended_ = 0;
    size_t liveNodes_ = 0;
    friend class Node;
};

}  // namespace eng
