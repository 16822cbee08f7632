/*
 * Turns the skin text of an enemy record into a skin on the duck's skeleton. The first handler
 * reads the text, either as a literal name or as a keyword that draws from lists gathered from the
 * skeleton; the second ignores the record and draws from the skeleton's own skins. Both end in
 * ApplySkin, which falls back to the default when the name is empty or unknown.
 */
#include "game/enemy/EnemySkinHandler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/enemy/Duck_Skin_Handler_01.h"
#include "game/enemy/Duck_Skin_Handler_02.h"
#include "game/enemy/EnemyDuckAnimSys.h"

namespace orbitwing {

ENG_COMPONENT(Duck_Skin_Handler_01);
ENG_COMPONENT(Duck_Skin_Handler_02);

// Static, so the lists are gathered once, from the first skeleton whose data is loaded, and later
// calls skip the scan.
bool Duck_Skin_Handler_01::filled_ = false;

namespace {

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The pointer refers into the list and holds only until the list changes; an empty list gives
// null.
const std::string* RandomOf(const std::vector<std::string>& list, eng::Rng& rng) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(rng.Range(0, static_cast<int>(list.size())))];
}

// Sets the named skin if the skeleton has it; otherwise keeps the default and says so.
void ApplySkin(EnemyDuckAnimSys& animSys, const std::string& name) {
    if (!animSys.skeAnim) return;
    eng::skel::SkeletonAnimation& ske = *animSys.skeAnim;
    const auto& data = ske.data();
    if (name.empty() || !data || !data->FindSkin(name)) {
        if (!name.empty()) eng::Log::Warning("The duck skeleton has no skin " + name + "; the default is kept");
        ske.skin.clear();
        ske.skeleton().SetSkin("");
        return;
    }
    // The component's skin field and the live skeleton are set together so that they agree.
    ske.skin = name;
    ske.skeleton().SetSkin(name);
}

}  // namespace

eng::Rng& EnemySkinHandler::CosmeticRng() {
    // The fixed seed makes the sequence of picks repeat from run to run for the same order of
    // calls.
    static eng::Rng rng{0x5EED5C1Du};
    return rng;
}

std::string Duck_Skin_Handler_01::PickSkin(const std::string& recordSkin, eng::Rng& rng) {
    std::string name = Trimmed(recordSkin);
    if (name.empty()) return {};
    // Each '1' in the name gets its own draw, so "vitcon1" becomes vitcon1, vitcon2 or vitcon3.
    // This test comes before the keywords, so such a name never reaches the lists.
    if (name.find("vitcon1") != std::string::npos) {
        for (char& c : name)
            if (c == '1') c = static_cast<char>('0' + rng.RangeInclusive(1, 3));
        return name;
    }
    const std::vector<std::string>* list = nullptr;
    if (name == "randomAll") list = &allSkin;
    else if (name.find("vitbom") != std::string::npos) list = &bomSkin;
    else if (name.find("vitcyborg") != std::string::npos) list = &cyborgSkin;
    if (!list) return name;
    const std::string* picked = RandomOf(*list, rng);
    // An empty list yields an empty name, which ApplySkin turns into the default skin.
    return picked ? *picked : std::string{};
}

void Duck_Skin_Handler_01::HandleSkin(EnemyDuckAnimSys& animSys, const EnemyCfR& cfR) {
    if (!filled_ && animSys.skeAnim && animSys.skeAnim->data()) {
        filled_ = true;
        const auto& skins = animSys.skeAnim->data()->skins();
        for (size_t i = 1; i < skins.size(); ++i) {  // the default comes first
            const std::string& n = skins[i].name();
            allSkin.push_back(n);
            if (n.find("vitbom") != std::string::npos) bomSkin.push_back(n);
            if (n.find("vitcbg") != std::string::npos) cyborgSkin.push_back(n);
        }
    }
    ApplySkin(animSys, PickSkin(cfR.Skin(), CosmeticRng()));
}

void Duck_Skin_Handler_02::HandleSkin(EnemyDuckAnimSys& animSys, const EnemyCfR&) {
    if (!animSys.skeAnim || !animSys.skeAnim->data()) return;
    const auto& skins = animSys.skeAnim->data()->skins();
    if (skins.size() < 2) {  // only the default
        ApplySkin(animSys, {});
        return;
    }
    // Index 0 is the default and the upper bound is exclusive: with 3 skins the draw is 1 or 2.
    const int i = CosmeticRng().Range(1, static_cast<int>(skins.size()));
    ApplySkin(animSys, skins[static_cast<size_t>(i)].name());
}

}  // namespace orbitwing
