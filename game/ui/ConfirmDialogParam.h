#pragma once
// The question the yes/no dialog asks and what each answer does.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/ui/ConfirmDialogType.h"
#include "game/ui/DialogParam.h"

namespace orbitwing {

class LanguageCfR;

struct ConfirmDialogParam : DialogParam {
    std::function<void()> onYes;                 // optional
    std::function<void()> onNo;                  // optional
    const LanguageCfR* langCfR = nullptr;        // the question's text
    std::string paramKey;                        // placeholder in the text ("_param")
    std::string param;                           // its value
    std::shared_ptr<const eng::Sprite> sprite;   // picture of a RESOURCE offer
    ConfirmDialogType type = ConfirmDialogType::RATE;
};

}  // namespace orbitwing
