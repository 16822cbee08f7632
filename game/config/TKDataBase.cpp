/*
 * Turns shape mismatches between a CSV text and its record into warnings, which by themselves
 * don't fail an import. TKDataTable clears them, checks the header once, then checks each row
 * after reading it, when the record's column count is known.
 */
#include "game/config/TKDataBase.h"

#include "engine/base/Text.h"

namespace orbitwing {

namespace {

std::string Place(const std::string& table, int line, size_t column) {
    return table + " line " + std::to_string(line) + " column " + std::to_string(column);
}

}  // namespace

void TKDataBase::CheckHeader(int line, const std::vector<std::string>& header) {
    const std::vector<std::string> columns = ColumnNames();
    // Runs to the longer list, so missing headers are reported too: with 2 cells for 3 columns, i
    // = 2 compares an empty cell with columns[2].
    for (size_t i = 0; i < header.size() || i < columns.size(); ++i) {
        const std::string cell = i < header.size() ? eng::text::Trim(header[i]) : std::string();
        if (i >= columns.size()) {
            if (!cell.empty())
                warnings_.push_back(Place(name(), line, i + 1) + ": header '" + cell +
                                    "' has no column in the record (it has " + std::to_string(columns.size()) + ")");
        } else if (cell != columns[i]) {
            warnings_.push_back(Place(name(), line, i + 1) + ": header '" + cell + "' where the record's column is '" +
                                columns[i] + "'; cells are read by position");
        }
    }
}

void TKDataBase::CheckRowWidth(int line, const std::vector<std::string>& cells, size_t columns) {
    // An empty cell past the end (a trailing comma) holds nothing that could be lost.
    for (size_t i = columns; i < cells.size(); ++i) {
        if (eng::text::Trim(cells[i]).empty()) continue;
        warnings_.push_back(Place(name(), line, i + 1) + ": " + std::to_string(cells.size()) + " cells for " +
                            std::to_string(columns) + " columns, '" + cells[i] +
                            "' is past the last column (a comma inside a text cell?); the extra cells are ignored");
        // Stops at the first stray text, so a row adds at most one warning, which the import can
        // append to its cell error.
        return;
    }
}

}  // namespace orbitwing
