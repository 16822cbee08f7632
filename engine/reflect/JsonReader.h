#pragma once
// Fills reflected fields from JSON. Missing members (and null ones) keep their current values; a member
// of the wrong form, or a number its field cannot hold, is left alone and reported in errors() by its
// path ("boosters/K_3/amount should be ...").
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/reflect/Reflector.h"

namespace eng {

class Object;

class JsonReader final : public Reflector {
public:
    // Turns a reference value ({"ref": "Render/Muzzle", "comp": "ParticleSystem", ...}) into an object.
    using RefResolver = std::function<Object*(const Json& value)>;

    explicit JsonReader(const Json& root, RefResolver resolver = {});
    bool IsReading() const override { return true; }
    const std::vector<std::string>& errors() const { return errors_; }

    // Reads a whole value: Read(json, record) calls record.Reflect with this reader.
    template <class T>
    static std::vector<std::string> Read(const Json& j, T& value) {
        JsonReader r(j);
        value.Reflect(r);
        return r.errors_;
    }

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
    void Rejected(std::string_view name, const char* expected) override;

private:
    struct Frame {
        const Json* node;
        size_t cursor = 0;  // next element of an array
        std::string path;   // where the node is, for messages ("ships/K_2"); empty at the root
    };
    const Json* Member(std::string_view name, bool consume);
    // The path of the member just taken from the current node.
    std::string Label(std::string_view name) const;
    void Error(std::string_view name, const char* expected);

    std::vector<Frame> stack_;
    RefResolver resolver_;
    std::vector<std::string> errors_;
};

}  // namespace eng
