#pragma once
// The scene object: a name, a layer, an own active flag, a transform and an ordered list of components.
// Nodes are created with Node::Create or by instantiating templates, and go with Destroy().
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace eng {

class Scene;

class Node final : public Object {
public:
    // A new active node under parent, or a root of the active scene when parent is null.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31; the node's components hear of a change (colliders move lists)

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && alive(); }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Node* parent() const { return transform_.parent() ? &transform_.parent()->node() : nullptr; }
    Node* Child(int i) const { return &transform_.child(i)->node(); }
    int childCount() const { return transform_.childCount(); }
    Node* FindChild(std::string_view path) const;  // "A/B"
    void SetParent(Node* parent, bool worldPositionStays = true) {
        transform_.SetParent(parent ? &parent->transform_ : nullptr, worldPositionStays);
    }

    Scene* scene() const;  // the scene of its root

    // Adds a component; on an active node its OnCreate and OnEnable run before this returns.
    template <class T>
    T& AddComponent();
    // Adds a component made elsewhere (the registry's factories); same lifecycle as AddComponent.
    Component& AddComponent(std::unique_ptr<Component> component);

    // First live component of type T (T may be an interface), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = As<T>(c.get())) out.push_back(t);
    }
    // The component as a T, or none. A final T is told by its exact type, far cheaper than the cast's
    // search of the class tree that the layout and the buttons would run over every node each frame.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>) return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else return dynamic_cast<T*>(c);
    }
    // Depth-first pre-order over the subtree, this node first; inactive nodes skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->node().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents<T>(out);
        for (Transform* c : transform_.children()) c->node().GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    int RootIndex() const;  // position among its scene's roots, or -1

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;
    friend class ObjectBuilder;
    explicit Node(std::string name);
    void OnParentChanged(Scene* previousScene);

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* rootScene_ = nullptr;  // set on roots only
};

template <class T>
T& Node::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        Behaviour& b = ref;
        b.hookMask_ = detail::HookMaskOf<T>();
        b.executionOrder_ = detail::ExecutionOrderOf<T>();
    }
    AddComponent(std::move(owned));
    return ref;
}

// Marks an object destroyed now (references read none at once) and tears it down at the end of the frame.
void Destroy(Object& object);
inline void Destroy(Object* object) { if (object) Destroy(*object); }
// Moves a root node into the scene kept across loads.
void KeepAcrossLoads(Node& root);

}  // namespace eng
