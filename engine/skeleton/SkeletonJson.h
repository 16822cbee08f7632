#pragma once
// Reads the skeleton file format described in SkeletonData.h.
#include <memory>
#include <string>

#include "engine/reflect/Json.h"

namespace eng::skel {

class SkeletonData;

class SkeletonJson {
public:
    // The skeleton, with every problem logged as "Skeleton <name>: ..."; none when json is no object.
    static std::shared_ptr<const SkeletonData> Read(const Json& json, std::string name);
};

}  // namespace eng::skel
