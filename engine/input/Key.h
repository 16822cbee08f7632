#pragma once
// The keys the engine reports: the arrows, W A S D and Escape. One bit each in a frame's key masks.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

enum class Key : uint8_t { Left, Right, Up, Down, A, D, W, S, Escape, Count };

// The key's bit in a key mask.
constexpr uint32_t KeyBit(Key k) { return 1u << static_cast<uint32_t>(k); }

// The key of a script's name ("left", "right", "up", "down", "a", "d", "w", "s", "escape"), none otherwise.
inline std::optional<Key> KeyFromName(std::string_view name) {
    constexpr std::string_view names[] = {"left", "right", "up", "down", "a", "d", "w", "s", "escape"};
    for (size_t i = 0; i < sizeof(names) / sizeof(names[0]); ++i)
        if (names[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace eng
