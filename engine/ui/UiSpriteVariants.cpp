/*
 * Makes recoloured copies of a sprite from its catalogue art and stores them in the current
 * SpriteLibrary. Both variants share one routine and differ in name suffix and per-pixel function.
 */
#include "engine/ui/UiSpriteVariants.h"

#include <string>

#include "engine/render/SpriteLibrary.h"

namespace eng {
namespace {

template <class Recolour>
std::shared_ptr<const Sprite> Variant(const Sprite& sprite, const char* suffix, Recolour recolour) {
    SpriteLibrary& lib = SpriteLibrary::Current();
    if (!lib.textures().uploads() || !lib.catalogue().Has(sprite.name)) return nullptr;
    std::string name = sprite.name + suffix;
    // A copy made earlier is returned before any pixels are touched, so repeated calls do not
    // recolour again.
    if (lib.Has(name)) return lib.Get(name);
    const SpriteArt* art = lib.catalogue().Get(sprite.name);
    if (!art) return nullptr;
    SpriteArt copy = *art;
    std::vector<uint8_t>& px = copy.image.Pixels();
    // Steps one four-byte pixel at a time; the recolour functions leave the fourth byte, alpha,
    // alone.
    for (size_t i = 0; i + 3 < px.size(); i += 4) recolour(&px[i]);
    return lib.Add(std::move(name), copy);
}

}  // namespace

std::shared_ptr<const Sprite> UiSpriteVariants::Grey(const Sprite& sprite) {
    return Variant(sprite, "#grey", [](uint8_t* p) {
        // Rec. 601 luma weights, in integers so every platform makes the same bytes.
        auto y = static_cast<uint8_t>((299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000);
        p[0] = p[1] = p[2] = y;
    });
}

std::shared_ptr<const Sprite> UiSpriteVariants::Silhouette(const Sprite& sprite) {
    return Variant(sprite, "#white", [](uint8_t* p) { p[0] = p[1] = p[2] = 255; });
}

}  // namespace eng
