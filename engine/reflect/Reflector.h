#pragma once
// The field visitor every serialised type is written against, once:
//
//   void Reflect(eng::Reflector& r) { r("id", id); r("name", name); r("waves", waves); }
//
// One Reflect serves the JSON reader and writer, the CSV row importer, object templates, the copy of a
// live subtree and path lookups. Fields not named in Reflect are run-time state and are never written.
// Supported field types: bool, int32, int64, float, double, std::string, Vec2/3/4, Color, Quat,
// enumerations (as their numbers), std::vector<T>, std::map<std::string, T>, std::optional<T>,
// object references (Ref<T>) and nested value types that have a Reflect member.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class RefBase;

enum class PrimType { Bool, Int32, Int64, Float, Double, String, Vec2, Vec3, Vec4, Color, Quat };

// A typed pointer to one primitive field.
struct PrimRef {
    PrimType type;
    void* ptr;
    template <class T> T& as() const { return *static_cast<T*>(ptr); }
};

class Reflector;

template <class T>
concept Reflectable = requires(T& t, Reflector& r) { t.Reflect(r); };

class Reflector {
public:
    virtual ~Reflector() = default;

    void operator()(std::string_view name, bool& v) { Prim(name, {PrimType::Bool, &v}); }
    void operator()(std::string_view name, int32_t& v) { Prim(name, {PrimType::Int32, &v}); }
    void operator()(std::string_view name, int64_t& v) { Prim(name, {PrimType::Int64, &v}); }
    void operator()(std::string_view name, float& v) { Prim(name, {PrimType::Float, &v}); }
    void operator()(std::string_view name, double& v) { Prim(name, {PrimType::Double, &v}); }
    void operator()(std::string_view name, std::string& v) { Prim(name, {PrimType::String, &v}); }
    void operator()(std::string_view name, Vec2& v) { Prim(name, {PrimType::Vec2, &v}); }
    void operator()(std::string_view name, Vec3& v) { Prim(name, {PrimType::Vec3, &v}); }
    void operator()(std::string_view name, Vec4& v) { Prim(name, {PrimType::Vec4, &v}); }
    void operator()(std::string_view name, Color& v) { Prim(name, {PrimType::Color, &v}); }
    void operator()(std::string_view name, Quat& v) { Prim(name, {PrimType::Quat, &v}); }

    // Enumerations travel as their numbers.
    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view name, E& v) {
        int32_t n = static_cast<int32_t>(v);
        Prim(name, {PrimType::Int32, &n});
        v = static_cast<E>(n);
    }

    // Object references: Ref<T> and friends derive from RefBase.
    template <class R>
        requires std::is_base_of_v<RefBase, R>
    void operator()(std::string_view name, R& ref) {
        ObjRef(name, ref);
    }

    // Nested value types.
    template <Reflectable T>
    void operator()(std::string_view name, T& v) {
        if (!BeginStruct(name)) return;
        v.Reflect(*this);
        EndStruct();
    }

    template <class T>
    void operator()(std::string_view name, std::vector<T>& list) {
        std::optional<size_t> n = BeginArray(name, list.size());
        if (!n) return;
        if (*n != list.size()) list.resize(*n);
        for (size_t i = 0; i < list.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool b = list[i];
                (*this)(std::string_view{}, b);
                list[i] = b;
            } else {
                (*this)(std::string_view{}, list[i]);
            }
        }
        EndArray();
    }

    template <class T>
    void operator()(std::string_view name, std::map<std::string, T>& map) {
        std::vector<std::string> keys;
        keys.reserve(map.size());
        for (auto& entry : map) keys.push_back(entry.first);
        if (!BeginMap(name, keys)) return;
        for (const std::string& key : keys) (*this)(key, map[key]);
        EndMap();
    }

    template <class T>
    void operator()(std::string_view name, std::optional<T>& value) {
        if (!Present(name, value.has_value())) {
            value.reset();
            return;
        }
        if (!value) value.emplace();
        (*this)(name, *value);
    }

    // True for visitors that fill fields from data (readers), false for those that only look.
    virtual bool IsReading() const = 0;

protected:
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
};

}  // namespace eng
