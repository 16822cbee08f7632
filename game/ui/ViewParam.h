#pragma once
// The argument of a view's Setup; each view that needs one reads the derived record it expects.
namespace orbitwing {

struct ViewParam {
    virtual ~ViewParam() = default;  // derived records are read back with dynamic_cast
};

}  // namespace orbitwing
