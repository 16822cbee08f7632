// The reflection reader and writer: member order, types, optional and map members, bad data.
#include <gtest/gtest.h>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"

namespace {

// The values have a gap, so the written 7 shows that the number behind the enumerator is stored
// and not its position.
enum class Kind { A = 0, B = 7 };

// Reflect hands each member with its stored name to the visitor, and the same function serves both
// the reader and the writer.
struct Inner {
    int32_t id = 0;
    std::string name;
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("name", name);
    }
};

// Holds one member of each supported form. The names are not in alphabetical order, so sorted
// output would show, and the defaults are mostly not zero, so a field left alone can be told from
// one that was reset.
struct Record {
    int32_t zeta = 1;
    float alpha = 0.1f;
    bool on = true;
    int64_t big = 1;
    Kind kind = Kind::B;
    std::vector<int32_t> list{3, 1, 2};
    // std::map sorts by text, so "K_10" comes before "K_2" in the output: '1' is less than '2'.
    std::map<std::string, Inner> byKey{{"K_2", {2, "two"}}, {"K_10", {10, "ten"}}};
    std::optional<std::vector<int32_t>> exts;
    Inner inner{5, "five"};
    void Reflect(eng::Reflector& r) {
        r("zeta", zeta);
        r("alpha", alpha);
        r("on", on);
        r("big", big);
        r("kind", kind);
        r("list", list);
        r("byKey", byKey);
        r("exts", exts);
        r("inner", inner);
    }
};

TEST(JsonReflect, WriterKeepsFieldOrderAndShortFloats) {
    Record r;
    // This is 2^53 + 1, which a double cannot hold; a trip through one would print
    // 9007199254740992.
    r.big = 9007199254740993LL;
    // The float must be written as 0.1. Widened to a double and printed in full, it would read
    // 0.10000000149011612.
    EXPECT_EQ(eng::JsonWriter::Write(r).dump(),
              "{\"zeta\":1,\"alpha\":0.1,\"on\":true,\"big\":9007199254740993,\"kind\":7,\"list\":[3,1,2],"
              "\"byKey\":{\"K_10\":{\"id\":10,\"name\":\"ten\"},\"K_2\":{\"id\":2,\"name\":\"two\"}},"
              "\"exts\":null,\"inner\":{\"id\":5,\"name\":\"five\"}}");
}

TEST(JsonReflect, RoundTripReadsBackWhatWasWritten) {
    Record a;
    a.zeta = -4;
    a.alpha = 2.5f;
    a.kind = Kind::A;
    a.exts = std::vector<int32_t>{4, 5};
    a.byKey["K_3"] = {3, "Thr\"ee"};
    eng::Json j = eng::JsonWriter::Write(a);
    Record b;
    // Empty the defaults first, so the entries found after reading can only have come from the
    // document.
    b.byKey.clear();
    b.list.clear();
    EXPECT_TRUE(eng::JsonReader::Read(j, b).empty());
    // Record has no comparison of its own, so the written texts are compared instead.
    EXPECT_EQ(eng::JsonWriter::Write(b).dump(), j.dump());
    EXPECT_EQ(b.byKey["K_3"].name, "Thr\"ee");
}

TEST(JsonReflect, MissingMembersKeepDefaultsAndWrongTypesAreReported) {
    Record r;
    // Only "zeta" is an error here: a whole number is fine for the float, null leaves the list at
    // its default, and the empty optional is filled from the array.
    auto errors = eng::JsonReader::Read(eng::Json::parse(R"({"zeta":"x","alpha":3,"list":null,"exts":[1]})"), r);
    EXPECT_EQ(r.zeta, 1);
    EXPECT_FLOAT_EQ(r.alpha, 3);
    EXPECT_EQ(r.list, (std::vector<int32_t>{3, 1, 2}));
    ASSERT_TRUE(r.exts.has_value());
    EXPECT_EQ(*r.exts, (std::vector<int32_t>{1}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "\"zeta\" should be a whole number");
}

struct Dated {
    // The starting moment is what a refused text must leave in place.
    eng::LocalDateTime when{86400, 0};
    void Reflect(eng::Reflector& r) { r("when", when); }
};

// The record as the reader leaves it when every member was refused.
std::string Untouched() {
    Record r;
    return eng::JsonWriter::Write(r).dump();
}

TEST(JsonReflect, NumbersOutOfTheirFieldsRangeAreReportedAndLeaveTheField) {
    // "where" is the path the message must name, with slashes between levels and a list entry
    // given by its index from 0, as in "list/1". The kind case, 4294967303, would wrap to 7 in 32
    // bits, which is a valid Kind, so there the error count is what tells.
    struct Case {
        const char* json;
        const char* where;
    } cases[] = {
        {R"({"zeta":4294967796})", "zeta"},  // 500 once wrapped into 32 bits
        {R"({"zeta":2147483648})", "zeta"},
        {R"({"zeta":-2147483649})", "zeta"},
        {R"({"zeta":1e10})", "zeta"},  // a whole number written as a float
        {R"({"zeta":-1e300})", "zeta"},
        {R"({"kind":4294967303})", "kind"},
        {R"({"big":18446744073709551615})", "big"},
        {R"({"big":1e19})", "big"},
        {R"({"big":-1e19})", "big"},
        {R"({"alpha":1e300})", "alpha"},
        {R"({"alpha":-1e39})", "alpha"},
        {R"({"list":[1,4294967296]})", "list/1"},
        {R"({"inner":{"id":3e9}})", "inner/id"},
        {R"({"byKey":{"K_2":{"id":-3000000000}}})", "byKey/K_2/id"},
    };
    for (const Case& c : cases) {
        Record r;
        // Differs from the default list and from the 1 in the test document, so the check on
        // r.list[1] can tell whether the refused second entry was stored.
        r.list = {9, 9};
        auto errors = eng::JsonReader::Read(eng::Json::parse(c.json), r);
        ASSERT_EQ(errors.size(), 1u) << c.json;
        // Searching backwards from position 0 can match only at the start, so this is a "begins
        // with" test; the rest of the message depends on the type.
        EXPECT_EQ(errors[0].rfind("\"" + std::string(c.where) + "\" should be ", 0), 0u) << errors[0];
        EXPECT_EQ(r.zeta, 1) << c.json;
        EXPECT_EQ(r.big, 1) << c.json;
        EXPECT_EQ(r.kind, Kind::B) << c.json;
        EXPECT_FLOAT_EQ(r.alpha, 0.1f) << c.json;
        EXPECT_TRUE(r.on) << c.json;
        EXPECT_EQ(r.list[1], 9) << c.json;
        EXPECT_EQ(r.inner.id, 5) << c.json;
    }
}

TEST(JsonReflect, NumbersAtTheEdgesOfTheirRangeAreRead) {
    Record r;
    // The outermost values each type holds must pass. 3.4e38 lies just below the largest float,
    // about 3.4028e38, and 2147483647.0 shows that a whole number written with a fraction point
    // still fits an integer.
    auto errors = eng::JsonReader::Read(
        eng::Json::parse(R"({"zeta":-2147483648,"big":9223372036854775807,"alpha":3.4e38,"list":[2147483647,2147483647.0,-2147483648.0],"inner":{"id":-2147483648}})"),
        r);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(r.zeta, INT32_MIN);
    EXPECT_EQ(r.big, INT64_MAX);
    EXPECT_FLOAT_EQ(r.alpha, 3.4e38f);
    EXPECT_EQ(r.list, (std::vector<int32_t>{INT32_MAX, INT32_MAX, INT32_MIN}));
    // The same record is read again; members not named in the document keep what the earlier read
    // gave them.
    eng::JsonReader::Read(eng::Json::parse(R"({"big":-9223372036854775808})"), r);
    EXPECT_EQ(r.big, INT64_MIN);
    eng::JsonReader::Read(eng::Json::parse(R"({"big":1.5e15})"), r);
    EXPECT_EQ(r.big, 1500000000000000);
}

TEST(JsonReflect, RecordsMapsAndDatesOfTheWrongFormAreReported) {
    // Here the shape is wrong instead of the size: a number, list or text where a record belongs,
    // a list for a map, or a record for a list or a text.
    struct Case {
        const char* json;
        const char* where;
    } cases[] = {
        {R"({"inner":5})", "inner"},
        {R"({"inner":[5]})", "inner"},
        {R"({"inner":"five"})", "inner"},
        {R"({"byKey":[]})", "byKey"},
        {R"({"byKey":{"K_2":7}})", "byKey/K_2"},
        {R"({"byKey":true})", "byKey"},
        {R"({"list":{}})", "list"},
        {R"({"inner":{"name":{}}})", "inner/name"},
    };
    for (const Case& c : cases) {
        Record r;
        auto errors = eng::JsonReader::Read(eng::Json::parse(c.json), r);
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_EQ(errors[0].rfind("\"" + std::string(c.where) + "\" should be ", 0), 0u) << errors[0];
    }
    Record r;
    EXPECT_TRUE(eng::JsonReader::Read(eng::Json::parse(R"({"inner":null,"byKey":null})"), r).empty())
        << "null stands for a member left out";
    // Comparing the whole written record shows that the two nulls changed no member, not just that
    // no error was reported.
    EXPECT_EQ(eng::JsonWriter::Write(r).dump(), Untouched());

    // Four refusals: text that is no date, a month of 13, a date without its offset from UTC, and
    // a number in place of text.
    for (const char* json : {R"({"when":"yesterday"})", R"({"when":"2026-13-01T00:00:00+07:00"})",
                             R"({"when":"2026-12-17T00:00:00"})", R"({"when":17})"}) {
        Dated d;
        auto errors = eng::JsonReader::Read(eng::Json::parse(json), d);
        ASSERT_EQ(errors.size(), 1u) << json;
        EXPECT_EQ(errors[0].rfind("\"when\" should be ", 0), 0u) << errors[0];
        EXPECT_EQ(d.when, (eng::LocalDateTime{86400, 0})) << json;
    }
    Dated d;
    EXPECT_TRUE(eng::JsonReader::Read(eng::Json::parse(R"({"when":"2026-12-17T00:00:00+07:00"})"), d).empty());
    // The offset survives the reading: the moment is given back at +07:00 and not turned into UTC.
    EXPECT_EQ(d.when.ToIso8601(), "2026-12-17T00:00:00+07:00");
}

}  // namespace
