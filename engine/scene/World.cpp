/*
 * Holds the scenes with their root nodes and drives behaviours from creation through enabling,
 * start and frame hooks to destruction. Activation changes walk the node tree and end in
 * EnterEnabled or LeaveEnabled, which keep effective_ in step with the sorted dispatch lists.
 * Destroy marks objects dead and takes them out of dispatch at once, while FlushDestroyed later
 * runs the hooks still owed and frees the memory. Hooks may change the world during a walk, so
 * many loops use indexes or copies and test the state again after a call. RunPendingStarts has to
 * come before a dispatch that should reach new behaviours, since Dispatch skips those not started.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>

#include "engine/routine/RoutineScheduler.h"

namespace eng {
namespace {
World* gWorld = nullptr;
// These values index both dispatch_ and kHookBitOf, so the three orders must stay the same.
enum { kUpdate = 0, kLateUpdate = 1, kFixedUpdate = 2 };
constexpr uint32_t kHookBitOf[3] = {kHookUpdate, kHookLateUpdate, kHookFixedUpdate};

void CancelRoutinesOf(Behaviour& b) {
    if (RoutineScheduler::HasCurrent()) RoutineScheduler::Current().CancelOwnedBy(b);
}
}  // namespace

World::World() {
    assert(!gWorld && "one world at a time");
    gWorld = this;
    // Added before the other scenes: lookups walk scenes_ in order, so a kept root is found ahead
    // of a loaded one with the same name.
    auto kept = std::make_unique<Scene>("DontDestroyOnLoad");
    kept_ = kept.get();
    scenes_.push_back(std::move(kept));
    active_ = &CreateScene("Untitled", true);
}

World::~World() {
    // Teardown hooks run while gWorld is still set, so World::Current works inside them.
    DestroyEverything();
    gWorld = nullptr;
}

World& World::Current() {
    assert(gWorld && "no engine is running");
    return *gWorld;
}
bool World::HasCurrent() { return gWorld != nullptr; }

Scene& World::CreateScene(const std::string& name, bool makeActive) {
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene& s = *scenes_.back();
    if (makeActive) active_ = &s;
    return s;
}

void World::RemoveUnloadedScenes() {
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [this](const auto& s) {
                                     // Erasing frees the Scene, so a reference from CreateScene to
                                     // an empty, inactive scene does not outlive this call.
                                     return s.get() != kept_ && s.get() != active_ && s->roots().empty();
                                 }),
                  scenes_.end());
}

Node* World::FindNode(const std::string& name) const {
    // Scenes are searched in order and the first live match wins. Children are not searched, and
    // an inactive root counts.
    for (const auto& s : scenes_)
        for (Node* root : s->roots())
            if (root->alive() && root->name() == name) return root;
    return nullptr;
}

// The node's rootScene_ and the scene's roots_ must name each other, because RemoveRoot finds the
// list through rootScene_. A node that is already a root is removed first, as MoveToKept does.
void World::AddRoot(Node& node, Scene* scene) {
    Scene* s = scene ? scene : active_;
    node.rootScene_ = s;
    s->roots_.push_back(&node);
}

void World::RemoveRoot(Node& node) {
    // A node that is no root has no scene here and passes through unharmed; FlushDestroyed relies
    // on this for destroyed children.
    if (Scene* s = node.rootScene_) {
        auto& r = s->roots_;
        r.erase(std::remove(r.begin(), r.end(), &node), r.end());
    }
    node.rootScene_ = nullptr;
}

void World::MoveToKept(Node& root) {
    if (root.parent()) root.SetParent(nullptr, true);
    if (root.rootScene_ == kept_) return;
    RemoveRoot(root);
    AddRoot(root, kept_);
}

// ---- lifecycle ------------------------------------------------------------------------------

void World::InsertSorted(std::vector<Behaviour*>& list, Behaviour* b) {
    // Lower execution order runs first, and equal orders run in the order the components were
    // added: (0, serial 4), (0, serial 9), (5, serial 2). Nothing sorts the list again, so the
    // order of a listed behaviour must not change.
    auto less = [](const Behaviour* a, const Behaviour* c) {
        if (a->executionOrder_ != c->executionOrder_) return a->executionOrder_ < c->executionOrder_;
        return a->serial_ < c->serial_;
    };
    list.insert(std::upper_bound(list.begin(), list.end(), b, less), b);
}

void World::Erase(std::vector<Behaviour*>& list, Behaviour* b) {
    auto it = std::find(list.begin(), list.end(), b);
    if (it != list.end()) list.erase(it);
}

void World::EnterEnabled(Behaviour& b) {
    if (b.effective_) return;
    // The flag and the lists are set before OnEnable runs. If that hook disables the behaviour,
    // LeaveEnabled then finds it effective and takes it out again.
    b.effective_ = true;
    for (int h = 0; h < 3; ++h)
        if (b.hookMask_ & kHookBitOf[h]) InsertSorted(dispatch_[h], &b);
    // A behaviour switched off and on before its start is already queued and must not be queued
    // twice. Once started_ is set it never queues again.
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        pendingStart_.push_back(&b);
    }
    b.OnEnable();
}

void World::LeaveEnabled(Behaviour& b, bool callHook) {
    if (!b.effective_) return;
    b.effective_ = false;
    for (int h = 0; h < 3; ++h)
        if (b.hookMask_ & kHookBitOf[h]) Erase(dispatch_[h], &b);
    // Destroy passes false, so no hook runs inside it; disablePending_ records the OnDisable that
    // FlushDestroyed still has to deliver.
    if (callHook) b.OnDisable();
    else b.disablePending_ = true;
}

void World::OnComponentAdded(Node& node, Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    // The serial is given even when the hooks have to wait, so ties in execution order follow the
    // order of adding and not of waking.
    b->serial_ = nextSerial_++;
    if (lifecycleSuspended_ || !node.activeInHierarchy()) return;
    // Set before the hook, so that an activation change caused by OnCreate does not create the
    // behaviour a second time.
    b->created_ = true;
    b->OnCreate();
    // OnCreate may have destroyed or disabled the behaviour or switched its node off, so each
    // condition is read afresh.
    if (b->alive() && b->enabled_ && node.activeInHierarchy()) EnterEnabled(*b);
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
    if (!b.alive() || lifecycleSuspended_) return;
    if (b.enabled_) {
        // A behaviour not yet created is left alone; WakeComponents enables it right after its
        // creation.
        if (b.created_ && b.node().activeInHierarchy()) EnterEnabled(b);
    } else {
        LeaveEnabled(b, true);
    }
}

void World::OnActivationChanged(Node& node) {
    if (!node.alive()) return;
    Node* parent = node.parent();
    // A node is active when its own switch is on and its parent is active. Switching on a node
    // below an inactive parent changes nothing here, so no hook runs.
    bool shouldBeActive = node.activeSelf_ && (!parent || parent->activeInHierarchy());
    if (shouldBeActive == node.activeInHierarchy_) return;
    if (shouldBeActive) Activate(node);
    else Deactivate(node);
}

void World::Activate(Node& node) {
    node.activeInHierarchy_ = true;
    // The node's own components wake before its children. On false a hook has switched the node
    // off again, and going on would wake children below an inactive node.
    if (!lifecycleSuspended_ && !WakeComponents(node)) return;
    for (size_t i = 0; i < node.transform_.children_.size(); ++i) {
        Node& child = node.transform_.children_[i]->node();
        // A hook may already have activated this child, in which case its subtree is done.
        if (child.activeSelf_ && !child.activeInHierarchy_ && child.alive()) Activate(child);
        if (!node.activeInHierarchy_) return;
    }
}

bool World::WakeComponents(Node& node) {
    // Index loop: a hook may add components to this node.
    for (size_t i = 0; i < node.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(node.components_[i].get());
        if (!b || !b->alive()) continue;
        if (!b->created_) {
            b->created_ = true;
            b->OnCreate();
        }
        if (!node.activeInHierarchy()) return false;  // a hook turned it off again
        // A component that a hook added to this node may be enabled already; EnterEnabled returns
        // at once for it.
        if (b->alive() && b->enabled_) EnterEnabled(*b);
        if (!node.activeInHierarchy()) return false;
    }
    return true;
}

void World::Deactivate(Node& node) {
    node.activeInHierarchy_ = false;
    if (!lifecycleSuspended_) {
        for (size_t i = 0; i < node.components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(node.components_[i].get());
            if (!b || !b->alive()) continue;
            // Routines are cancelled here and not in LeaveEnabled, so the path through
            // OnBehaviourEnabledChanged cancels none.
            CancelRoutinesOf(*b);
            LeaveEnabled(*b, true);
            if (node.activeInHierarchy_) return;  // a hook turned it on again
        }
    }
    for (size_t i = 0; i < node.transform_.children_.size(); ++i) {
        Node& child = node.transform_.children_[i]->node();
        // An inactive child is skipped with its subtree, which is inactive already.
        if (child.activeInHierarchy_) Deactivate(child);
        if (node.activeInHierarchy_) return;
    }
}

void World::ResumeLifecycle(Node& subtreeRoot) {
    // Suspensions nest: going from 2 to 1 returns without hooks. The outermost resume runs them,
    // so its subtree should contain what the inner ones built.
    if (--lifecycleSuspended_ > 0) return;
    RunLifecycle(subtreeRoot);
}

void World::RunLifecycle(Node& node) {
    if (!node.alive() || !node.activeInHierarchy() || !WakeComponents(node)) return;
    for (size_t i = 0; i < node.transform_.children_.size(); ++i) RunLifecycle(node.transform_.children_[i]->node());
}

void World::RunCreationHooks(Node& node) {
    if (!node.alive() || node.activeInHierarchy() || !node.activeSelf_ || lifecycleSuspended_) return;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < node.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(node.components_[i].get());
        if (!b || !b->alive() || b->created_) continue;
        // With created_ set, a later WakeComponents skips OnCreate and goes straight to enabling.
        b->created_ = true;
        b->OnCreate();
    }
    for (size_t i = 0; i < node.transform_.children_.size(); ++i) RunCreationHooks(node.transform_.children_[i]->node());
}

// ---- destruction ----------------------------------------------------------------------------

void World::MarkSubtreeDead(Node& node) {
    for (auto& c : node.components_) {
        // A component destroyed on its own is already in destroyedComponents_ and gets its hooks
        // from there.
        if (!c->alive()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            CancelRoutinesOf(*b);
            LeaveEnabled(*b, false);
        }
        c->MarkDead();
    }
    node.MarkDead();
    for (Transform* t : node.transform_.children_) MarkSubtreeDead(t->node());
}

void World::Destroy(Object& object) {
    // An object that is already dead is not queued again, which would free it twice.
    if (!object.alive()) return;
    if (auto* node = dynamic_cast<Node*>(&object)) {
        MarkSubtreeDead(*node);
        destroyedNodes_.push_back(node);
        return;
    }
    auto& c = static_cast<Component&>(object);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        CancelRoutinesOf(*b);
        LeaveEnabled(*b, false);
    }
    c.MarkDead();
    destroyedComponents_.push_back(&c);
}

void World::RunTeardownHooks(Node& node) {
    for (auto& c : node.components_) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->created_) continue;
        // OnDisable comes before OnDestroy, and only for a behaviour that was effective when it
        // was destroyed.
        if (b->disablePending_) {
            b->disablePending_ = false;
            b->OnDisable();
        }
        b->OnDestroy();
        // A child destroyed before its parent is listed itself and reached again through the
        // parent; clearing created_ keeps its hooks from running twice.
        b->created_ = false;
    }
    for (size_t i = 0; i < node.transform_.children_.size(); ++i) RunTeardownHooks(node.transform_.children_[i]->node());
}

void World::FlushDestroyed() {
    // Hooks may destroy more objects; keep going until nothing is left.
    while (!destroyedComponents_.empty() || !destroyedNodes_.empty()) {
        // Swapping leaves the member list empty, so what a hook destroys waits for the next round
        // and does not disturb this loop. Components go before nodes because their owner is still
        // needed here.
        std::vector<Component*> comps;
        comps.swap(destroyedComponents_);
        for (Component* c : comps) {
            Node& owner = *c->node_;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && b->created_) {
                if (b->disablePending_) {
                    b->disablePending_ = false;
                    b->OnDisable();
                }
                b->OnDestroy();
                b->created_ = false;
            }
            // A behaviour destroyed before its first frame may still wait for its start.
            if (auto* b = dynamic_cast<Behaviour*>(c))
                pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), b), pendingStart_.end());
            auto& list = owner.components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            // Erasing the owning pointer frees the component, so c must not be used after this.
            if (it != list.end()) list.erase(it);
        }
        std::vector<Node*> nodes;
        nodes.swap(destroyedNodes_);
        // The hooks of the whole batch run before the first node is deleted, so a hook can still
        // reach other nodes of the batch.
        for (Node* n : nodes) RunTeardownHooks(*n);
        for (Node* n : nodes) {
            // A surviving parent must not keep a pointer to the deleted child.
            if (Transform* p = n->transform_.parent_) {
                auto& sib = p->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), &n->transform_), sib.end());
                n->transform_.parent_ = nullptr;
            }
            RemoveRoot(*n);
            // Pending starts may still point into the subtree.
            pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                               [](Behaviour* b) { return !b->alive(); }),
                                pendingStart_.end());
            delete n;
        }
    }
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Behaviour* b) { return !b->alive(); }),
                        pendingStart_.end());
}

void World::UnloadScene(Scene& scene) {
    std::vector<Node*> roots = scene.roots_;
    for (Node* r : roots) Destroy(*r);
    // The flush covers the whole world, so objects destroyed earlier in other scenes go too. The
    // empty Scene itself stays until RemoveUnloadedScenes.
    FlushDestroyed();
}

void World::DestroyEverything() {
    // Teardown hooks may create new roots, so rounds repeat until one finds none. Usually the
    // first destroys and the second finds nothing; the limit of 16 ends the loop when hooks keep
    // creating.
    for (int guard = 0; guard < 16; ++guard) {
        bool any = false;
        for (auto& s : scenes_) {
            std::vector<Node*> roots = s->roots_;
            for (Node* r : roots) {
                any = true;
                Destroy(*r);
            }
        }
        FlushDestroyed();
        if (!any) break;
    }
}

// ---- dispatch -------------------------------------------------------------------------------

void World::RunPendingStarts() {
    // Starts may enable more behaviours; those queue up and run in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        // Cleared before the test, so a behaviour skipped because it is disabled can queue again
        // at its next enable.
        b->startQueued_ = false;
        if (!b->alive() || b->started_ || !b->effective_) continue;
        b->started_ = true;
        b->OnStart();
    }
    pendingStart_.clear();
}

void World::Dispatch(int hook) {
    // Hooks may change the dispatch list, so a copy is walked. Behaviours that leave during the
    // pass are skipped by the test below, and newcomers wait for the next pass. Destroyed ones
    // stay in memory until FlushDestroyed, so that call belongs outside a dispatch.
    scratch_.assign(dispatch_[hook].begin(), dispatch_[hook].end());
    for (Behaviour* b : scratch_) {
        if (!b->effective_ || !b->started_ || !b->alive()) continue;
        switch (hook) {
            case kUpdate: b->OnUpdate(); break;
            case kLateUpdate: b->OnLateUpdate(); break;
            default: b->OnFixedUpdate(); break;
        }
    }
}

void World::DispatchFixedUpdate() { Dispatch(kFixedUpdate); }
void World::DispatchUpdate() { Dispatch(kUpdate); }
void World::DispatchLateUpdate() { Dispatch(kLateUpdate); }

namespace {
// Collects the behaviours first and tests each again before its call, since an earlier call may
// have disabled or destroyed it. The order is that of the tree, not the execution order, and a
// behaviour not yet started is called too.
template <class Fn>
void ForEachEffective(World& w, std::vector<Behaviour*>& scratch, Fn fn) {
    scratch.clear();
    w.FindAll<Behaviour>(scratch, false);
    for (Behaviour* b : scratch)
        if (b->alive() && b->isActiveAndEnabled()) fn(*b);
}
}  // namespace

void World::BroadcastAppPause(bool paused) {
    std::vector<Behaviour*> list;
    ForEachEffective(*this, list, [paused](Behaviour& b) { b.OnAppPause(paused); });
}
void World::BroadcastAppFocus(bool focused) {
    std::vector<Behaviour*> list;
    ForEachEffective(*this, list, [focused](Behaviour& b) { b.OnAppFocus(focused); });
}
void World::BroadcastAppQuit() {
    std::vector<Behaviour*> list;
    ForEachEffective(*this, list, [](Behaviour& b) { b.OnAppQuit(); });
}

}  // namespace eng
