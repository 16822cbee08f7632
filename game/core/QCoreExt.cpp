/*
 * Parses the number lists, draws weighted drops and does small vector, text and ray sums. Both
 * list readers share one entry walker and differ only in how they parse and scale; the random drop
 * only draws a number and leaves the choice to DropIndex, which is repeatable for a given r.
 */
#include "game/core/QCoreExt.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/core/GameConstant.h"

namespace orbitwing {
namespace {

// Calls visit(entry) for every non-blank ";"-entry, trimmed.
template <class Visit>
void ForEachEntry(std::string_view text, Visit visit) {
    if (eng::text::Trim(text).empty()) return;
    for (const std::string& piece : eng::text::Split(text, ';')) {
        std::string entry = eng::text::Trim(piece);
        if (!entry.empty()) visit(entry);
    }
}

void LogBadEntry(std::string_view list, std::string_view entry, const char* what) {
    eng::Log::Warning("List '" + std::string(list) + "': entry '" + std::string(entry) + "' is not " + what + ", read as 0");
}

}  // namespace

std::vector<int> QCoreExt::StringToIntList(std::string_view str) {
    std::vector<int> out;
    ForEachEntry(str, [&](std::string_view entry) {
        auto v = eng::text::ParseInt(entry);
        if (!v) LogBadEntry(str, entry, "an integer");
        // A bad entry still takes its place as 0, so the items after it keep their index; blank
        // entries take none.
        out.push_back(v.value_or(0));
    });
    return out;
}

std::vector<float> QCoreExt::StringIntToFloatList(std::string_view str) {
    std::vector<float> out;
    ForEachEntry(str, [&](std::string_view entry) {
        auto v = eng::text::ParseFloat(entry);
        if (!v) LogBadEntry(str, entry, "a number");
        out.push_back(v.value_or(0.0f) * 0.01f);
    });
    return out;
}

int QCoreExt::RandomDrop(std::span<const int> rates, int max) {
    return DropIndex(rates, GameConstant::rnd.RangeInclusive(0, max));
}

int QCoreExt::DropIndex(std::span<const int> rates, int r) {
    for (size_t i = 0; i < rates.size(); ++i) {
        // With rates {200, 300}, r = 250 leaves 50, then -250, giving index 1; r = 600 leaves 400,
        // then 100, giving 2, which is past the last rate, so callers must check before indexing.
        r -= rates[i];
        if (r <= 0) return static_cast<int>(i);
    }
    return static_cast<int>(rates.size());
}

eng::Vec2 QCoreExt::Rotate(eng::Vec2 v, float degrees) {
    // Degrees to radians; (1, 0) turned by 90 gives (0, 1).
    float d = degrees * 0.017453292f;
    float c = std::cos(d), s = std::sin(d);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::string QCoreExt::FormatNumberK(int64_t num) {
    // Each level drops the remainder, so 1999 gives "1K". Negative numbers never reach this branch
    // and are grouped in full.
    if (num >= 1000) return FormatNumberK(num / 1000) + "K";
    return eng::text::FormatGrouped(num);
}

bool QCoreExt::PlaneYCast(const eng::Ray& ray, eng::Vec3& intersectPoint) {
    constexpr float kParallel = 1e-6f;  // |direction . up| below this counts as parallel
    float facing = ray.direction.y;
    float distance = 0;
    bool hit = false;
    // Guards the division; for a parallel ray distance stays 0 and the point is the ray's origin.
    if (std::fabs(facing) >= kParallel) {
        distance = -ray.origin.y / facing;
        hit = distance > 0;
    }
    intersectPoint = ray.origin + ray.direction * distance;
    return hit;
}

}  // namespace orbitwing
