#pragma once
// Handles into an audio backend. Both are opaque; None means "no clip" or "no voice".
#include <cstdint>

namespace eng {

// A clip loaded into a backend.
enum class ClipId : uint32_t { None = 0 };
// One playing of a clip. A handle goes stale once its voice ends: it then reads as not playing, and
// changes through it are ignored, even after its channel has been reused.
enum class VoiceId : uint64_t { None = 0 };

}  // namespace eng
