#pragma once
// The action the processing dialog runs while it shows its waiting caption.
#include <functional>

#include "game/ui/DialogParam.h"

namespace orbitwing {

struct ProcessingParam : DialogParam {
    std::function<void()> process;  // run once, 2 s after the dialog opens
};

}  // namespace orbitwing
