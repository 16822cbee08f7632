#pragma once
// The blank view, current between two scenes.
#include "game/ui/BaseView.h"

namespace orbitwing {

class EmptyView : public BaseView {};

}  // namespace orbitwing
