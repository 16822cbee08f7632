// The CSV import of a table: cells fill fields by position, rows are sorted by the key, blank lines
// and line-end styles add nothing, bad numbers stop the import with their place named, and text keys
// are found by exact text because sorting and searching share one ordinal order.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/config/TKDataTable.h"

namespace orbitwing {

namespace {

// Exercises the import with a small record of its own, so the checks do not depend on a game
// table. ProbeR lists its fields through Reflect, and two table classes over it differ just in the
// key column: a number in one, a text in the other. The tests give CreateBinaryFile a CSV text,
// then read the outcome through Get, GetAllRecord, warnings and error. A doubtful layout loads
// with warnings, whereas a cell that is not a number fails the import and leaves no records.
struct ProbeR {
    // The order of these calls is the column order: the first takes cell 1, the second cell 2, and
    // so on. Swapping two of them would send cells to the wrong fields; the names serve the header
    // check, the messages and the choice of key.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("name", name);
        r("scale", scale);
        r("list", list);
    }
    int32_t id = 0;
    std::string name;
    float scale = 0;
    std::string list;
};

class ProbeCf : public TKDataTable<ProbeR> {
public:
    ProbeCf() : TKDataTable("ProbeCf") {}
protected:
    // The key is chosen by its reflected name. It sets the order of the stored rows and the type
    // of value that Get is called with.
    ConfigCompare<ProbeR> DefineConfigCompare() const override { return ConfigCompare<ProbeR>({"id"}); }
};

class ProbeByNameCf : public TKDataTable<ProbeR> {
public:
    ProbeByNameCf() : TKDataTable("ProbeByNameCf") {}
protected:
    ConfigCompare<ProbeR> DefineConfigCompare() const override { return ConfigCompare<ProbeR>({"name"}); }
};

// Returns the ids in stored order, so comparing the result checks the sorting as well as the
// content.
std::vector<int> Ids(const ProbeCf& table) {
    std::vector<int> ids;
    for (const ProbeR& r : table.GetAllRecord()) ids.push_back(r.id);
    return ids;
}

}  // namespace

TEST(TKDataTable, AMismatchedHeaderOrARowPastTheLastColumnLoadsWithWarnings) {
    ProbeCf table;
    ASSERT_TRUE(table.CreateBinaryFile("id,name,scale,list\n1,a,1,\n2,b,2,7,\n3,c,3,5,7\n"));
    EXPECT_EQ(table.RecordCount(), 3u);
    EXPECT_TRUE(table.warnings().size() == 1u && table.warnings()[0].find("line 4 column 5: 5 cells for 4 columns, '7'") !=
                                                     std::string::npos)
        << (table.warnings().empty() ? "no warning" : table.warnings()[0]);  // the trailing comma of line 3 is harmless
    EXPECT_EQ(table.Get(3)->list, "5");  // the shifted cell lands where its position says

    ASSERT_TRUE(table.CreateBinaryFile("id,name\n1,a\n"));
    // Two of the four header names are absent, which gives one warning each for columns 3 and 4.
    // The count also shows that the warning of the previous load is gone.
    ASSERT_EQ(table.warnings().size(), 2u);
    EXPECT_EQ(table.warnings()[0], "ProbeCf line 1 column 3: header '' where the record's column is 'scale'; cells are read by position");
    // Spaces around a header name and the carriage return are ignored, and a row with fewer cells
    // than columns is no reason for a warning.
    EXPECT_TRUE(table.CreateBinaryFile(" id ,name,scale,list\r\n1,a\r\n"));
    EXPECT_TRUE(table.warnings().empty());
}

TEST(TKDataTable, FillsFieldsByPositionAndSortsByKey) {
    ProbeCf table;
    // The header's names do not matter: only the position of a cell does.
    ASSERT_TRUE(table.CreateBinaryFile("x,y,z,w\n3,ship_3,1.5,5;10\n1,ship_1,-2,\n2,ship_2,0.25,7\n"));
    // The rows were given as 3, 1, 2, so this order can come only from the sort.
    EXPECT_EQ(Ids(table), (std::vector<int>{1, 2, 3}));
    const ProbeR* three = table.Get(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->name, "ship_3");
    EXPECT_FLOAT_EQ(three->scale, 1.5f);
    EXPECT_EQ(three->list, "5;10");
    EXPECT_FLOAT_EQ(table.Get(1)->scale, -2.0f);
}

TEST(TKDataTable, LineEndsAndBlankLinesAddNoRows) {
    struct Case {
        const char* what;
        const char* text;
    };
    // A line counts as blank when it holds nothing but whitespace, including a lone carriage
    // return. A line with a value or commas is a row, even if most of its cells are empty.
    const Case cases[] = {
        {"final line feed", "id,name,scale,list\n1,a,1,\n2,b,2,\n"},
        {"no final line feed", "id,name,scale,list\n1,a,1,\n2,b,2,"},
        {"Windows line ends", "id,name,scale,list\r\n1,a,1,\r\n2,b,2,\r\n"},
        {"a blank line of a Windows file", "id,name,scale,list\r\n1,a,1,\r\n\r\n2,b,2,\r\n"},
        {"blank lines with spaces and tabs", "id,name,scale,list\n\n1,a,1,\n \t \n2,b,2,\n\n"},
    };
    for (const Case& c : cases) {
        ProbeCf table;
        ASSERT_TRUE(table.CreateBinaryFile(c.text)) << c.what;
        EXPECT_EQ(Ids(table), (std::vector<int>{1, 2})) << c.what;
        EXPECT_EQ(table.Get(2)->name, "b") << c.what;  // no carriage return left in a cell
        EXPECT_EQ(table.Get(0), nullptr) << c.what;   // no phantom all-zero record
    }
}

TEST(TKDataTable, MissingCellsGiveZeroAndEmptyText) {
    ProbeCf table;
    // Three ways for cells to be missing: no commas at all, commas with nothing between them, and
    // a row cut short. An empty number cell is 0 here and not an error, although ConfigNumber
    // refuses empty text when called directly.
    ASSERT_TRUE(table.CreateBinaryFile("id,name,scale,list\n4\n5,,,\n6,only\n"));
    for (int id : {4, 5, 6}) {
        const ProbeR* r = table.Get(id);
        ASSERT_NE(r, nullptr) << id;
        EXPECT_EQ(r->scale, 0.0f) << id;
        EXPECT_EQ(r->list, "") << id;
    }
    EXPECT_EQ(table.Get(4)->name, "");
    EXPECT_EQ(table.Get(6)->name, "only");
}

TEST(TKDataTable, CellThatIsNotANumberStopsTheImportNamingTablePlaceAndColumn) {
    struct Case {
        const char* text;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"id,name,scale,list\n1,a,1,\n2,b,x2,\n", {"ProbeCf", "row 2", "line 3", "column 3", "scale", "'x2'", "not a number"}},
        {"id,name,scale,list\n1.5,a,1,\n", {"ProbeCf", "row 1", "line 2", "column 1", "id", "'1.5'", "not an integer"}},
        {"id,name,scale,list\n5x,a,1,\n", {"column 1", "'5x'"}},
        {"id,name,scale,list\n3000000000,a,1,\n", {"column 1", "'3000000000'", "not an integer"}},
        {"id,name,scale,list\n1,a,1.5.2,\n", {"column 3", "'1.5.2'"}},
        {"id,name,scale,list\n\r\n\r\n7,a,1e,\n", {"row 1", "line 4", "'1e'"}},
        // A comma in the name pushes its second half into the number column.
        {"id,name,scale,list\n1,Hello, pilot,1.5,5;10\n", {"column 3", "' pilot'", "5 cells for 4 columns, '5;10' is past the last column"}},
    };
    for (const Case& c : cases) {
        ProbeCf table;
        EXPECT_FALSE(table.CreateBinaryFile(c.text)) << c.text;
        for (const std::string& m : c.mentions) EXPECT_NE(table.error().find(m), std::string::npos) << table.error() << " lacks " << m;
        // In the first case row 1 is valid and row 2 is not, so this also shows that a failed
        // import keeps no partial result.
        EXPECT_EQ(table.RecordCount(), 0u);
    }
}

TEST(TKDataTable, TextCellsArriveAsAuthored) {
    ProbeCf table;
    // In the C++ source "\\n" is a backslash followed by the letter n, and it must stay two
    // characters. The space at the end of the first name is kept too: text cells are not trimmed.
    ASSERT_TRUE(table.CreateBinaryFile("id,name,scale,list\n1,say \"hi\" to \\n and C:\\ ,1,\n2,ends with \\,1,\n"));
    EXPECT_EQ(table.Get(1)->name, "say \"hi\" to \\n and C:\\ ");
    EXPECT_EQ(table.Get(2)->name, "ends with \\");
    EXPECT_EQ(table.Get(2)->scale, 1.0f);  // the backslash did not swallow the next cell
}

TEST(TKDataTable, TextKeysAreFoundByExactTextInOrdinalOrder) {
    // Case, underscores and non-ASCII letters order differently under culture-aware comparisons.
    const std::vector<std::string> keys = {"txtB", "txt_b", "TXT", "txta", "txtA", "Ärger", "tiếng", "_x", "txtBuy", "txtBuyFor"};
    std::string text = "id,name,scale,list\n";
    // The id records the place in `keys`, so a lookup can prove that it found its own row: txtBuy
    // must return 9 and txtBuyFor 10.
    for (size_t i = 0; i < keys.size(); ++i) text += std::to_string(i + 1) + "," + keys[i] + ",0,\n";
    ProbeByNameCf table;
    ASSERT_TRUE(table.CreateBinaryFile(text));

    std::vector<std::string> stored;
    for (const ProbeR& r : table.GetAllRecord()) stored.push_back(r.name);
    // Bytes compare as unsigned values: capitals come before the underscore, which comes before
    // small letters, and "Ärger" goes last because its first byte is above the ASCII range.
    EXPECT_TRUE(std::is_sorted(stored.begin(), stored.end()));  // byte order
    for (size_t i = 0; i < keys.size(); ++i) {
        const ProbeR* r = table.Get(keys[i]);
        ASSERT_NE(r, nullptr) << keys[i];
        EXPECT_EQ(r->id, static_cast<int>(i) + 1) << keys[i];
    }
    // Near misses that a looser search would accept: another case, a dropped accent, and
    // "txtBuyF", which lies between txtBuy and txtBuyFor and is a prefix of the latter.
    for (const char* absent : {"txtb", "txt", "TXTA", "tieng", "", "txtBuyF"}) EXPECT_EQ(table.Get(absent), nullptr) << absent;
}

TEST(TKDataTable, AbsentKeyAndUnloadedTableGiveNone) {
    ProbeCf table;
    // Asking before any import is allowed and finds nothing.
    EXPECT_EQ(table.Get(1), nullptr);
    ASSERT_TRUE(table.CreateBinaryFile("id,name,scale,list\n1,a,1,\n3,c,1,\n"));
    // The absent keys cover the gap between two rows, then the places after the last row and
    // before the first, where a search could run off the end.
    EXPECT_EQ(table.Get(2), nullptr);
    EXPECT_EQ(table.Get(4), nullptr);
    EXPECT_EQ(table.Get(-1), nullptr);
    EXPECT_EQ(table.ColumnNames(), (std::vector<std::string>{"id", "name", "scale", "list"}));
}

}  // namespace orbitwing
