#pragma once
// What a wave hands an extension when it sets it up; each extension kind reads its own subclass.
namespace orbitwing {

struct W_Ext_Setup_Param {
    virtual ~W_Ext_Setup_Param() = default;
};

}  // namespace orbitwing
