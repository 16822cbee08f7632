/*
 * Fits a reward picture to its image's width; Image() binds the image and records the starting
 * width before SetSprite resizes anything.
 */
#include "game/ui/SpinItemImg.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/UiRect.h"

namespace orbitwing {

ENG_COMPONENT(SpinItemImg);

void SpinItemImg::Reflect(eng::Reflector& r) { r("scale", scale); }

eng::UiImage* SpinItemImg::Image() {
    if (!img) {
        img = node().GetComponent<eng::UiImage>();
        if (eng::UiRect* rect = node().GetComponent<eng::UiRect>()) renderWidth = rect->size().x;
    }
    return img.get();
}

void SpinItemImg::SetSprite(std::shared_ptr<const eng::Sprite> sprite) {
    eng::UiImage* image = Image();
    if (!image) return;
    eng::UiRect* rect = node().GetComponent<eng::UiRect>();
    if (sprite && rect && sprite->rect.w > 0) {
        float w = rect->size().x;
        // Width 100, picture 50 by 25, scale 0.8: w becomes 80 and the height 25 * 80 / 50 = 40.
        if (w > sprite->rect.w) w = renderWidth * scale;
        rect->SetSize(w, sprite->rect.h * w / sprite->rect.w);
    }
    image->setEnabled(sprite != nullptr);  // a reward without a picture shows no blank square
    // Comes last because the move empties sprite, which the sizing and the enabled test still
    // need.
    image->SetSprite(std::move(sprite));
}

}  // namespace orbitwing
