#pragma once
// What the player's contact sweep hands to a pickup it collects.
namespace orbitwing {

class IPickupReceiver;

struct PickupData {
    IPickupReceiver* master = nullptr;  // the player controller; none: the pickup grants nothing
};

}  // namespace orbitwing
