#pragma once
// A named set of attachments per slot. The "default" skin holds what every other skin falls back on.
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Attachment.h"

namespace eng::skel {

class Skin {
public:
    Skin(std::string name, size_t slotCount) : name_(std::move(name)), slots_(slotCount) {}

    const std::string& name() const { return name_; }
    // The slot's attachment of that name in this skin, or none.
    const Attachment* Find(int slot, std::string_view attachment) const;
    // Adds or replaces an attachment of a slot.
    void Set(int slot, Attachment attachment);
    // Every attachment of a slot in this skin.
    const std::vector<Attachment>& attachments(int slot) const { return slots_[static_cast<size_t>(slot)]; }

private:
    std::string name_;
    std::vector<std::vector<Attachment>> slots_;
};

}  // namespace eng::skel
