/*
 * Delivers a named message to the receivers on one node, not to those on its children.
 */
#include "game/ui/UiMessage.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Node.h"

namespace orbitwing {

int UiMessage::Send(eng::Node& node, std::string_view method, const std::any& argument) {
    std::vector<IUiMessageReceiver*> receivers;
    node.GetComponents(receivers);
    int taken = 0;
    // A receiver that takes the message does not stop the loop: if two of three answer, the result
    // is 2.
    for (IUiMessageReceiver* r : receivers) taken += r->ReceiveMessage(method, argument) ? 1 : 0;
    if (taken == 0) eng::Log::Warning("SendMessage " + std::string(method) + ": nothing on " + node.name() + " answers it");
    return taken;
}

}  // namespace orbitwing
