#pragma once
// One line of text in the world (labels, floating numbers): its height in world units, colour and
// horizontal alignment about the node; vertically centred on it. The backend rasterises it at the pixel
// size the camera shows it at, so it stays sharp at any zoom.
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };  // where the node sits: the text's left end, middle, right end

class TextRenderer : public Renderer {
public:
    std::string text;
    float fontSize = 0.3f;  // world units per em; a line is about 1.17 em high
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Center;

    // Size of the text in world units as the view shows it (measured when the backend draws no text).
    Vec2 MeasuredSize(const RenderView& view) const;

    void BuildQuads(const RenderView& view, QuadBatch& out) const override;
    void Reflect(Reflector& r) override;

    static constexpr int kMaxPixelSize = 256;  // bigger text is drawn scaled up from this size
};

}  // namespace eng
