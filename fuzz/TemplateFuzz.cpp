// Any bytes as an object template or a scene ({"roots": [...]}) through the object builder, with the
// game's and the engine's components registered. What builds runs one frame, is copied (the way pools
// copy their model), and goes. A copy of a built object must build too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::test::Host* host = [] {
        eng::Log::SetSink([](eng::LogKind, const std::string&) {});
        eng::test::HostOptions options;
        options.assetRoot = ORBITWING_ASSET_ROOT;
        return new eng::test::Host(options);
    }();
    eng::Json j = eng::Json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;

    std::vector<eng::Node*> built;
    if (j.is_object() && j.contains("roots") && j["roots"].is_array()) {
        for (const eng::Json& root : j["roots"])
            if (eng::Node* n = eng::ObjectBuilder::Build(root, nullptr, nullptr, "Fuzz.scene.json")) built.push_back(n);
    } else if (eng::Node* n = eng::ObjectBuilder::Build(j, nullptr, nullptr, "Fuzz.tpl.json")) {
        built.push_back(n);
    }
    host->Frame();
    const size_t originals = built.size();
    for (size_t i = 0; i < originals; ++i) {
        if (!built[i]->alive()) continue;  // a hook may have destroyed it
        eng::Node* copy = eng::Instantiate(*built[i]);
        if (!copy) std::abort();  // what built once must copy
        built.push_back(copy);
    }
    for (eng::Node* n : built)
        if (n->alive()) eng::Destroy(*n);
    host->Frame();
    return 0;
}
