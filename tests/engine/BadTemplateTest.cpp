// Templates and scene roots with members of the wrong type: logged with the file, the path and the
// expected type, and skipped, never an exception that ends the game.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/TestTracer.h"

namespace {

// One template that must be refused, with two fragments that have to turn up together in a single
// log line.
struct BadCase {
    const char* json;
    const char* path;      // the path the message names
    const char* expected;  // what it says the value should be
};

// A component whose references are given as `refs`, for the reference cases.
#define TRACER(refs) R"({"name": "T", "components": [{"type": "TestTracer", )" refs "}]}"

// The numbers sit at the edges of a narrowing cast. Layer 4294967303 is 2^32 + 7, which would wrap
// to the valid layer 7 if it were cut to 32 bits before the range check, and 2.5 would become 2 if
// it were truncated. In the id pair, -1 and 4294967296 lie just outside an unsigned 32-bit number
// at either end. The reference cases give their path without quotes, while the last row runs path
// and member name together, to show that the path is counted from the root through the child.
const BadCase kBadCases[] = {
    {R"({"name": []})", "\"name\"", "a text"},
    {R"({"active": "yes"})", "\"active\"", "true or false"},
    {R"({"active": 1})", "\"active\"", "true or false"},
    {R"({"layer": "front"})", "\"layer\"", "a whole number from 0 to 31"},
    {R"({"layer": 1e10})", "\"layer\"", "a whole number from 0 to 31"},
    {R"({"layer": 4294967303})", "\"layer\"", "a whole number from 0 to 31"},
    {R"({"layer": 2.5})", "\"layer\"", "a whole number from 0 to 31"},
    {R"({"transform": [1, 2]})", "\"transform\"", "an object"},
    {R"({"transform": {"pos": "here"}})", "\"transform/pos\"", "[x, y, z]"},
    {R"({"transform": {"rotZ": "90"}})", "\"transform/rotZ\"", "a number of degrees"},
    {R"({"components": {"type": "TestTracer"}})", "\"components\"", "a list of components"},
    {R"({"components": [5]})", "\"components/0\"", "an object"},
    {R"({"components": [{"type": 7}]})", "\"components/0/type\"", "a component type name"},
    {R"({"components": [{"label": "no type"}]})", "\"components/0/type\"", "a component type name"},
    {R"({"components": [{"type": "TestTracer", "enabled": "no"}]})", "\"components/0/enabled\"", "true or false"},
    {R"({"children": {"name": "A"}})", "\"children\"", "a list of nodes"},
    {R"({"children": [3]})", "\"children/0\"", "an object"},
    {R"({"children": [{"children": [{"name": 1}]}]})", "\"children/0/children/0/name\"", "a text"},
    {"[1, 2]", "\"/\"", "an object"},
    {TRACER(R"("muzzle": {"id": ["a", 1]})"), "components/0/muzzle", "\"id\" should be [index, generation]"},
    {TRACER(R"("muzzle": {"id": [1]})"), "components/0/muzzle", "\"id\" should be [index, generation]"},
    {TRACER(R"("muzzle": {"id": [-1, 4294967296]})"), "components/0/muzzle", "\"id\" should be [index, generation]"},
    {TRACER(R"("muzzle": {"ref": 5})"), "components/0/muzzle", "\"ref\" should be a path text"},
    {TRACER(R"("muzzle": {"indexPath": [0, "x"]})"), "components/0/muzzle", "\"indexPath\" should hold whole numbers"},
    {TRACER(R"("muzzle": {"indexPath": 0})"), "components/0/muzzle", "\"indexPath\" should be a list"},
    {TRACER(R"("barrel": {"ref": "", "comp": 5})"), "components/0/barrel", "\"comp\" should be a component type name"},
    {TRACER(R"("barrel": {"ref": "", "comp": "TestTracer", "index": "0"})"), "components/0/barrel", "\"index\" should be a whole number"},
    {TRACER(R"("barrel": {"ref": "", "comp": "TestTracer", "index": 1e10})"), "components/0/barrel", "\"index\" should be a whole number"},
    {R"({"children": [{"components": [{"type": "TestTracer", "muzzle": {"ref": 5}}]}]})",
     "\"children/0/components/0/muzzle\": \"ref\"", "should be a path text"},
};

// A single bad member anywhere in the tree, even a grandchild's name, makes Build return null for
// the whole object.
TEST(BadTemplate, EachBadMemberIsNamedWithItsPathAndTypeAndTheObjectIsSkipped) {
    eng::test::Host host;
    // Taken once, before the first case, so nodes left behind by one refused template also fail
    // the cases after it.
    const size_t nodesBefore = eng::World::Current().liveNodeCount();
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.json);
        // A fresh capture for each case keeps the message of an earlier template from matching
        // this one.
        eng::LogCapture log;
        // The trace is shared by the whole program, so entries from earlier cases or tests must be
        // cleared before Build.
        enginetest::Trace().clear();
        // The JSON comes from the table; the path text handed over here is what the log line has
        // to quote.
        eng::Node* built = eng::ObjectBuilder::Build(eng::Json::parse(c.json), nullptr, nullptr, "Test/Bad.tpl.json");
        EXPECT_EQ(built, nullptr);
        bool named = false;
        // All four fragments must stand in the same line. A path in one message and the expected
        // type in another would not tell the reader which member to mend.
        for (const std::string& line : log.lines())
            named = named || (line.find("\"Test/Bad.tpl.json\"") != std::string::npos &&
                              line.find(c.path) != std::string::npos && line.find(c.expected) != std::string::npos &&
                              line.find("the object is skipped") != std::string::npos);
        EXPECT_TRUE(named) << (log.lines().empty() ? std::string("no log line") : log.lines().front());
        // The frame runs before the last two checks, so a hook that waits for the next frame would
        // show in the trace, and the node count is taken once the frame has finished.
        host.Frame();
        EXPECT_TRUE(enginetest::Trace().empty());  // no hook of a skipped object ran
        EXPECT_EQ(eng::World::Current().liveNodeCount(), nodesBefore);
    }
}

// The counterpart of the table above: 3.0 is a whole number where 2.5 is not, and [0.0] is a
// usable index path. The two references reach the same child by different ways, muzzle by its
// index 0 and barrel by the name Tip, and both belong to the parent, so they point down the tree.
TEST(BadTemplate, WholeNumbersWrittenWithAPointAndWellFormedReferencesStillBuild) {
    eng::test::Host host;
    eng::LogCapture log;
    eng::Node* built = eng::ObjectBuilder::Build(eng::Json::parse(R"({"name": "Ok", "layer": 3.0, "children": [
        {"name": "Tip", "components": [{"type": "TestTracer", "label": "tip"}]}],
        "components": [{"type": "TestTracer", "muzzle": {"indexPath": [0.0]},
                        "barrel": {"ref": "Tip", "comp": "TestTracer", "index": 0}}]})"),
                                                 nullptr, nullptr, "Test/Ok.tpl.json");
    ASSERT_NE(built, nullptr);
    // The streamed text is evaluated only when the expectation fails, and then there is at least
    // one line for front() to return.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ(built->layer(), 3);
    auto* tracer = built->GetComponent<enginetest::TestTracer>();
    // A reference tests false when it found nothing, so the test stops before following it.
    ASSERT_TRUE(tracer->muzzle);
    EXPECT_EQ(tracer->muzzle->name(), "Tip");
    ASSERT_TRUE(tracer->barrel);
    EXPECT_EQ(tracer->barrel->label, "tip");
}

// Found by fuzzing: a component field of 1e12 was cast to int out of range (undefined behaviour).
TEST(BadTemplate, ComponentNumbersOutOfTheirFieldsRangeAreLoggedAndKeepTheDefault) {
    struct Case {
        const char* field;
        const char* expected;
    };
    // Here 4294967303 would wrap to 7 and look like a plausible count, -3e9 lies below the
    // smallest int, and 1e39 fits a double but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {R"("count": 1e12)", "\"count\" should be a whole number from -2147483648 to 2147483647"},
        {R"("count": 4294967303)", "\"count\" should be a whole number from -2147483648 to 2147483647"},
        {R"("count": -3e9)", "\"count\" should be a whole number from -2147483648 to 2147483647"},
        {R"("rate": 1e39)", "\"rate\" should be a number within the range of a float"},
    };
    eng::test::Host host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        eng::LogCapture log;
        const std::string json = std::string(R"({"name": "N", "components": [{"type": "TestTracer", )") + c.field + "}]}";
        eng::Node* built = eng::ObjectBuilder::Build(eng::Json::parse(json), nullptr, nullptr, "Test/Big.tpl.json");
        // Unlike a wrong node member, a component field out of range does not cost the object: it
        // is still built, and only that field is passed over.
        ASSERT_NE(built, nullptr);
        EXPECT_TRUE(log.Contains(c.expected)) << (log.lines().empty() ? std::string("no log line") : log.lines().front());
        auto* tracer = built->GetComponent<enginetest::TestTracer>();
        // Both fields are checked in each case, so a bad count must also leave rate alone, and the
        // other way round.
        EXPECT_EQ(tracer->count, 0);  // TestTracer's defaults
        EXPECT_EQ(tracer->rate, 1.0f);
    }
}

// LoadNow reports success although one root is refused. The message puts "layer" straight after
// the file name, so the path is counted from the bad root and not from the top of the scene file.
TEST(BadTemplate, ABadSceneRootIsSkippedAndTheOthersLoad) {
    eng::test::Host host;
    eng::LogCapture log;
    ASSERT_TRUE(eng::SceneManager::Current().LoadNow("HalfBroken"));
    EXPECT_NE(eng::World::Current().FindNode("Good"), nullptr);
    EXPECT_EQ(eng::World::Current().FindNode("Bad"), nullptr);
    EXPECT_TRUE(log.Contains("\"Scenes/HalfBroken.scene.json\": \"layer\" should be a whole number from 0 to 31"));
}

// Instantiate is given the name without its ending, yet the message carries the full file name,
// then the node and the component type, which together lead to the wrong field.
TEST(BadTemplate, AnInstantiatedTemplateIsNamedByItsFile) {
    eng::test::Host host;
    eng::LogCapture log;
    eng::Node* broken = eng::Instantiate("Test/Broken");  // a field of the wrong type keeps its default
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log.Contains("\"Test/Broken.tpl.json\", node \"Broken\", TestTracer: \"count\" should be a whole number"));
}

}  // namespace
