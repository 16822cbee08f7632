#pragma once
// The amount text of a reward tile, bound on first use.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace orbitwing {

class SpinItemText : public eng::Behaviour {
public:
    eng::Ref<eng::Text> txt;  // the text on the same node

    eng::Text* Text();  // binds on first use
};

}  // namespace orbitwing
