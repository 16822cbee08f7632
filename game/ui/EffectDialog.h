#pragma once
// The blank dialog, a veil other screens open over the view.
#include "game/ui/BaseDialog.h"

namespace orbitwing {

class EffectDialog : public BaseDialog {};

}  // namespace orbitwing
