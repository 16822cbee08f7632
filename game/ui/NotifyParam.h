#pragma once
// A message for the notify dialog: a language key, or a text shown as it is.
#include <string>

#include "game/ui/DialogParam.h"

namespace orbitwing {

struct NotifyParam : DialogParam {
    std::string textKey;  // language key, used when isUseKey
    std::string text;     // shown unchanged otherwise
    bool isUseKey = false;
};

}  // namespace orbitwing
