#pragma once
// Takes the world-space quads that shaders produce for one camera, clips them at the camera's near
// plane, projects them to screen pixels and hands them to the backend in as few draws as the order
// allows: consecutive quads with the same texture, blend and clip share one draw. Quads entirely off
// screen or beyond the far plane are dropped; perspective quads that recede steeply are split into a
// grid first, because the backend interpolates texture coordinates on screen (affinely).
#include <vector>

#include "engine/render/CameraProjection.h"
#include "engine/render/DrawSink.h"

namespace eng {

class DrawBatcher final : public DrawSink {
public:
    DrawBatcher(IRenderBackend& backend, const CameraProjection& projection);
    ~DrawBatcher() override { Flush(); }
    DrawBatcher(const DrawBatcher&) = delete;
    DrawBatcher& operator=(const DrawBatcher&) = delete;

    void AddQuad(TextureId texture, Blend blend, const Quad& quad) override;
    // Clips what follows to a screen rectangle (none: the whole screen).
    void SetClip(const PixelRect* clip);
    // Sends what is pending to the backend.
    void Flush();

    int draws() const { return draws_; }    // backend draws so far
    int quads() const { return quads_; }    // pieces that reached the screen: quads, or cells of split ones

private:
    struct ViewVertex {
        Vec3 view;  // camera space
        Vec2 uv;
        Color color;
    };
    void AddViewQuad(const ViewVertex (&q)[4]);
    void AddPolygon(const ViewVertex* poly, int count);  // a convex polygon wholly in front of the near plane
    void Begin(TextureId texture, Blend blend);

    IRenderBackend& backend_;
    const CameraProjection& projection_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    TextureId texture_ = 0;
    Blend blend_ = Blend::Alpha;
    bool hasClip_ = false;
    PixelRect clip_;
    int draws_ = 0;
    int quads_ = 0;
};

}  // namespace eng
