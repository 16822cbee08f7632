/*
 * Walks a JSON tree in step with the fields a Reflect names and copies each member into its field.
 * A stack of frames follows the nesting: a Begin method that succeeds pushes the node it found and
 * the matching End pops it, so lookups go to the innermost open node. Problems are collected as
 * messages and reading carries on with the next field. The tree is held by pointer, so it must
 * outlive the reader and stay unchanged meanwhile.
 */
#include "engine/reflect/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/object/Node.h"
#include "engine/object/Ref.h"

namespace eng {
namespace {
// Each conversion below refuses a number its field cannot hold, rather than wrapping it or casting it
// out of range (undefined for a float).
template <class I>
bool ToWhole(const Json& j, I& out) {
    if (j.is_number_unsigned()) {
        uint64_t v = j.get<uint64_t>();
        // Compared at full width before narrowing: 3000000000 is refused for an int32_t instead of
        // turning negative.
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if constexpr (sizeof(I) < sizeof(int64_t))
            if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
        out = static_cast<I>(v);
        return true;
    }
    // A whole number written as a float ("3.0", "1e3"). -2^n is the least value of the type and 2^n the
    // first past its greatest; both are exact doubles.
    const double d = j.get<double>();
    // For int32_t this is 2147483648.0, so -2147483648.0 passes and 2147483648.0 does not. A
    // fraction such as 2.5 fails the floor test.
    const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
    if (std::floor(d) != d || d < -limit || d >= limit) return false;
    out = static_cast<I>(d);
    return true;
}
bool ToFloat(const Json& j, float& out) {
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}
// Takes minCount to n numbers. Elements the list leaves out keep what the caller put in out, and a
// failure midway leaves out partly written, so callers pass a scratch array holding defaults and
// copy it on success.
bool ReadFloats(const Json& j, float* out, size_t n, size_t minCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > n) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!j[i].is_number() || !ToFloat(j[i], out[i])) return false;
    return true;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// "#rrggbb" or "#rrggbbaa".
bool ReadHexColor(const std::string& s, Color& c) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha stays 1 when the text has six digits.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    c = {v[0], v[1], v[2], v[3]};
    return true;
}
}  // namespace

JsonReader::JsonReader(const Json& root, RefResolver resolver) : resolver_(std::move(resolver)) {
    stack_.push_back({&root});
}

// Finds the next value in the innermost node. In an array the name is ignored and the cursor picks
// the element, moving on only when consume is set; in an object the name decides and consume has
// no effect. Returns nullptr past the end of the array, for an unknown name, or when the node is
// neither.
const Json* JsonReader::Member(std::string_view name, bool consume) {
    Frame& f = stack_.back();
    if (f.node->is_array()) {
        if (f.cursor >= f.node->size()) return nullptr;
        const Json* e = &(*f.node)[f.cursor];
        if (consume) ++f.cursor;
        return e;
    }
    if (!f.node->is_object()) return nullptr;
    auto it = f.node->find(std::string(name));
    return it == f.node->end() ? nullptr : &*it;
}

std::string JsonReader::Label(std::string_view name) const {
    const Frame& f = stack_.back();
    // The cursor already stands past the element taken, so the first element, with the cursor at
    // 1, is labelled "0". In an array this must follow a consuming Member call.
    std::string step = f.node->is_array() ? std::to_string(f.cursor - 1) : std::string(name);
    return f.path.empty() ? step : f.path + "/" + step;
}

void JsonReader::Error(std::string_view name, const char* expected) {
    errors_.push_back("\"" + Label(name) + "\" should be " + expected);
}

void JsonReader::Rejected(std::string_view name, const char* expected) { Error(name, expected); }

void JsonReader::Prim(std::string_view name, PrimRef ref) {
    const Json* j = Member(name, true);
    // In a list the cursor has moved by now, so a null uses up its element while the field keeps
    // its value.
    if (!j || j->is_null()) return;
    switch (ref.type) {
        case PrimType::Bool:
            if (j->is_boolean()) ref.as<bool>() = j->get<bool>();
            else if (j->is_number_integer()) ref.as<bool>() = j->get<int64_t>() != 0;
            else Error(name, "true or false");
            break;
        case PrimType::Int32:
            if (!j->is_number()) Error(name, "a whole number");
            else if (!ToWhole(*j, ref.as<int32_t>())) Error(name, "a whole number from -2147483648 to 2147483647");
            break;
        case PrimType::Int64:
            if (!j->is_number()) Error(name, "a whole number");
            else if (!ToWhole(*j, ref.as<int64_t>()))
                Error(name, "a whole number from -9223372036854775808 to 9223372036854775807");
            break;
        case PrimType::Float:
            if (!j->is_number()) Error(name, "a number");
            else if (!ToFloat(*j, ref.as<float>())) Error(name, "a number within the range of a float");
            break;
        case PrimType::Double:
            if (j->is_number()) ref.as<double>() = j->get<double>();
            else Error(name, "a number");
            break;
        case PrimType::String:
            if (j->is_string()) ref.as<std::string>() = j->get<std::string>();
            else Error(name, "a text");
            break;
        case PrimType::Vec2: {
            float v[2] = {0, 0};
            if (ReadFloats(*j, v, 2, 2)) ref.as<Vec2>() = {v[0], v[1]};
            else Error(name, "[x, y]");
            break;
        }
        case PrimType::Vec3: {
            float v[3] = {0, 0, 0};
            // Two numbers are enough: [4, 5] gives z = 0.
            if (ReadFloats(*j, v, 3, 2)) ref.as<Vec3>() = {v[0], v[1], v[2]};
            else Error(name, "[x, y, z]");
            break;
        }
        case PrimType::Vec4: {
            float v[4] = {0, 0, 0, 0};
            if (ReadFloats(*j, v, 4, 4)) ref.as<Vec4>() = {v[0], v[1], v[2], v[3]};
            else Error(name, "[x, y, z, w]");
            break;
        }
        case PrimType::Color: {
            float v[4] = {1, 1, 1, 1};
            // Text that is not a valid colour falls through to the list test, which refuses it, so
            // one error is reported.
            if (j->is_string() && ReadHexColor(j->get<std::string>(), ref.as<Color>())) break;
            if (ReadFloats(*j, v, 4, 3)) ref.as<Color>() = {v[0], v[1], v[2], v[3]};
            else Error(name, "[r, g, b, a] or \"#rrggbb\"");
            break;
        }
        case PrimType::Quat: {
            // A bare number is an angle about z in degrees.
            if (float degrees = 0; j->is_number() && ToFloat(*j, degrees)) {
                ref.as<Quat>() = Quat::Z(degrees);
                break;
            }
            // A number too large for a float also arrives here and is refused, as it is not a
            // list.
            float v[4] = {0, 0, 0, 1};
            if (ReadFloats(*j, v, 4, 4)) ref.as<Quat>() = {v[0], v[1], v[2], v[3]};
            else Error(name, "degrees or [x, y, z, w]");
            break;
        }
    }
}

void JsonReader::ObjRef(std::string_view name, RefBase& ref) {
    const Json* j = Member(name, true);
    if (!j) return;
    // Unlike the plain values, a null here clears the reference; a missing member leaves it alone.
    if (j->is_null()) {
        ref.Assign(nullptr);
        return;
    }
    // Without a resolver, every reference that is not null is reported as pointing at nothing.
    Object* target = resolver_ ? resolver_(*j) : nullptr;
    if (!target) {
        ref.Assign(nullptr);
        errors_.push_back("\"" + Label(name) + "\" points at nothing: " + j->dump());
        return;
    }
    if (ref.Assign(target)) return;
    // A path to a node fills a component reference with the node's first component of that type.
    if (auto* node = dynamic_cast<Node*>(target))
        for (const auto& c : node->components())
            if (c->alive() && ref.Assign(c.get())) return;
    ref.Assign(nullptr);
    errors_.push_back("\"" + Label(name) + "\" points at an object of another type");
}

bool JsonReader::BeginStruct(std::string_view name) {
    const Json* j = Member(name, true);
    if (!j || j->is_null()) return false;
    if (!j->is_object()) {
        Error(name, "an object of members");
        return false;
    }
    // The label is worked out before the push, while the parent is still the top frame: "K_2"
    // inside "ships" becomes "ships/K_2". Nothing is pushed when this method returns false, so
    // EndStruct must follow only a true result.
    stack_.push_back({j, 0, Label(name)});
    return true;
}
void JsonReader::EndStruct() { stack_.pop_back(); }

std::optional<size_t> JsonReader::BeginArray(std::string_view name, size_t) {
    const Json* j = Member(name, true);
    if (!j || j->is_null()) return std::nullopt;
    if (!j->is_array()) {
        Error(name, "a list");
        return std::nullopt;
    }
    stack_.push_back({j, 0, Label(name)});
    // The length comes from the document; the field's current size is ignored.
    return j->size();
}
void JsonReader::EndArray() { stack_.pop_back(); }

bool JsonReader::BeginMap(std::string_view name, std::vector<std::string>& keys) {
    const Json* j = Member(name, true);
    if (!j || j->is_null()) return false;
    if (!j->is_object()) {
        Error(name, "an object of entries");
        return false;
    }
    // The caller's keys are replaced by the document's, in the order written, and stay untouched
    // when the member is missing, null or of the wrong form.
    keys.clear();
    for (auto it = j->begin(); it != j->end(); ++it) keys.push_back(it.key());
    stack_.push_back({j, 0, Label(name)});
    return true;
}
void JsonReader::EndMap() { stack_.pop_back(); }

bool JsonReader::Present(std::string_view name, bool) {
    // Only peeks, so the read that follows still gets this same element.
    const Json* j = Member(name, false);
    // A null element has no value to read after it, so it is stepped over here: in [null, 5] the
    // next call sees 5 instead of the null again.
    if (j && j->is_null() && stack_.back().node->is_array()) ++stack_.back().cursor;
    return j && !j->is_null();
}

}  // namespace eng
