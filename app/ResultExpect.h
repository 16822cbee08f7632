#pragma once
// How the headless runner's --expect path=value reads the RESULT: a dotted path into it, and numbers
// compared as numbers, so tools and CI can state a run's acceptance without caring how it prints.
#include <string>

#include <nlohmann/json.hpp>

namespace orbitwing {

// The value at a dotted path ("attacks.Boss_10_Skill_2.shots"; a number indexes a list); null when the
// path leads nowhere.
const nlohmann::ordered_json* FindResultPath(const nlohmann::ordered_json& result, const std::string& path);

// Whether a value matches the expected text: numbers as numbers (10 matches 10.0, whole numbers exactly),
// texts bare, anything else as its JSON.
bool ResultValueMatches(const nlohmann::ordered_json& actual, const std::string& expected);

// The text an expectation shows for a value: texts bare, anything else as its JSON.
std::string ResultValueText(const nlohmann::ordered_json& value);

}  // namespace orbitwing
