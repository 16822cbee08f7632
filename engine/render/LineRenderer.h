#pragma once
// A strip through points (beams, lasers, map paths): width and colour run from the start values to the
// end values along its length, the strip faces the camera, and corners are mitred so the strip stays
// whole. The material's "_MainTex" texture, if any, stretches once along the strip.
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    float startWidth = 0.1f;   // world units
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;  // false: points are in the node's local space

    void SetPositions(std::vector<Vec3> value) { points = std::move(value); }
    void SetPosition(int index, Vec3 p);  // grows the list when needed

    void BuildQuads(const RenderView& view, QuadBatch& out) const override;
    void Reflect(Reflector& r) override;
};

}  // namespace eng
