// Finding a field by a "/" path of field names through a record's Reflect.
#include <gtest/gtest.h>

#include "engine/reflect/FieldPath.h"

namespace {

struct Settings {
    bool isMusicOn = true;
    int32_t lang = 10;
    void Reflect(eng::Reflector& r) {
        r("isMusicOn", isMusicOn);
        r("lang", lang);
    }
};

struct Entry {
    int32_t id = 0;
    void Reflect(eng::Reflector& r) { r("id", id); }
};

// One field of each shape a path can meet: plain value, nested record, dictionary, list and date.
struct Doc {
    int32_t gold = 500;
    Settings setting;
    eng::OrderedMap<Entry> ships;
    std::vector<int32_t> list{1, 2};
    eng::LocalDateTime when;
    int32_t tail = 3;  // after the nested members, so a walk must come back out to find it
    void Reflect(eng::Reflector& r) {
        r("gold", gold);
        r("setting", setting);
        r("ships", ships);
        r("list", list);
        r("when", when);
        r("tail", tail);
    }
};

// The checks compare addresses, so a lookup has to return a pointer into the record itself and not
// to a copy. A path may stop at a container or go on through it: "ships/K_2" gives the entry and
// "ships/K_2/id" the number inside it.
TEST(FieldPath, FindsRootNestedAndDictionaryFields) {
    Doc doc;
    // Indexing adds the missing key, which makes "ships/K_2" a step that can be found.
    doc.ships["K_2"].id = 2;
    EXPECT_EQ(eng::FieldPath::Get<int32_t>(doc, "gold"), &doc.gold);
    EXPECT_EQ(eng::FieldPath::Get<bool>(doc, "setting/isMusicOn"), &doc.setting.isMusicOn);
    EXPECT_EQ(eng::FieldPath::Get<Settings>(doc, "setting"), &doc.setting);
    EXPECT_EQ(eng::FieldPath::Get<eng::OrderedMap<Entry>>(doc, "ships"), &doc.ships);
    EXPECT_EQ(eng::FieldPath::Get<Entry>(doc, "ships/K_2"), doc.ships.Find("K_2"));
    EXPECT_EQ(eng::FieldPath::Get<int32_t>(doc, "ships/K_2/id"), &doc.ships.Find("K_2")->id);
    EXPECT_EQ(eng::FieldPath::Get<std::vector<int32_t>>(doc, "list"), &doc.list);
    EXPECT_EQ(eng::FieldPath::Get<eng::LocalDateTime>(doc, "when"), &doc.when);
    EXPECT_EQ(eng::FieldPath::Get<int32_t>(doc, "tail"), &doc.tail);
}

TEST(FieldPath, NamesNothingForMissingStepsWrongTypesAndBadPaths) {
    Doc doc;
    // Besides unknown names, the list holds paths with an empty step ("/gold", "gold/",
    // "setting//lang"), paths that go on below a plain value ("gold/x") and an index into a vector
    // ("list/0"), since only records and dictionaries have named steps.
    for (const char* path : {"silver", "setting/volume", "ships/K_9", "list/0", "", "/gold", "gold/", "setting//lang",
                             "gold/x", "tail/x"})
        EXPECT_FALSE(eng::FieldPath::Find(doc, path).has_value()) << path;
    // The requested type has to match the field's type exactly. A widening read through an int64
    // pointer would touch memory beyond the four-byte field.
    EXPECT_EQ(eng::FieldPath::Get<int64_t>(doc, "gold"), nullptr);  // the field is an int32
    EXPECT_EQ(eng::FieldPath::Get<int32_t>(doc, "setting/isMusicOn"), nullptr);
}

}  // namespace
