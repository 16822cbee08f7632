#pragma once
// One thing the render system draws for a camera, with where it sorts: a renderer, the live particles of
// one particle system, or a posed skeleton. Exactly one of the three pointers is set.
#include <cstdint>

namespace eng {

class Renderer;
struct ParticleBatch;
namespace skel {
class SkeletonAnimation;
}

struct DrawEntry {
    Renderer* renderer = nullptr;                 // a sprite, line, text or canvas
    const ParticleBatch* particles = nullptr;     // points into the frame's collected batches
    skel::SkeletonAnimation* skeleton = nullptr;  // posed when drawn
    int sortingLayer = 0;                         // drawn in increasing layer
    int sortingOrder = 0;                         // then in increasing order
    float distance = 0;   // in front of the camera; within one order the farther draws first
    uint64_t serial = 0;  // creation order of the component, the last tie-break
};

}  // namespace eng
