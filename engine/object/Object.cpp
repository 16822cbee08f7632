#include "engine/object/Object.h"

#include <vector>

namespace eng {
namespace {
// Slot table behind ids: slot 0 is never used, freed slots are reused with a higher generation.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct ObjectTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> freeList;
};
ObjectTable& Table() {
    static ObjectTable table;
    return table;
}
}  // namespace

Object::Object() {
    ObjectTable& t = Table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = this;
    id_ = ObjectId{index, t.slots[index].generation};
}

Object::~Object() {
    MarkDead();
    Table().freeList.push_back(id_.index);
}

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    Slot& s = Table().slots[id_.index];
    s.object = nullptr;
    ++s.generation;
}

Object* Object::Find(ObjectId id) {
    ObjectTable& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace eng
