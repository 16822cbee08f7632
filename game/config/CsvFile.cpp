/*
 * Makes a single pass over the text, cutting out one line at a time and then cutting that line at
 * its commas; cells are cleaned only after the cut.
 */
#include "game/config/CsvFile.h"

namespace orbitwing {

namespace {

bool IsBlank(std::string_view line) {
    for (char c : line)
        if (c != '\r' && c != '\t' && c != ' ') return false;
    return true;
}

std::string CleanCell(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (char c : cell)
        if (c != '\t' && c != '\r' && c != '\n') out.push_back(c);
    return out;
}

}  // namespace

std::vector<CsvFile::Row> CsvFile::Split(std::string_view text) {
    std::vector<Row> rows;
    int lineNumber = 0;
    size_t start = 0;
    // The bound includes text.size(), so text ending in a line feed gives one last empty line,
    // which is skipped as blank.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Counted before the blank check, so skipped lines keep later numbers true: "a\n\nb" gives
        // rows 1 and 3.
        ++lineNumber;
        if (!IsBlank(line)) {
            Row row;
            row.line = lineNumber;
            size_t cellStart = 0;
            // A trailing comma adds an empty cell: "a,,b," gives four.
            while (true) {
                size_t comma = line.find(',', cellStart);
                if (comma == std::string_view::npos) {
                    row.cells.push_back(CleanCell(line.substr(cellStart)));
                    break;
                }
                row.cells.push_back(CleanCell(line.substr(cellStart, comma - cellStart)));
                cellStart = comma + 1;
            }
            rows.push_back(std::move(row));
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return rows;
}

}  // namespace orbitwing
