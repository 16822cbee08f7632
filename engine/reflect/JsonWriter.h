#pragma once
// Writes reflected fields as JSON members, in the order Reflect names them.
#include <functional>

#include "engine/reflect/Json.h"
#include "engine/reflect/Reflector.h"

namespace eng {

class JsonWriter final : public Reflector {
public:
    // Turns a reference into its stored form (null when it points nowhere).
    using RefEncoder = std::function<Json(const RefBase& ref)>;

    explicit JsonWriter(Json& out, RefEncoder encoder = {});
    bool IsReading() const override { return false; }

    template <class T>
    static Json Write(const T& value) {
        Json j = Json::object();
        JsonWriter w(j);
        w.Look(value);
        return j;
    }

    // Floats are written in their shortest form that reads back to the same float ("0.1", not
    // "0.10000000149011612").
    static Json FloatValue(float f);

protected:
    void Prim(std::string_view name, PrimRef ref) override;
    void ObjRef(std::string_view name, RefBase& ref) override;
    bool BeginStruct(std::string_view name) override;
    void EndStruct() override;
    std::optional<size_t> BeginArray(std::string_view name, size_t currentSize) override;
    void EndArray() override;
    bool BeginMap(std::string_view name, std::vector<std::string>& keys) override;
    void EndMap() override;
    bool Present(std::string_view name, bool hasValue) override;

private:
    Json& Put(std::string_view name, Json value);
    std::vector<Json*> stack_;
    RefEncoder encoder_;
};

}  // namespace eng
