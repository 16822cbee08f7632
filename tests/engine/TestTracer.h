/*
 * The hook overrides append to one list shared by all instances, so a test can check the order of
 * events across several objects. The fields give templates and copies a range of value kinds to
 * carry, from plain numbers to references.
 */
#pragma once
// A component for engine tests: records every hook it receives as "label:Hook" in a shared trace.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflector.h"

namespace enginetest {

// The list outlives a test, so clear it before comparing its contents.
std::vector<std::string>& Trace();
std::string TraceText();  // the trace joined with spaces

class TestTracer : public eng::Behaviour {
public:
    // Read when a hook runs, so entries logged before it is set start with "t".
    std::string label = "t";
    float rate = 1;
    int count = 0;
    eng::Color tint;
    eng::Ref<eng::Node> muzzle;
    eng::Ref<TestTracer> barrel;
    std::vector<int> levels;
    std::string sprite;

    // A field left out here would not be offered to the reflector, so add new ones to this list.
    void Reflect(eng::Reflector& r) override {
        r("label", label);
        r("rate", rate);
        r("count", count);
        r("tint", tint);
        r("muzzle", muzzle);
        r("barrel", barrel);
        r("levels", levels);
        r("sprite", sprite);
    }
    void OnCreate() override { Trace().push_back(label + ":Create"); }
    void OnEnable() override { Trace().push_back(label + ":Enable"); }
    void OnStart() override { Trace().push_back(label + ":Start"); }
    void OnUpdate() override { Trace().push_back(label + ":Update"); }
    void OnLateUpdate() override { Trace().push_back(label + ":Late"); }
    void OnFixedUpdate() override { Trace().push_back(label + ":Fixed"); }
    void OnDisable() override { Trace().push_back(label + ":Disable"); }
    void OnDestroy() override { Trace().push_back(label + ":Destroy"); }
};

}  // namespace enginetest
