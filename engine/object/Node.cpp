/*
 * Creates and tears down scene nodes and reports changes of activation, components and parent to
 * the current World. A parent's destructor deletes its children. Only a root stores its scene, so
 * a deeper node finds it by climbing to the root.
 */
#include "engine/object/Node.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace eng {

Node::Node(std::string name) : name_(std::move(name)), transform_(*this) {}

Node& Node::Create(std::string name, Node* parent) {
    World& world = World::Current();
    Node* node = new Node(std::move(name));
    ++world.liveNodes_;
    if (parent) {
        node->rootScene_ = nullptr;
        node->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&node->transform_);
        node->transform_.MarkDirty();
        node->activeInHierarchy_ = parent->activeInHierarchy();
    } else {
        world.AddRoot(*node);
    }
    return *node;
}

Node::~Node() {
    // Children go with their parent; components first, as they may look at the children.
    components_.clear();
    for (Transform* c : transform_.children_) {
        // The link is cut first, so nothing run by the child's teardown can climb into this
        // half-destroyed parent.
        c->parent_ = nullptr;
        delete &c->node();
    }
    transform_.children_.clear();
    if (World::HasCurrent()) --World::Current().liveNodes_;
}

void Node::setLayer(int layer) {
    // Clamped before the comparison, so setting 40 on a node at layer 31 changes nothing and
    // notifies no component.
    int clamped = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    if (clamped == layer_) return;
    layer_ = clamped;
    // Index loop: a component may react by adding others.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->alive()) components_[i]->OnLayerChanged();
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (alive()) World::Current().OnActivationChanged(*this);
}

Node* Node::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->node() : nullptr;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent()) n = n->parent();
    return n->rootScene_;
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.node_ = this;
    components_.push_back(std::move(component));
    // The component is owned and linked to its node before the World hears of it, so its first
    // hooks can already use node() and GetComponent().
    World::Current().OnComponentAdded(*this, c);
    return c;
}

int Node::RootIndex() const {
    if (!rootScene_) return -1;
    const auto& roots = rootScene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Node::OnParentChanged(Scene* previousScene) {
    World& world = World::Current();
    // Both tests pair the new parent with the old rootScene_: a root that gained a parent leaves
    // the root list, a child that lost its parent joins it, and a move between two parents touches
    // neither.
    if (rootScene_ && transform_.parent()) world.RemoveRoot(*this);
    if (!transform_.parent() && !rootScene_) world.AddRoot(*this, previousScene);
    world.OnActivationChanged(*this);
}

Transform& Component::transform() const { return node_->transform(); }

void Destroy(Object& object) { World::Current().Destroy(object); }
void KeepAcrossLoads(Node& root) { World::Current().MoveToKept(root); }

}  // namespace eng
