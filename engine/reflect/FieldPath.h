#pragma once
// Finds the field that a "/" path of field names leads to inside a reflected value, through the same
// Reflect that stores it: "gold" is a root field, "setting/isMusicOn" a field of the nested "setting",
// and a step into a dictionary takes the entry of that key ("ships/K_2"). Lists are not walked into.
//
//   int* gold = eng::FieldPath::Get<int>(playerData, "gold");   // nullptr: no such field, or not an int
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Reflector.h"

namespace eng {

class FieldPath final : public Reflector {
public:
    // A field found by its path: its exact type and address.
    struct Target {
        const std::type_info* type = nullptr;
        void* field = nullptr;
    };

    // The field at `path` inside root; none when a step names nothing or the path is empty.
    template <class Root>
    static std::optional<Target> Find(Root& root, std::string_view path) {
        FieldPath walker(path);
        if (walker.segments_.empty()) return std::nullopt;
        root.Reflect(walker);
        return walker.found_;
    }
    // The field at `path` when it is exactly a T, else nullptr.
    template <class T, class Root>
    static T* Get(Root& root, std::string_view path) {
        std::optional<Target> t = Find(root, path);
        return t && *t->type == typeid(T) ? static_cast<T*>(t->field) : nullptr;
    }

    bool IsReading() const override { return false; }  // only looks

protected:
    bool Field(std::string_view name, const std::type_info& type, void* field) override;
    void Prim(std::string_view, PrimRef) override {}
    bool BeginStruct(std::string_view) override;
    void EndStruct() override;
    std::optional<size_t> BeginArray(std::string_view, size_t) override;
    void EndArray() override {}
    bool BeginMap(std::string_view, std::vector<std::string>&) override;
    void EndMap() override;
    bool Present(std::string_view, bool hasValue) override { return hasValue; }

private:
    explicit FieldPath(std::string_view path);

    std::vector<std::string> segments_;  // the path's steps; empty steps make the path name nothing
    size_t depth_ = 0;                   // steps matched by the structs and maps entered so far
    bool done_ = false;                  // found, or left the one branch that could hold it
    std::optional<Target> found_;
};

}  // namespace eng
