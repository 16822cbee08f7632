#pragma once
// The battle view's edges as the bosses see them: the battle camera's, or the authored view (5.625 x 10
// about the origin) when there is none.
namespace orbitwing {

struct BossView {
    float left = -2.8125f;
    float right = 2.8125f;
    float top = 5;
    float bottom = -5;
    float centreY = 0;
    float height = 10;

    static BossView Current();  // read now (the camera may move while it shakes)
};

}  // namespace orbitwing
