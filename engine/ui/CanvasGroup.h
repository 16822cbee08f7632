#pragma once
// Opacity and input of a whole panel: every graphic below is drawn at the product of the alphas of the
// groups above it, and takes presses only while every group above is interactable and blocks raycasts.
#include "engine/object/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Node;

class CanvasGroup final : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;    // false: buttons below ignore presses (they still block them)
    bool blocksRaycasts = true;  // false: graphics below are invisible to taps, which reach what lies under

    // Fades alpha to `to` on real time, so panels animate while the game is paused; dies with the group.
    TweenHandle Fade(float to, float seconds);

    // The product of the enabled groups' alphas from node up to the root.
    static float EffectiveAlpha(const Node& node);
    // Every enabled group from node up is interactable.
    static bool EffectiveInteractable(const Node& node);
    // Every enabled group from node up blocks raycasts.
    static bool EffectiveBlocksRaycasts(const Node& node);

    void Reflect(Reflector& r) override;
};

}  // namespace eng
