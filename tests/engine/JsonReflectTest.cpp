// The reflection reader and writer: member order, types, optional and map members, bad data.
#include <gtest/gtest.h>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"

namespace {

enum class Kind { A = 0, B = 7 };

struct Inner {
    int32_t id = 0;
    std::string name;
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("name", name);
    }
};

struct Record {
    int32_t zeta = 1;
    float alpha = 0.1f;
    bool on = true;
    int64_t big = 1;
    Kind kind = Kind::B;
    std::vector<int32_t> list{3, 1, 2};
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
    r.big = 9007199254740993LL;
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
    b.byKey.clear();
    b.list.clear();
    EXPECT_TRUE(eng::JsonReader::Read(j, b).empty());
    EXPECT_EQ(eng::JsonWriter::Write(b).dump(), j.dump());
    EXPECT_EQ(b.byKey["K_3"].name, "Thr\"ee");
}

TEST(JsonReflect, MissingMembersKeepDefaultsAndWrongTypesAreReported) {
    Record r;
    auto errors = eng::JsonReader::Read(eng::Json::parse(R"({"zeta":"x","alpha":3,"list":null,"exts":[1]})"), r);
    EXPECT_EQ(r.zeta, 1);
    EXPECT_FLOAT_EQ(r.alpha, 3);
    EXPECT_EQ(r.list, (std::vector<int32_t>{3, 1, 2}));
    ASSERT_TRUE(r.exts.has_value());
    EXPECT_EQ(*r.exts, (std::vector<int32_t>{1}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "\"zeta\" should be a whole number");
}

}  // namespace
