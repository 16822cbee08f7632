#pragma once
// A slot of a posed skeleton: the attachment it shows now (none when hidden) and its tint.
#include "engine/base/Math.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SlotData.h"

namespace eng::skel {

struct Slot {
    const SlotData* data = nullptr;
    const Attachment* attachment = nullptr;
    Color color;
};

}  // namespace eng::skel
