#pragma once
// Splits a configuration table's CSV text into rows of cell texts.
// The format has no quoting: every comma separates cells, so authored texts contain none.
#include <string>
#include <string_view>
#include <vector>

namespace orbitwing {

class CsvFile {
public:
    // One non-blank line of the file.
    struct Row {
        int line = 0;                    // 1-based line number in the file, for error messages
        std::vector<std::string> cells;  // tabs, carriage returns and line feeds removed
    };

    // Lines are split at line feeds. A line that is empty once carriage returns, tabs and spaces are
    // removed is skipped, so a blank line of a Windows-edited file adds no all-zero record.
    static std::vector<Row> Split(std::string_view text);
};

}  // namespace orbitwing
