// Any bytes as a --script file: parsed, and when it parses, played into a headless engine frame by
// frame as the runner does (at most ten seconds of it). A refused script names its line; an accepted
// one has times that start at 0 or later and never go back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "engine/backend/headless/InputScript.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/base/Log.h"
#include "engine/testing/TestHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::test::Host* host = [] {
        eng::Log::SetSink([](eng::LogKind, const std::string&) {});
        return new eng::test::Host();
    }();
    std::string error;
    auto script = eng::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    double last = 0;
    std::set<int64_t> fingers;
    for (const eng::InputScript::Step& s : script->steps()) {
        if (!std::isfinite(s.at) || s.at < 0 || s.at + 1e-9 < last) std::abort();
        last = s.at;
        fingers.insert(s.fingerId);
    }
    constexpr int kMaxFrames = 600;
    for (int frame = 0; frame < kMaxFrames && !script->finished(); ++frame) {
        script->FeedUntil(frame * host->frameTime(), host->input());
        host->Frame();
    }
    // Lift whatever is still held, so the next input starts with nothing down.
    for (int64_t id : fingers) host->input().TouchEnd(id);
    host->input().MouseUp();
    host->Frame();
    return 0;
}
