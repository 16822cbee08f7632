#pragma once
// The argument of a dialog's Setup; each dialog that needs one reads the derived record it expects.
namespace orbitwing {

struct DialogParam {
    virtual ~DialogParam() = default;  // derived records are read back with dynamic_cast
};

}  // namespace orbitwing
