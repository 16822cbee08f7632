#pragma once
// The one argument of the "ShowView" and "HideView" messages: what to run when the animation ends.
#include <functional>

namespace orbitwing {

struct ViewCallBack {
    std::function<void()> callBack;  // optional
};

}  // namespace orbitwing
