/*
 * Gives backends that draw no text their defaults: both calls measure through TextMeasure, so
 * their sizes agree.
 */
#include "engine/app/IRenderBackend.h"

#include "engine/app/TextMeasure.h"

namespace eng {

Vec2i IRenderBackend::MeasureText(int pixelSize, std::string_view utf8) { return TextMeasure::LineSize(pixelSize, utf8); }

TextImage IRenderBackend::RenderText(int pixelSize, std::string_view utf8) {
    return {0, TextMeasure::LineSize(pixelSize, utf8)};
}

}  // namespace eng
