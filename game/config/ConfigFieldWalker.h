#pragma once
// Visits the primitive fields of a record in declaration order, handing each to a callback with its
// position: the same positions the CSV import fills. Nested values are skipped (records have none).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

template <class Visit>  // void(size_t index, std::string_view name, eng::PrimRef field)
class ConfigFieldWalker : public eng::Reflector {
public:
    // `writes`: whether the callback changes the fields it is handed.
    ConfigFieldWalker(Visit visit, bool writes) : visit_(std::move(visit)), writes_(writes) {}

    bool IsReading() const override { return writes_; }  // a walk that sets fields reads data into them

protected:
    // Hands the field to the callback with its position.
    void Prim(std::string_view name, eng::PrimRef field) override { visit_(index_++, name, field); }
    // Nested values are skipped.
    bool BeginStruct(std::string_view) override { return false; }
    void EndStruct() override {}
    std::optional<size_t> BeginArray(std::string_view, size_t) override { return std::nullopt; }
    void EndArray() override {}
    bool BeginMap(std::string_view, std::vector<std::string>&) override { return false; }
    void EndMap() override {}
    bool Present(std::string_view, bool hasValue) override { return hasValue; }

private:
    Visit visit_;        // called for each primitive field
    bool writes_;        // the callback changes fields
    size_t index_ = 0;   // position of the next primitive field
};

// Walks the fields of a record; `writes` tells whether the callback changes them.
template <class T, class Visit>
void WalkConfigFields(T& record, Visit visit, bool writes = false) {
    ConfigFieldWalker<Visit> walker(std::move(visit), writes);
    record.Reflect(walker);
}

// Walks the fields of a record that stays as it is: the callback sees each one as an eng::ConstPrimRef.
template <class T, class Visit>  // void(size_t index, std::string_view name, eng::ConstPrimRef field)
void WalkConfigFields(const T& record, Visit visit) {
    auto look = [&visit](size_t index, std::string_view name, eng::PrimRef field) { visit(index, name, field); };
    ConfigFieldWalker<decltype(look)> walker(std::move(look), false);
    walker.Look(record);
}

}  // namespace orbitwing
