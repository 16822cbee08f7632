#pragma once
// The JSON type used across the engine: member order is kept as written, so files read back the way
// they were authored and documents keep their field order.
#include <nlohmann/json.hpp>

namespace eng {
using Json = nlohmann::ordered_json;
}
