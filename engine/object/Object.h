#pragma once
// The base of everything that lives in a scene (nodes and components). Each object has an id with a
// generation, so weak references can tell at once that it was destroyed, even before its memory goes.
#include <cstdint>
#include <vector>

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

    // Looks up a live object by id; none once it was destroyed. Every weak reference asks this on every
    // use, so it is a load and a compare, inline.
    static Object* Find(ObjectId id) {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

protected:
    // Called by the scene code when the object is marked destroyed: the id stops resolving at once.
    void MarkDead();
    friend class Node;

private:
    // The table behind ids: slot 0 is never used, freed slots are reused with a higher generation. Empty
    // until the first object (so it is ready before any other static starts, and outlives them all).
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static inline std::vector<Slot> slots_;
    static inline std::vector<uint32_t> freeList_;

    ObjectId id_;
    bool alive_ = true;
};

}  // namespace eng
