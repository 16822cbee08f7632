/*
 * Keeps one trace for the whole process, built on first use, and registers the tracer as a
 * component type.
 */
#include "tests/engine/TestTracer.h"

#include "engine/reflect/ComponentRegistry.h"

namespace enginetest {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

std::string TraceText() {
    std::string s;
    for (const auto& t : Trace()) s += (s.empty() ? "" : " ") + t;
    return s;
}

}  // namespace enginetest

using enginetest::TestTracer;
ENG_COMPONENT(TestTracer);
