#pragma once
// A configuration table of records T, imported from CSV and kept sorted by its key.
// T is a plain record whose Reflect visits its columns in CSV order (cell i fills the i-th field).
#include <algorithm>
#include <string>
#include <vector>

#include "game/config/ConfigCompare.h"
#include "game/config/CsvFile.h"
#include "game/config/CsvRowImporter.h"
#include "game/config/TKDataBase.h"

namespace orbitwing {

template <class T>
class TKDataTable : public TKDataBase {
public:
    using TKDataBase::TKDataBase;  // constructed with the table's class name

    // Every record, in key order ("table order").
    const std::vector<T>& GetAllRecord() const { return records; }
    // The record whose key fields equal `keys` (in key order), or nullptr. With duplicate keys any
    // one of the equal records.
    template <class... Keys>
    const T* Get(const Keys&... keys) const;

    // Row 0 is the header; each later row becomes one record; the records end sorted by key.
    bool CreateBinaryFile(std::string_view csvText) override;
    size_t RecordCount() const override { return records.size(); }  // rows imported
    std::vector<std::string> ColumnNames() const override;         // T's reflected fields

    const ConfigCompare<T>& GetConfigCompare() const { return configCompare; }  // the key order in use

protected:
    // The table's key fields, by name.
    virtual ConfigCompare<T> DefineConfigCompare() const = 0;

    std::vector<T> records;           // sorted by configCompare once imported
    ConfigCompare<T> configCompare;   // the key order, set by DefineConfigCompare at import
};

template <class T>
template <class... Keys>
const T* TKDataTable<T>::Get(const Keys&... keys) const {
    if (!configCompare.defined()) return nullptr;
    T probe = configCompare.SetValueSearch(std::vector<ConfigKeyValue>{ConfigKeyValue(keys)...});
    auto it = std::lower_bound(records.begin(), records.end(), probe, configCompare);
    if (it == records.end() || configCompare.Compare(*it, probe) != 0) return nullptr;
    return &*it;
}

template <class T>
bool TKDataTable<T>::CreateBinaryFile(std::string_view csvText) {
    configCompare = DefineConfigCompare();
    records.clear();
    error_.clear();
    warnings_.clear();
    std::vector<CsvFile::Row> rows = CsvFile::Split(csvText);
    std::vector<T> imported;
    imported.reserve(rows.empty() ? 0 : rows.size() - 1);
    // Row 0 is the header; cells match fields by position only, and a header naming other columns
    // is reported.
    if (!rows.empty()) CheckHeader(rows[0].line, rows[0].cells);
    for (size_t r = 1; r < rows.size(); ++r) {
        T record{};
        CsvRowImporter importer(rows[r].cells);
        record.Reflect(importer);
        const size_t warned = warnings_.size();
        CheckRowWidth(rows[r].line, rows[r].cells, importer.columns());
        if (const auto& cellError = importer.error()) {
            error_ = name() + " row " + std::to_string(r) + " (line " + std::to_string(rows[r].line) + ") column " +
                     std::to_string(cellError->column) + " " + cellError->field + ": '" + cellError->cell +
                     "' is not " + cellError->expected;
            // Text shifted by a comma often lands in a number column: say so beside the misfit.
            if (warnings_.size() > warned) error_ += " (" + warnings_.back() + ")";
            return false;
        }
        imported.push_back(std::move(record));
    }
    std::stable_sort(imported.begin(), imported.end(), configCompare);
    records = std::move(imported);
    return true;
}

template <class T>
std::vector<std::string> TKDataTable<T>::ColumnNames() const {
    std::vector<std::string> names;
    T probe{};
    WalkConfigFields(probe, [&](size_t, std::string_view name, eng::PrimRef) { names.emplace_back(name); });
    return names;
}

}  // namespace orbitwing
