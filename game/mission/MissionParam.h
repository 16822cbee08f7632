#pragma once
// The payload of a mission event. Its kind is fixed by the concrete payload class; the payload objects
// are made once and reused for every raise, so a listener reads one during the call and keeps nothing.
#include "game/mission/MissionKind.h"

namespace orbitwing {

class MissionParam {
public:
    virtual ~MissionParam() = default;
    MissionKind Kind() const { return kind_; }  // which missions count it

    // The payload as its concrete class P, or nullptr when it is another kind.
    template <class P>
    const P* As() const {
        return kind_ == P::kKind ? static_cast<const P*>(this) : nullptr;
    }

protected:
    explicit MissionParam(MissionKind kind) : kind_(kind) {}
    MissionParam(const MissionParam&) = default;
    MissionParam& operator=(const MissionParam&) = default;

private:
    MissionKind kind_;
};

}  // namespace orbitwing
