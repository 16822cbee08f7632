/*
 * Joins one battle's figures into the single line of text that the play scenario prints.
 */
#include "app/scenarios/LevelFigures.h"

#include "engine/base/Text.h"

namespace orbitwing {

std::string LevelFigures::Line() const {
    return "level " + std::to_string(level) + ": " + outcome + " after " + eng::text::FormatFixed(clearSeconds, 1) +
           " s, " + std::to_string(livesLost) + " lives lost, " + eng::text::FormatGrouped(gold) + " gold, " +
           eng::text::FormatGrouped(score) + " score";
}

}  // namespace orbitwing
