#pragma once
// A bone of the setup pose: its place in its parent's space (scale, then turn, then move).
#include <string>

namespace eng::skel {

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;     // an earlier bone, or -1 for a root
    float x = 0, y = 0;  // skeleton units (world units at scale 1)
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

}  // namespace eng::skel
