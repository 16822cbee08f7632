#pragma once
// Position, rotation and scale of a node relative to its parent, with the world pose cached.
// 2D helpers work about the z axis: positive degrees turn counter-clockwise, "up" is local +y.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class Node;

class Transform {
public:
    explicit Transform(Node& node) : node_(&node) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Node& node() const { return *node_; }

    Vec3 localPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return localRot_; }
    void SetLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;                  // world
    void SetPosition(Vec3 world);
    Quat rotation() const;                  // world
    void SetRotation(Quat world);
    Vec3 lossyScale() const;                // world scale (exact when no parent rotates and scales unevenly)

    float rotationZ() const;                // world angle about z, degrees
    void SetRotationZ(float degrees);       // world angle about z
    float localRotationZ() const;
    void SetLocalRotationZ(float degrees);
    void RotateZ(float degrees);            // turns by degrees in its own frame
    Vec2 up() const;                        // world direction of local +y
    void SetUp(Vec2 dir);                   // turns about z so local +y points along dir; zero leaves it
    Vec2 right() const;                     // world direction of local +x
    Vec3 forward() const;                   // world direction of local +z

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;  // rotation only

    Transform* parent() const { return parent_; }
    // Moves under a new parent (nullptr: a scene root). worldPositionStays keeps the world pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const { return children_[static_cast<size_t>(i)]; }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    Transform* Find(std::string_view path) const;  // child by name, "A/B" for deeper
    bool IsChildOf(const Transform& ancestor) const;

    // Bumped whenever this transform or an ancestor changes; caches key on it.
    uint64_t version() const { return version_; }

private:
    friend class Node;
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;
    void DetachFromParent();

    Node* node_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPos_{};
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable Vec3 worldPos_{};
    mutable Quat worldRot_{};
    mutable Vec3 worldScale_{1, 1, 1};
    uint64_t version_ = 1;
};

}  // namespace eng
