#pragma once
// One salvo of the spread ships: a fan over a total angle or a row spaced along x.
namespace orbitwing {

struct ShotPattern {
    bool isRow = false;  // a row of parallel bullets; otherwise a fan
    float amount = 0;    // spacing of a row (world units) or total angle of a fan (degrees)
    int count = 0;       // bullets; 0 fires nothing
};

}  // namespace orbitwing
