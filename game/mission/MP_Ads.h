#pragma once
// Mission event: a rewarded advert was watched to the end.
#include "game/mission/MissionParam.h"

namespace orbitwing {

class MP_Ads : public MissionParam {
public:
    static constexpr MissionKind kKind = MissionKind::Ads;  // the kind this payload is
    MP_Ads() : MissionParam(kKind) {}
};

}  // namespace orbitwing
