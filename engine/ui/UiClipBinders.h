#pragma once
// The UI properties clips can key, added to every clip player: "anchoredPosition.x/y" and
// "sizeDelta.x/y" of a UiRect, "alpha" of a CanvasGroup, "color.r/g/b/a" of the first Graphic.
// A property whose component is missing on the target node binds to nothing.
namespace eng {

class UiClipBinders {
public:
    // Adds the binders once per process; runs from a static initialiser of the UI module.
    static bool Install();
};

}  // namespace eng
