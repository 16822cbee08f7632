#pragma once
// The base of every configuration table: its name (the class name, which is also its asset name
// under "Config/") and the CSV import.
#include <string>
#include <string_view>
#include <vector>

namespace orbitwing {

class TKDataBase {
public:
    explicit TKDataBase(std::string name) : name_(std::move(name)) {}
    virtual ~TKDataBase() = default;

    const std::string& name() const { return name_; }  // "ShipCf", "LevelCf", ...

    // Replaces the records with those of the CSV text. False when a cell cannot be read as its
    // column's type; error() then names the table, row and column, and the table is left empty.
    // A header that does not name the record's columns, or a row with text past the last column (a
    // comma inside a text cell), still loads by position; warnings() names the table, line and column.
    virtual bool CreateBinaryFile(std::string_view csvText) = 0;
    virtual size_t RecordCount() const = 0;     // rows imported
    virtual std::vector<std::string> ColumnNames() const = 0;  // the record's columns, in CSV order
    const std::string& error() const { return error_; }  // why the last import failed, empty if it did not
    const std::vector<std::string>& warnings() const { return warnings_; }  // shape problems of the last import

protected:
    // Compares the header row with the record's columns and a row's cell count with the columns the
    // record took; each mismatch becomes a warning.
    void CheckHeader(int line, const std::vector<std::string>& header);
    void CheckRowWidth(int line, const std::vector<std::string>& cells, size_t columns);

    std::string error_;                  // message of the last failed import
    std::vector<std::string> warnings_;  // header and row-width mismatches of the last import

private:
    std::string name_;   // the table's class name
};

}  // namespace orbitwing
