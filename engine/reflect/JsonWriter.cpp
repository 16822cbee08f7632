/*
 * Builds a JSON tree from the fields a Reflect names. Each value goes through Put into the
 * innermost open container, and the Begin and End methods push and pop those containers. The stack
 * points into the tree itself, which holds because nothing is added to a parent while a child of
 * it is open.
 */
#include "engine/reflect/JsonWriter.h"

#include <cstdio>
#include <cstdlib>

#include "engine/object/Ref.h"

namespace eng {

JsonWriter::JsonWriter(Json& out, RefEncoder encoder) : encoder_(std::move(encoder)) { stack_.push_back(&out); }

Json JsonWriter::FloatValue(float f) {
    if (f != f) return Json(nullptr);  // NaN has no JSON form
    char buf[32];
    // Nine significant digits identify any finite float, so the loop stops there at the latest:
    // 0.1f passes at 6, one third needs 8 ("0.33333334").
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    // Parsed as a double, because widening the float itself would bring back its extra digits.
    return Json(std::strtod(buf, nullptr));
}

// Appends to an array, ignoring the name, or sets the named member of an object, replacing an
// earlier value. The returned reference can dangle once a sibling is added.
Json& JsonWriter::Put(std::string_view name, Json value) {
    Json& top = *stack_.back();
    if (top.is_array()) {
        top.push_back(std::move(value));
        return top.back();
    }
    Json& slot = top[std::string(name)];
    slot = std::move(value);
    return slot;
}

void JsonWriter::Prim(std::string_view name, PrimRef ref) {
    switch (ref.type) {
        case PrimType::Bool: Put(name, ref.as<bool>()); break;
        case PrimType::Int32: Put(name, ref.as<int32_t>()); break;
        case PrimType::Int64: Put(name, ref.as<int64_t>()); break;
        case PrimType::Float: Put(name, FloatValue(ref.as<float>())); break;
        case PrimType::Double: Put(name, ref.as<double>()); break;
        case PrimType::String: Put(name, ref.as<std::string>()); break;
        case PrimType::Vec2: {
            const Vec2& v = ref.as<Vec2>();
            Put(name, Json::array({FloatValue(v.x), FloatValue(v.y)}));
            break;
        }
        case PrimType::Vec3: {
            const Vec3& v = ref.as<Vec3>();
            Put(name, Json::array({FloatValue(v.x), FloatValue(v.y), FloatValue(v.z)}));
            break;
        }
        case PrimType::Vec4: {
            const Vec4& v = ref.as<Vec4>();
            Put(name, Json::array({FloatValue(v.x), FloatValue(v.y), FloatValue(v.z), FloatValue(v.w)}));
            break;
        }
        case PrimType::Color: {
            const Color& c = ref.as<Color>();
            Put(name, Json::array({FloatValue(c.r), FloatValue(c.g), FloatValue(c.b), FloatValue(c.a)}));
            break;
        }
        case PrimType::Quat: {
            const Quat& q = ref.as<Quat>();
            Put(name, Json::array({FloatValue(q.x), FloatValue(q.y), FloatValue(q.z), FloatValue(q.w)}));
            break;
        }
    }
}

void JsonWriter::ObjRef(std::string_view name, RefBase& ref) {
    // An empty reference, or a writer without an encoder, stores null.
    Put(name, encoder_ && ref.object() ? encoder_(ref) : Json(nullptr));
}

bool JsonWriter::BeginStruct(std::string_view name) {
    Json& j = Put(name, Json::object());
    stack_.push_back(&j);
    return true;
}
void JsonWriter::EndStruct() { stack_.pop_back(); }

std::optional<size_t> JsonWriter::BeginArray(std::string_view name, size_t currentSize) {
    Json& j = Put(name, Json::array());
    stack_.push_back(&j);
    return currentSize;
}
void JsonWriter::EndArray() { stack_.pop_back(); }

// The key list is left as the caller passed it, since writing takes no keys from the document.
bool JsonWriter::BeginMap(std::string_view name, std::vector<std::string>&) {
    Json& j = Put(name, Json::object());
    stack_.push_back(&j);
    return true;
}
void JsonWriter::EndMap() { stack_.pop_back(); }

bool JsonWriter::Present(std::string_view name, bool hasValue) {
    // The explicit null keeps an absent value's place, so later elements of a list do not shift.
    if (!hasValue) Put(name, Json(nullptr));
    return hasValue;
}

}  // namespace eng
