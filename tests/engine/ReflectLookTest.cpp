// Walking a value that must stay as it is: a visitor that only looks writes nothing back, so a const
// value, even one in read-only memory, can be written out; a reader is refused.
#include <gtest/gtest.h>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"

namespace {

enum class Mood { Calm = 0, Angry = 3 };

struct Flags {
    Mood mood = Mood::Angry;
    bool on = true;
    int32_t count = 4;
    std::optional<int32_t> spare;
    void Reflect(eng::Reflector& r) {
        r("mood", mood);
        r("on", on);
        r("count", count);
        r("spare", spare);
    }
};

// Constant-initialised, so it sits in read-only memory: any write during the walk would crash.
constexpr Flags kFlags{};

TEST(ReflectLook, AConstValueInReadOnlyMemoryIsWrittenOut) {
    EXPECT_EQ(eng::JsonWriter::Write(kFlags).dump(), R"({"mood":3,"on":true,"count":4,"spare":null})");
}

TEST(ReflectLook, AReaderIsRefusedAndTheValueStaysAsItWas) {
    Flags flags;
    const Flags& view = flags;
    const eng::Json stored = eng::Json::parse(R"({"count": 9, "spare": 1})");
    eng::JsonReader reader(stored);
    EXPECT_FALSE(reader.Look(view));
    EXPECT_EQ(flags.count, 4);
    EXPECT_FALSE(flags.spare.has_value());
}

}  // namespace
