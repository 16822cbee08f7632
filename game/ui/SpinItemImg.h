#pragma once
// The icon of a reward tile: pictures of any size fit the authored width (scaled by `scale` when the
// picture is smaller than the image), keeping their proportions.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

namespace orbitwing {

class SpinItemImg : public eng::Behaviour {
public:
    eng::Ref<eng::UiImage> img;  // the image on the same node, bound on first use
    float renderWidth = 0;       // the image's authored width, recorded on first use
    float scale = 0.8f;          // share of renderWidth a small picture is drawn at

    eng::UiImage* Image();  // binds on first use
    // Sizes the image for the picture (aspect kept) and shows it; none hides the image.
    void SetSprite(std::shared_ptr<const eng::Sprite> sprite);

    void Reflect(eng::Reflector& r) override;  // scale
};

}  // namespace orbitwing
