#pragma once
// Fills one record from one CSV row: the i-th primitive field the record's Reflect visits takes cell i.
// Only position counts; the header's names are never matched. Missing or empty cells give 0 and empty
// texts. Each cell is converted by the field's own type, so a text cell keeps every character as authored.
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

class CsvRowImporter : public eng::Reflector {
public:
    // The first cell that could not be read as its field's type.
    struct CellError {
        size_t column = 0;      // 1-based
        std::string field;      // the field's name
        std::string cell;       // the cell as authored
        std::string expected;   // what the field needed ("an integer", "a number", ...)
    };

    // Reads from `cells`, which must outlive the importer.
    explicit CsvRowImporter(const std::vector<std::string>& cells) : cells_(cells) {}

    bool IsReading() const override { return true; }  // it fills fields
    const std::optional<CellError>& error() const { return error_; }  // none when every cell fitted
    size_t columns() const { return next_; }  // cells the record's fields have taken so far

protected:
    // Converts the next cell into the field by the field's type.
    void Prim(std::string_view name, eng::PrimRef ref) override;
    // Configuration records hold primitive columns only; anything nested is refused as a misfit.
    bool BeginStruct(std::string_view name) override;
    void EndStruct() override {}
    std::optional<size_t> BeginArray(std::string_view name, size_t currentSize) override;
    void EndArray() override {}
    bool BeginMap(std::string_view name, std::vector<std::string>& keys) override;
    void EndMap() override {}
    bool Present(std::string_view name, bool hasValue) override;

private:
    // Records the first misfit cell; later ones are not reported.
    void Fail(size_t column, std::string_view name, const std::string& cell, const char* expected);

    const std::vector<std::string>& cells_;  // the row being imported
    size_t next_ = 0;                        // index of the cell the next primitive field takes
    std::optional<CellError> error_;         // the first cell that did not fit
};

}  // namespace orbitwing
