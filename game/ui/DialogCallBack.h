#pragma once
// The one argument of the "ShowDialog" and "HideDialog" messages: what to run when the animation ends.
#include <functional>

namespace orbitwing {

struct DialogCallBack {
    std::function<void()> callBack;  // optional
};

}  // namespace orbitwing
