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
    virtual bool CreateBinaryFile(std::string_view csvText) = 0;
    virtual size_t RecordCount() const = 0;     // rows imported
    virtual std::vector<std::string> ColumnNames() const = 0;  // the record's columns, in CSV order
    const std::string& error() const { return error_; }  // why the last import failed, empty if it did not

protected:
    std::string error_;  // message of the last failed import

private:
    std::string name_;   // the table's class name
};

}  // namespace orbitwing
