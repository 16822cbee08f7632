#pragma once
// The base of everything that lives in a scene (nodes and components). Each object has an id with a
// generation, so weak references can tell at once that it was destroyed, even before its memory goes.
#include <cstdint>

namespace eng {

struct ObjectId {
    uint32_t index = 0;       // 0 = none
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId& o) const { return index == o.index && generation == o.generation; }
    constexpr bool operator!=(const ObjectId& o) const { return !(*this == o); }
    constexpr explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // False from the moment Destroy() is called on it or an ancestor.
    bool alive() const { return alive_; }

    // Looks up a live object by id; none once it was destroyed.
    static Object* Find(ObjectId id);

protected:
    // Called by the scene code when the object is marked destroyed: the id stops resolving at once.
    void MarkDead();
    friend class Node;

private:
    ObjectId id_;
    bool alive_ = true;
};

}  // namespace eng
