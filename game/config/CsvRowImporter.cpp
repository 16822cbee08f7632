/*
 * Turns a row's cells into typed fields through a cursor that moves one cell per primitive field,
 * whether or not the conversion succeeds. A misfit leaves its field as it was, and the caller
 * learns of it only through error(). Structs, lists, maps and optionals are refused without moving
 * the cursor. Neither the cursor nor the error is ever reset, so each record needs its own
 * importer.
 */
#include "game/config/CsvRowImporter.h"

#include "engine/base/Text.h"

namespace orbitwing {

void CsvRowImporter::Prim(std::string_view name, eng::PrimRef ref) {
    // Advancing before the conversion keeps later fields aligned after a misfit. It also advances
    // past the end of a short row, so columns() can exceed the number of cells.
    size_t index = next_++;
    static const std::string kEmpty;
    const std::string& cell = index < cells_.size() ? cells_[index] : kEmpty;
    // The number and bool cases read this trimmed copy, while the String case stores the untrimmed
    // cell.
    const std::string number = eng::text::Trim(cell);
    switch (ref.type) {
        case eng::PrimType::String:
            ref.as<std::string>() = cell;
            return;
        case eng::PrimType::Int32: {
            if (number.empty()) { ref.as<int32_t>() = 0; return; }
            auto value = eng::text::ParseInt(number);
            if (!value) {
                Fail(index + 1, name, cell, "an integer");
                return;
            }
            ref.as<int32_t>() = *value;
            return;
        }
        case eng::PrimType::Int64: {
            if (number.empty()) { ref.as<int64_t>() = 0; return; }
            auto value = eng::text::ParseInt64(number);
            if (!value) { Fail(index + 1, name, cell, "an integer"); return; }
            ref.as<int64_t>() = *value;
            return;
        }
        case eng::PrimType::Float:
        case eng::PrimType::Double: {
            double value = 0;
            if (!number.empty()) {
                auto parsed = eng::text::ParseDouble(number);
                if (!parsed) { Fail(index + 1, name, cell, "a number"); return; }
                value = *parsed;
            }
            if (ref.type == eng::PrimType::Float) ref.as<float>() = static_cast<float>(value);
            else ref.as<double>() = value;
            return;
        }
        case eng::PrimType::Bool: {
            // The match is exact, so "TRUE" or "2" is a misfit.
            if (number.empty() || number == "0" || number == "false") { ref.as<bool>() = false; return; }
            if (number == "1" || number == "true") { ref.as<bool>() = true; return; }
            Fail(index + 1, name, cell, "0 or 1");
            return;
        }
        default:
            Fail(index + 1, name, cell, "a column type a table can hold (integer, number or text)");
            return;
    }
}

bool CsvRowImporter::BeginStruct(std::string_view name) {
    Fail(next_ + 1, name, "", "a plain column, not a nested value");
    return false;
}

std::optional<size_t> CsvRowImporter::BeginArray(std::string_view name, size_t) {
    Fail(next_ + 1, name, "", "a plain column (lists are texts split by their getters)");
    return std::nullopt;
}

bool CsvRowImporter::BeginMap(std::string_view name, std::vector<std::string>&) {
    Fail(next_ + 1, name, "", "a plain column, not a map");
    return false;
}

bool CsvRowImporter::Present(std::string_view name, bool) {
    Fail(next_ + 1, name, "", "a plain column, not an optional");
    return false;
}

void CsvRowImporter::Fail(size_t column, std::string_view name, const std::string& cell, const char* expected) {
    // Cells are taken from left to right, so the error kept is the leftmost one.
    if (error_) return;
    error_ = CellError{column, std::string(name), cell, expected};
}

}  // namespace orbitwing
