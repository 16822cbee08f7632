/*
 * Keeps one attachment list per slot and searches it by name; a slot out of range finds nothing
 * and stores nothing.
 */
#include "engine/skeleton/Skin.h"

namespace eng::skel {

const Attachment* Skin::Find(int slot, std::string_view attachment) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
    for (const Attachment& a : slots_[static_cast<size_t>(slot)])
        if (a.name == attachment) return &a;
    return nullptr;
}

void Skin::Set(int slot, Attachment attachment) {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return;
    auto& list = slots_[static_cast<size_t>(slot)];
    for (Attachment& a : list)
        if (a.name == attachment.name) {
            // Replacing in place keeps pointers from Find valid, while the push_back below may
            // move the list.
            a = std::move(attachment);
            return;
        }
    list.push_back(std::move(attachment));
}

}  // namespace eng::skel
