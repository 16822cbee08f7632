/*
 * Turns the level and difficulty options into the game's global settings in three steps: Parse
 * reads the texts, Check tests the numbers against the level table, and Apply writes them. Parse
 * and Check return an error message, empty on success.
 */
#include "app/scenarios/LevelChoice.h"

#include <cstdlib>

#include "engine/app/Engine.h"
#include "game/config/ConfigTables.h"
#include "game/core/GameGlobalParam.h"

namespace orbitwing {

namespace {

// A whole number of the text, or false.
bool ReadInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" fails the end test. A number too
    // large for long comes back as the type's limit and fails the range test.
    if (text.empty() || *end != '\0' || v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// An empty text leaves the current value as it was.
std::string LevelChoice::Parse(const std::string& levelText, const std::string& difficultyText) {
    if (!levelText.empty() && !ReadInt(levelText, level)) return "--level wants a level number, got '" + levelText + "'";
    if (!difficultyText.empty() && !ReadInt(difficultyText, difficulty))
        return "--difficulty wants 1 (normal), 2 (hard) or 3 (nightmare), got '" + difficultyText + "'";
    return {};
}

std::string LevelChoice::Check(eng::Engine& engine) const {
    ConfigTables tables;
    if (!tables.LoadAll(*engine.platform().files)) return "the level table could not be read: " + tables.error();
    const int count = tables.level.LevelCount();
    if (level < 1 || level > count)
        return "there is no level " + std::to_string(level) + "; the levels are 1 to " + std::to_string(count);
    if (difficulty < 1 || difficulty > 3)
        return "there is no difficulty " + std::to_string(difficulty) + "; it is 1 (normal), 2 (hard) or 3 (nightmare)";
    return {};
}

// Writes without testing, so Check has to pass first.
void LevelChoice::Apply() const {
    GameGlobalParam::SetLEVEL_ID(level);
    GameGlobalParam::DIFFICULTY = static_cast<GameDifficulty>(difficulty);
    GameGlobalParam::LEVEL_MODE = Level_Mode::NORMAL;
}

}  // namespace orbitwing
