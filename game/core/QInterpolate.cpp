#include "game/core/QInterpolate.h"

namespace orbitwing {

// Constant-initialised, so other start-up code may use them in any order.
constinit const Interpolation::Swing QInterpolate::SWING{1.5f};
constinit const Interpolation::SwingOut QInterpolate::SWING_OUT{2};
constinit const Interpolation::Elastic QInterpolate::ELASTIC{2, 10, 7, 1};
constinit const Interpolation::ElasticIn QInterpolate::ELASTIC_IN{2, 10, 6, 1};
constinit const Interpolation::ElasticOut QInterpolate::ELASTIC_OUT{2, 10, 7, 1};

}  // namespace orbitwing
