#pragma once
// The field visitor every serialised type is written against, once:
//
//   void Reflect(eng::Reflector& r) { r("id", id); r("name", name); r("waves", waves); }
//
// One Reflect serves the JSON reader and writer, the CSV row importer, object templates, the copy of a
// live subtree and path lookups. Fields not named in Reflect are run-time state and are never written.
// Supported field types: bool, int32, int64, float, double, std::string, Vec2/3/4, Color, Quat,
// LocalDateTime (as text: "2026-12-17T00:00:00+07:00"),
// enumerations (as their numbers), std::vector<T>, std::map<std::string, T> (keys sorted),
// OrderedMap<T> (keys in insertion order), std::optional<T>, object references (Ref<T>) and nested value
// types that have a Reflect member.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/reflect/OrderedMap.h"

namespace eng {

class RefBase;

enum class PrimType { Bool, Int32, Int64, Float, Double, String, Vec2, Vec3, Vec4, Color, Quat };

// A typed pointer to one primitive field.
struct PrimRef {
    PrimType type;
    void* ptr;
    template <class T> T& as() const { return *static_cast<T*>(ptr); }
};

// The same, for a field that is only looked at.
struct ConstPrimRef {
    PrimType type;
    const void* ptr;
    ConstPrimRef(PrimType t, const void* p) : type(t), ptr(p) {}
    ConstPrimRef(PrimRef ref) : type(ref.type), ptr(ref.ptr) {}  // implicit: any field may be looked at
    template <class T> const T& as() const { return *static_cast<const T*>(ptr); }
};

class Reflector;

template <class T>
concept Reflectable = requires(T& t, Reflector& r) { t.Reflect(r); };

// Every operator below writes a field only for a reader (IsReading() true): a visitor that only looks
// leaves the value exactly as it was, which is what lets Look walk a const value.
class Reflector {
public:
    virtual ~Reflector() = default;

    // Walks a value that must stay as it is. Reflect is written once, non-const, because readers share
    // it; this visitor must only look (IsReading() false, and its hooks write nothing), so the value is
    // never changed. A reader is refused: false, nothing visited.
    template <Reflectable T>
    bool Look(const T& value) {
        if (IsReading()) return false;
        const_cast<T&>(value).Reflect(*this);
        return true;
    }

    void operator()(std::string_view name, bool& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Bool, &v});
    }
    void operator()(std::string_view name, int32_t& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Int32, &v});
    }
    void operator()(std::string_view name, int64_t& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Int64, &v});
    }
    void operator()(std::string_view name, float& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Float, &v});
    }
    void operator()(std::string_view name, double& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Double, &v});
    }
    void operator()(std::string_view name, std::string& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::String, &v});
    }
    void operator()(std::string_view name, Vec2& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Vec2, &v});
    }
    void operator()(std::string_view name, Vec3& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Vec3, &v});
    }
    void operator()(std::string_view name, Vec4& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Vec4, &v});
    }
    void operator()(std::string_view name, Color& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Color, &v});
    }
    void operator()(std::string_view name, Quat& v) {
        if (!Field(name, typeid(v), &v)) Prim(name, {PrimType::Quat, &v});
    }

    // Dates travel as ISO 8601 text with seconds and the UTC offset; a stored text that is not such a
    // date leaves the field as it was and is reported.
    void operator()(std::string_view name, LocalDateTime& v) {
        if (Field(name, typeid(v), &v)) return;
        std::string text = v.ToIso8601();
        Prim(name, {PrimType::String, &text});
        if (!IsReading()) return;
        if (std::optional<LocalDateTime> read = LocalDateTime::ParseIso8601(text)) v = *read;
        else Rejected(name, "a date and time such as \"2026-12-17T00:00:00+07:00\"");
    }

    // Enumerations travel as their numbers.
    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view name, E& v) {
        if (Field(name, typeid(v), &v)) return;
        int32_t n = static_cast<int32_t>(v);
        Prim(name, {PrimType::Int32, &n});
        if (IsReading()) v = static_cast<E>(n);
    }

    // Object references: Ref<T> and friends derive from RefBase.
    template <class R>
        requires std::is_base_of_v<RefBase, R>
    void operator()(std::string_view name, R& ref) {
        if (!Field(name, typeid(ref), &ref)) ObjRef(name, ref);
    }

    // Nested value types.
    template <Reflectable T>
    void operator()(std::string_view name, T& v) {
        if (Field(name, typeid(v), &v) || !BeginStruct(name)) return;
        v.Reflect(*this);
        EndStruct();
    }

    template <class T>
    void operator()(std::string_view name, std::vector<T>& list) {
        if (Field(name, typeid(list), &list)) return;
        std::optional<size_t> n = BeginArray(name, list.size());
        if (!n) return;
        if (*n != list.size() && IsReading()) list.resize(*n);
        for (size_t i = 0; i < list.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool b = list[i];
                (*this)(std::string_view{}, b);
                if (IsReading()) list[i] = b;
            } else {
                (*this)(std::string_view{}, list[i]);
            }
        }
        EndArray();
    }

    template <class T>
    void operator()(std::string_view name, std::map<std::string, T>& map) {
        if (Field(name, typeid(map), &map)) return;
        std::vector<std::string> keys;
        keys.reserve(map.size());
        for (auto& entry : map) keys.push_back(entry.first);
        if (!BeginMap(name, keys)) return;
        for (const std::string& key : keys) {
            if (IsReading()) {
                (*this)(key, map[key]);
            } else if (auto it = map.find(key); it != map.end()) {
                (*this)(key, it->second);
            }
        }
        EndMap();
    }

    // Readers rebuild the map from the stored keys, in their stored order, each value starting from T{}.
    template <class T>
    void operator()(std::string_view name, OrderedMap<T>& map) {
        if (Field(name, typeid(map), &map)) return;
        std::vector<std::string> keys = map.Keys();
        if (!BeginMap(name, keys)) return;
        if (IsReading()) {
            OrderedMap<T> read;
            for (const std::string& key : keys) (*this)(key, read[key]);
            map = std::move(read);
        } else {
            for (const std::string& key : keys)
                if (T* value = map.Find(key)) (*this)(key, *value);
        }
        EndMap();
    }

    template <class T>
    void operator()(std::string_view name, std::optional<T>& value) {
        if (Field(name, typeid(value), &value)) return;
        if (!Present(name, value.has_value())) {
            if (IsReading()) value.reset();
            return;
        }
        if (!value && !IsReading()) return;
        if (!value) value.emplace();
        (*this)(name, *value);
    }

    // True for visitors that fill fields from data (readers), false for those that only look.
    virtual bool IsReading() const = 0;

protected:
    // Offered every field, with its exact type, before it is visited; returning true means the visitor
    // has dealt with it and the field is neither visited nor descended into (path lookups use this).
    virtual bool Field(std::string_view /*name*/, const std::type_info& /*type*/, void* /*field*/) { return false; }
    virtual void Prim(std::string_view name, PrimRef ref) = 0;
    virtual void ObjRef(std::string_view /*name*/, RefBase& /*ref*/) {}
    // Returns false to skip the struct (a reader whose data lacks it).
    virtual bool BeginStruct(std::string_view name) = 0;
    virtual void EndStruct() = 0;
    // Given the current element count, returns how many elements to visit (readers: the stored count),
    // or none to leave the list alone.
    virtual std::optional<size_t> BeginArray(std::string_view name, size_t currentSize) = 0;
    virtual void EndArray() = 0;
    // Writers receive the map's keys; readers replace them with the stored keys. False skips the map.
    virtual bool BeginMap(std::string_view name, std::vector<std::string>& keys) = 0;
    virtual void EndMap() = 0;
    // Writers get whether the optional holds a value and return it; readers return whether data has one.
    virtual bool Present(std::string_view name, bool hasValue) = 0;
    // A reader's value that a field type refused after reading it (a text that is no date), named as
    // the member just visited; readers that report errors list it, others ignore it.
    virtual void Rejected(std::string_view /*name*/, const char* /*expected*/) {}
};

}  // namespace eng
