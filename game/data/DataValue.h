#pragma once
// What a change notification of the player document carries: the field or entry just written ("gold" an
// int, "ships" the whole dictionary, "ships/K_2" one ShipData). It points into the document, so a
// listener reads it during the call and copies what it wants to keep.
#include <typeinfo>

namespace orbitwing {

class DataValue {
public:
    template <class T>
    explicit DataValue(const T& value) : type_(&typeid(T)), value_(&value) {}

    // The value when it is a T, else nullptr.
    template <class T>
    const T* As() const {
        return *type_ == typeid(T) ? static_cast<const T*>(value_) : nullptr;
    }
    const std::type_info& type() const { return *type_; }  // exact type of the value

private:
    const std::type_info* type_;
    const void* value_;
};

}  // namespace orbitwing
