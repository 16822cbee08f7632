#pragma once
// A piece of behaviour or data attached to a node. Concrete components derive from Behaviour.
#include "engine/object/Object.h"

namespace eng {

class Node;
class Transform;
class Reflector;

class Component : public Object {
public:
    Node& node() const { return *node_; }
    Transform& transform() const;
    // Serialised fields, in the order files list them.
    virtual void Reflect(Reflector&) {}

protected:
    Component() = default;
    // The node's layer has just changed.
    virtual void OnLayerChanged() {}

private:
    friend class Node;
    friend class World;
    friend class ObjectBuilder;
    Node* node_ = nullptr;
};

}  // namespace eng
