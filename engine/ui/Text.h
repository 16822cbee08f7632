#pragma once
// A text box: UTF-8 text (English and Vietnamese alike) in one font size and colour, broken into lines
// to fit the rectangle's width when wrapping, aligned inside it by one of nine anchors. Lines are laid
// out with the backend's text measure (SDL2_ttf in a window, the font's built-in advance table on a
// headless run), at the font size in canvas units, so a layout never needs a display and does not
// depend on the screen size. Each line is rasterised by the backend at the size it appears on screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiQuad.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalOverflow { Wrap, Overflow };    // Overflow: lines run past the sides
enum class VerticalOverflow { Truncate, Overflow };  // Truncate: lines that do not fit are not shown

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40;      // canvas units per em
    float lineSpacing = 1;    // multiplies the font's line height
    TextAnchor alignment = TextAnchor::MiddleCenter;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;

    // Distance between lines in canvas units.
    float lineHeight() const;
    // The lines as shown now in the rectangle.
    void Layout(std::vector<TextLayout::Line>& out) const;
    // Width of the widest line without wrapping, and the height of every line together.
    Vec2 preferredSize() const;
    // Width of one line of text at a font size, in canvas units, as layouts measure it.
    static float MeasureWidth(std::string_view utf8, float fontSize);

    void Draw(UiDrawContext& ctx) const override;
    void Reflect(Reflector& r) override;  // Graphic's, text, fontSize, lineSpacing, alignment, overflows

    static constexpr int kMaxPixelSize = 256;  // bigger text is drawn scaled up from this size

private:
    mutable std::vector<TextLayout::Line> lines_;
    mutable std::vector<UiQuad> quad_;
};

}  // namespace eng
