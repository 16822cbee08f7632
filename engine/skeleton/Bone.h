#pragma once
// A bone of a posed skeleton: its local values this frame and its place in skeleton space.
#include "engine/physics2d/Affine2.h"
#include "engine/skeleton/BoneData.h"

namespace eng::skel {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine2 world;  // skeleton space; valid after Skeleton::UpdateWorldTransform

    void SetToSetupPose() {
        x = data->x;
        y = data->y;
        rotation = data->rotation;
        scaleX = data->scaleX;
        scaleY = data->scaleY;
    }
};

}  // namespace eng::skel
