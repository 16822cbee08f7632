/*
 * Gives each object a slot in a shared table on construction and frees the slot for reuse on
 * destruction.
 */
#include "engine/object/Object.h"

namespace eng {

Object::Object() {
    if (slots_.empty()) slots_.push_back(Slot{});  // slot 0: "none"
    uint32_t index;
    if (!freeList_.empty()) {
        index = freeList_.back();
        freeList_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    slots_[index].object = this;
    id_ = ObjectId{index, slots_[index].generation};
}

Object::~Object() {
    MarkDead();
    freeList_.push_back(id_.index);
}

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    Slot& s = slots_[id_.index];
    s.object = nullptr;
    // From here an id such as {5, 1} no longer matches its slot, now at generation 2, whoever
    // reuses index 5.
    ++s.generation;
}

}  // namespace eng
