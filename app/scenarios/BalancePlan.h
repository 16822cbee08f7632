#pragma once
// Which levels a balance run flies: the levels asked for, and for each whether it can be built now, that
// is whether every wave it names is of a kind that has joined the wave factory.
#include <string>
#include <vector>

namespace orbitwing {

class ConfigTables;

class BalancePlan {
public:
    // "1-5", "3" or "1,4,7" into level numbers within 1..count, in that order; empty text gives every
    // level. The fault, or empty.
    static std::string ParseLevels(const std::string& text, int count, std::vector<int>& out);
    // Why the level cannot be built ("waves that do not play yet: " and those whose kind has not joined, or
    // whose file does not load); empty when every wave plays.
    static std::string WhyNotBuilt(const ConfigTables& tables, int level);
    // "--tries": how many battles a lost level gets, 1..10; empty text gives 1. The fault, or empty.
    static std::string ParseTries(const std::string& text, int& out);
};

}  // namespace orbitwing
