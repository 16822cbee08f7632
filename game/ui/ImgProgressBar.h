#pragma once
// A UI progress bar: a filled foreground image over a background, and a percentage text.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace orbitwing {

class ImgProgressBar : public eng::Behaviour {
public:
    eng::Ref<eng::UiImage> fg;        // its fill amount shows the progress
    eng::Ref<eng::UiImage> bg;        // the empty bar
    eng::Ref<eng::Text> txtProgress;  // "50%"

    // progress in 0..1: the fill becomes progress, the text progress x 100 in the default float form + "%".
    void SetProgress(float progress);

    void Reflect(eng::Reflector& r) override;  // fg, bg, txtProgress
};

}  // namespace orbitwing
