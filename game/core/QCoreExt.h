#pragma once
// Small stateless helpers shared across the game: the ";"-lists of the configuration tables, the
// weighted drop, 2D turns, short number forms and the map camera's ground ray.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace orbitwing {

struct QCoreExt {
    // Integers separated by ";" ("3;4;5"); a blank text gives an empty list. Entries are trimmed and blank
    // ones skipped; an entry that is not an integer reads as 0 and is logged.
    static std::vector<int> StringToIntList(std::string_view str);
    // The same list, each number taken as a value of E.
    template <class E>
    static std::vector<E> StringToEnumList(std::string_view str) {
        std::vector<E> out;
        for (int v : StringToIntList(str)) out.push_back(static_cast<E>(v));
        return out;
    }
    // Numbers separated by ";", each multiplied by 0.01 ("150;25" gives {1.5, 0.25}); same reading rules.
    static std::vector<float> StringIntToFloatList(std::string_view str);

    // A weighted draw from the gameplay stream: r uniform in 0..max (both included), then the first index
    // whose running subtraction brings r to 0 or below; rates.size() when none does (nothing drawn).
    // With max 1000 the weights are per mille; index 0 comes up whenever r starts at 0, whatever its weight.
    static int RandomDrop(std::span<const int> rates, int max);
    // The drop for a given r, without drawing.
    static int DropIndex(std::span<const int> rates, int r);

    // v turned counter-clockwise by `degrees`.
    static eng::Vec2 Rotate(eng::Vec2 v, float degrees);
    // Thousands shortened by "K" per step of integer division: 999 "999", 1500 "1K", 1500000 "1KK";
    // below 1000 the number is grouped ("#,0").
    static std::string FormatNumberK(int64_t num);

    // Meets `ray` with the ground plane y = 0. A ray parallel to the plane gives false and distance 0;
    // otherwise distance = -origin.y / direction.y and the result is distance > 0. `intersectPoint` is
    // origin + direction x distance either way, so a ray pointing away yields a point behind its origin.
    static bool PlaneYCast(const eng::Ray& ray, eng::Vec3& intersectPoint);
};

}  // namespace orbitwing
