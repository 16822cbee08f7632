#pragma once
// A fixed set of copies of one object template, handed out in rotation: nothing is created or destroyed
// while a battle runs. A copy is given back by deactivating it (its owner does that when a bullet leaves
// the screen or an effect ends).
//
// Spawn() never searches for a free copy: it hands out the next one in order, still active or not, so a
// copy still in use is reused in place (no disable or enable hooks run) and the pool size is the most
// copies that can be live at once. Every copy is made active and deactivated right away, so each has run
// its creation hooks before its first Spawn(); under an inactive parent it runs them without being
// enabled. A copy cannot be live while its parent is inactive, so Spawn() then hands out nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace orbitwing {

template <class T>
class TK_Local_Pool {
public:
    TK_Local_Pool() = default;
    // `total` copies of a live template node under `parent`.
    TK_Local_Pool(eng::Node& templateNode, int total, eng::Node* parent)
        : templateNode_(&templateNode), total_(total), parent_(parent) {
        Build([&] { return eng::Instantiate(templateNode, parent); });
    }
    // `total` copies of the template at an asset path ("Bullet/Player") under `parent`.
    TK_Local_Pool(std::string_view templatePath, int total, eng::Node* parent)
        : templatePath_(templatePath), total_(total), parent_(parent) {
        Build([&] { return eng::Instantiate(templatePath, parent); });
    }

    // Activates the next copy in rotation and returns it, active in the hierarchy; none for an empty
    // pool, a destroyed copy, or a copy whose parent is inactive (logged once until a spawn succeeds;
    // the rotation does not move).
    T* Spawn() {
        if (list_.empty()) return nullptr;
        const int next = index_ + 1 >= static_cast<int>(list_.size()) ? 0 : index_ + 1;
        T* item = list_[static_cast<size_t>(next)].get();
        eng::Node* root = roots_[static_cast<size_t>(next)].get();
        if (item == nullptr || root == nullptr) return nullptr;
        if (eng::Node* holder = root->parent(); holder != nullptr && !holder->activeInHierarchy()) {
            if (!refusalLogged_)
                eng::Log::Warning("A pool's parent \"" + holder->name() + "\" is inactive; its copies of \"" +
                                  root->name() + "\" are not handed out until it is active");
            refusalLogged_ = true;
            return nullptr;
        }
        refusalLogged_ = false;
        index_ = next;
        root->SetActive(true);
        return item;
    }
    // Deactivates every copy and starts the rotation again from the first.
    void DeSpawnAll() {
        for (eng::Ref<eng::Node>& root : roots_)
            if (root) root->SetActive(false);
        index_ = -1;
    }

    int total() const { return total_; }  // copies asked for
    // The copies, in creation order.
    const std::vector<eng::Ref<T>>& list() const { return list_; }
    // The last handed-out position; -1 when nothing was handed out since creation or DeSpawnAll().
    int index() const { return index_; }
    eng::Node* parent() const { return parent_.get(); }  // where the copies live; none for scene roots

private:
    // Makes the copies with `make`, runs their creation hooks and puts them away.
    template <class Make>
    void Build(Make&& make) {
        for (int i = 0; i < total_; ++i) {
            eng::Node* copy = make();
            if (copy == nullptr) return;  // a missing template is logged once by Instantiate
            copy->SetActive(true);  // under an active parent: creation and enable hooks run here
            eng::World::Current().RunCreationHooks(*copy);  // under an inactive one: creation hooks only
            copy->SetActive(false);
            T* item = copy->GetComponent<T>();
            if (item == nullptr) item = copy->GetComponentInChildren<T>(true);
            if (item == nullptr) {
                eng::Log::Error("A pool's template \"" + copy->name() + "\" has no component of the pooled type");
                eng::Destroy(*copy);
                return;
            }
            list_.emplace_back(item);
            roots_.emplace_back(copy);
        }
    }

    eng::Ref<eng::Node> templateNode_;  // the live model, when built from one
    std::string templatePath_;          // the asset path, when built from one
    int total_ = 0;
    eng::Ref<eng::Node> parent_;
    std::vector<eng::Ref<T>> list_;
    std::vector<eng::Ref<eng::Node>> roots_;  // the copies' top nodes, activated by Spawn()
    int index_ = -1;
    bool refusalLogged_ = false;  // the inactive parent was reported since the last hand-out
};

}  // namespace orbitwing
