#pragma once
// Easing curves for tweens: a linear progress in 0..1 in, an eased progress out (OutBack overshoots 1).
namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, Custom };

// The eased progress of t in 0..1; Custom reads as Linear here (the custom curve lives with its tween).
float ApplyEase(Ease ease, float t);

}  // namespace eng
