#pragma once
// The base of the home screen's notification badges: each tells whether something can be done there.
#include "engine/object/Behaviour.h"

namespace orbitwing {

class NotiBase : public eng::Behaviour {
public:
    virtual void Setup() = 0;       // binds the badge and takes the records it scans
    virtual bool CanNoti() = 0;     // whether there is something to do
    virtual void CheckNoti() = 0;   // shows the badge exactly when CanNoti
};

}  // namespace orbitwing
