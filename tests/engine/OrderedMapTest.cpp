// The order-keeping dictionary and its JSON form: entries stay in the order they were added, in memory
// and in stored documents, and a reader rebuilds them in the stored order.
#include <gtest/gtest.h>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/OrderedMap.h"

namespace {

struct Item {
    int32_t id = 0;
    int32_t amount = 7;  // a default a stored entry without "amount" falls back to
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("amount", amount);
    }
    bool operator==(const Item&) const = default;
};

struct Holder {
    eng::OrderedMap<Item> items;
    void Reflect(eng::Reflector& r) { r("items", items); }
};

TEST(OrderedMap, KeepsInsertionOrderWhereASortedMapWouldNot) {
    eng::OrderedMap<Item> map;
    for (int id : {2, 10, 1}) map.Set("K_" + std::to_string(id), Item{id, 0});
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"K_2", "K_10", "K_1"}));

    // Overwriting keeps the place; removing closes the gap; new entries go last.
    map.Set("K_2", Item{2, 5});
    EXPECT_TRUE(map.Erase("K_10"));
    EXPECT_FALSE(map.Erase("K_10"));
    map["K_3"].id = 3;
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"K_2", "K_1", "K_3"}));
    EXPECT_EQ(map.Find("K_2")->amount, 5);
    EXPECT_EQ(map.Find("K_9"), nullptr);
}

TEST(OrderedMap, EntriesStayPutWhileOthersAreAdded) {
    eng::OrderedMap<Item> map;
    Item* first = &map["K_1"];
    for (int i = 2; i < 100; ++i) map["K_" + std::to_string(i)];
    EXPECT_EQ(first, map.Find("K_1"));

    eng::OrderedMap<Item> copy = map;  // a deep copy: changing it leaves the original alone
    copy["K_1"].amount = 99;
    EXPECT_EQ(map.Find("K_1")->amount, 7);
    EXPECT_NE(copy, map);
}

TEST(OrderedMap, JsonKeepsTheOrderBothWays) {
    Holder h;
    h.items.Set("K_2", {2, 1});
    h.items.Set("K_10", {10, 2});
    EXPECT_EQ(eng::JsonWriter::Write(h).dump(),
              R"({"items":{"K_2":{"id":2,"amount":1},"K_10":{"id":10,"amount":2}}})");

    // A reader replaces the entries with the stored ones, in stored order, missing members at T{}.
    Holder read;
    read.items.Set("K_99", {99, 0});
    auto errors = eng::JsonReader::Read(eng::Json::parse(R"({"items":{"K_10":{"id":10},"K_2":{"id":2,"amount":3}}})"), read);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(read.items.Keys(), (std::vector<std::string>{"K_10", "K_2"}));
    EXPECT_EQ(*read.items.Find("K_10"), (Item{10, 7}));
    EXPECT_EQ(*read.items.Find("K_2"), (Item{2, 3}));
}

}  // namespace
