#pragma once
// Application events from the platform: quit requests, going to the background and focus changes.
#include <vector>

namespace eng {

enum class AppEventKind { Quit, Pause, Resume, FocusGained, FocusLost };

class IAppEvents {
public:
    virtual ~IAppEvents() = default;
    // Appends the events that arrived since the last call, in arrival order.
    virtual void Poll(std::vector<AppEventKind>& out) = 0;
};

}  // namespace eng
