/*
 * Folds the groups from a node up to the root into one opacity or one yes or no. The three
 * Effective queries share ForEachGroup, which hands them every live, enabled group, the node's own
 * included.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/Tweens.h"

namespace eng {

ENG_COMPONENT(CanvasGroup);

void CanvasGroup::Reflect(Reflector& r) {
    r("alpha", alpha);
    r("interactable", interactable);
    r("blocksRaycasts", blocksRaycasts);
}

TweenHandle CanvasGroup::Fade(float to, float seconds) {
    // The lambdas hold this, so target(*this) is needed to end the tween with the group.
    return Tweens::Fade([this] { return alpha; }, [this](float a) { alpha = a; }, to, seconds).realTime().target(*this);
}

namespace {
// Groups on a node count while enabled (a group disabled as a component has no say).
template <class Fn>
void ForEachGroup(const Node& node, Fn fn) {
    for (const Node* n = &node; n; n = n->parent()) {
        for (const auto& c : n->components()) {
            const CanvasGroup* g = Node::As<CanvasGroup>(c.get());
            if (g && g->alive() && g->enabled()) fn(*g);
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float a = 1;
    ForEachGroup(node, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const Node& node) {
    // With no group on the way up this stays true, so ungrouped controls respond.
    bool on = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Node& node) {
    bool on = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace eng
