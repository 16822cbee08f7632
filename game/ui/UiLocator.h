#pragma once
// Finds UI elements the way a tester names them and where they are on screen, for scripted taps: by a
// path from the UI canvas ("Dialogs/ConfirmDialog/Window/BtnYes"), or by a node name anywhere below it
// ("BtnYes", the first in pre-order among active nodes).
#include <string_view>

#include "engine/base/Math.h"

namespace eng {
class Node;
}

namespace orbitwing {

class UiLocator {
public:
    // The node at the path below root, or the first active node of that name; none when neither.
    static eng::Node* Find(eng::Node& root, std::string_view pathOrName);
    // The screen position (pixels, origin bottom-left) of the centre of the node's rectangle; false
    // when it has no rectangle or no canvas.
    static bool ScreenCentre(const eng::Node& node, eng::Vec2& out);
    // Whether the node is shown: active, and every canvas group above it opaque enough to see.
    static bool IsVisible(const eng::Node& node);
};

}  // namespace orbitwing
