#pragma once
// Which of the 32 object layers a query looks at: bit n set = layer n (640 = layers 7 and 9).
#include <cstdint>

namespace eng {

struct LayerMask {
    uint32_t bits = 0;
    // Whether the mask takes in objects of `layer`.
    constexpr bool has(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
    // The mask of a single layer.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    // Every layer.
    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
};

}  // namespace eng
