#pragma once
// Weak references to scene objects: they read none once the object is destroyed.
#include <cassert>
#include <cstddef>

#include "engine/object/Object.h"

namespace eng {

// The type-erased part every Ref shares; the reflection visitors set and read it.
class RefBase {
public:
    virtual ~RefBase() = default;
    ObjectId id() const { return id_; }
    Object* object() const { return Object::Find(id_); }
    // Points the reference at an object; false (and left none) when the object is not of the right type.
    virtual bool Assign(Object* object) = 0;
    void Reset() { Assign(nullptr); }
protected:
    ObjectId id_;
};

template <class T>
class Ref final : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Set(p); }
    Ref(const Ref& o) : RefBase() { id_ = o.id_; ptr_ = o.ptr_; }
    Ref& operator=(const Ref& o) { id_ = o.id_; ptr_ = o.ptr_; return *this; }
    Ref& operator=(T* p) { Set(p); return *this; }

    // The object, or nullptr once it is destroyed.
    T* get() const { return Object::Find(id_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "reference to a destroyed object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return id_ == o.id_; }

    bool Assign(Object* object) override {
        T* p = object ? dynamic_cast<T*>(object) : nullptr;
        Set(p);
        return p != nullptr || object == nullptr;
    }

private:
    void Set(T* p) {
        ptr_ = p;
        const Object* o = p ? dynamic_cast<const Object*>(p) : nullptr;
        id_ = o ? o->id() : ObjectId{};
    }
    T* ptr_ = nullptr;
};

}  // namespace eng
