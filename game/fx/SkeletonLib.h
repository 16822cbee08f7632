#pragma once
// The scene's skeleton data by asset name, for previews and for systems that change skeletons (the
// hangar's ships and robots). Filled from the listed assets when first run (or on the first Get before
// that). A name it does not hold logs "SKELETON LIB KEY: " + name and gives none.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SingletonMono.h"

namespace eng::skel {
class SkeletonData;
}

namespace orbitwing {

class SkeletonLib : public SingletonMono<SkeletonLib> {
public:
    std::vector<std::string> skeletons;  // asset names ("ske_duck" = skeletons/ske_duck.skel.json)
    std::map<std::string, std::shared_ptr<const eng::skel::SkeletonData>, std::less<>> dic;  // name to loaded data

    // The skeleton data of that name, or none (logged) when the library does not hold it.
    std::shared_ptr<const eng::skel::SkeletonData> Get(std::string_view name);

    void Reflect(eng::Reflector& r) override;  // skeletons
    void OnStart() override;                   // loads every listed asset into dic

private:
    void Fill();
    bool filled_ = false;
};

}  // namespace orbitwing
