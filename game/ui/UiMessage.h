#pragma once
// Messages by method name to the components of a panel's scene object ("ShowView", "HideDialog"),
// with one argument. The managers start entrances and exits this way, so a panel answers whatever
// its class: every component that implements IUiMessageReceiver is offered the message.
#include <any>
#include <string_view>

namespace eng {
class Node;
}

namespace orbitwing {

// A component that answers messages by name.
class IUiMessageReceiver {
public:
    virtual ~IUiMessageReceiver() = default;
    // Runs the operation of that name with the argument; false when it has none of that name.
    virtual bool ReceiveMessage(std::string_view method, const std::any& argument) = 0;
};

class UiMessage {
public:
    // Offers the message to every receiver on the node; how many took it (0 is logged).
    static int Send(eng::Node& node, std::string_view method, const std::any& argument);
};

}  // namespace orbitwing
