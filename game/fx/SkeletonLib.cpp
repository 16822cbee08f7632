#include "game/fx/SkeletonLib.h"

#include "engine/base/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/skeleton/SkeletonData.h"

namespace orbitwing {

ENG_COMPONENT(SkeletonLib);

void SkeletonLib::Reflect(eng::Reflector& r) { r("skeletons", skeletons); }

void SkeletonLib::OnStart() { Fill(); }

void SkeletonLib::Fill() {
    if (filled_) return;
    filled_ = true;
    // A listed asset that cannot be loaded is logged by the loader and left out.
    for (const std::string& name : skeletons)
        if (auto data = eng::skel::SkeletonData::Load(name)) dic[name] = std::move(data);
}

std::shared_ptr<const eng::skel::SkeletonData> SkeletonLib::Get(std::string_view name) {
    Fill();
    auto it = dic.find(name);
    if (it == dic.end()) {
        eng::Log::Error("SKELETON LIB KEY: " + std::string(name));
        return nullptr;
    }
    return it->second;
}

}  // namespace orbitwing
