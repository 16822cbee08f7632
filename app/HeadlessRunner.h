#pragma once
// The headless runner: parses its options, runs a scenario frame by frame on the headless backend and
// prints one line "RESULT {json}". Exit codes: 0 passed, 1 an expectation failed or the scenario erred,
// 2 bad options.
#include <string>
#include <vector>

namespace orbitwing {

int RunHeadless(const std::vector<std::string>& args);

}  // namespace orbitwing
