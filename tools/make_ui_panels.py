#!/usr/bin/env python3
"""Writes the UI canvas and the common panels as object templates (assets/ui/*.tpl.json).

Layout is in canvas units of the 1080 x 1920 portrait reference. Screen classes find their parts
through the references named here ("btnYes": "Window/BtnYes"), so the C++ never places anything.
Run from the repository root: python3 tools/make_ui_panels.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "ui")
LAYER = 5
GOLD = [1, 0.86, 0.42, 1]
WHITE = [1, 1, 1, 1]
PALE = [0.82, 0.9, 1, 1]


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return rect(size=(-2 * inset, -2 * inset), amin=(0, 0), amax=(1, 1))


def node(name, comps, children=None, active=True):
    n = {"name": name, "layer": LAYER, "components": comps}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, sliced=False, raycast=False, **extra):
    c = {"type": "UiImage", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = 1
    c.update(extra)
    return c


def text(s, size=56, color=WHITE, align=4, key=None, upper=False, params=None):
    comps = [{"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}]
    if key:
        t = {"type": "TextTranslator", "key": key}
        if upper:
            t["toUppercase"] = True
        if params:
            t["paramkey"] = params
        comps.append(t)
    return comps


def label(name, s, pos, size, font=56, color=WHITE, key=None, amin=(0.5, 0.5), align=4, active=True):
    return node(name, [rect(pos, size, amin)] + text(s, font, color, align, key), active=active)


def button(name, sprite, pos, size, caption=None, key=None, font=60, amin=(0.5, 0.5), children=None, comp="QButton"):
    kids = []
    if caption is not None:
        kids.append(node("Label", [stretch()] + text(caption, font, WHITE, 4, key)))
    kids += children or []
    return node(name, [rect(pos, size, amin), image(sprite, sliced=True, raycast=True), {"type": comp}], kids)


def ref(path, comp):
    return {"ref": path, "comp": comp}


def panel_root(name, cls, fields, children, fade_in=0.3, fade_out=0.2):
    comps = [stretch(), {"type": "CanvasGroup", "alpha": 0},
             {"type": "BaseViewAnimation", "fadeInTime": fade_in, "fadeOutTIme": fade_out}, dict({"type": cls}, **fields)]
    return node(name, comps, children)


def dialog(name, cls, index, fields, window_size, window_children, window_pos=(0, 0)):
    kids = [node("Dim", [stretch(), image(color=[0.0, 0.01, 0.04, 0.72], raycast=True)]),
            node("Window", [rect(window_pos, window_size), image("ui_panel", sliced=True, raycast=True)], window_children)]
    fields = dict({"dialogIndex": index}, **fields)
    return panel_root(name, cls, fields, kids, 0.25, 0.2)


def title(key, fallback, y=-70):
    return node("Title", [rect((0, y), (-80, 110), (0, 1), (1, 1), (0.5, 1))] + text(fallback, 72, GOLD, 4, key, True))


def write(name, tree):
    path = os.path.join(OUT, name + ".tpl.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


def canvas():
    bar = lambda name, icon, x: node(name, [rect((x, 0), (400, 110)), image("ui_counter", sliced=True), {"type": "ResourceBar",
                                             "btn": ref("Bar/%s/Plus" % name, "QButton"), "txt": ref("Bar/%s/Count" % name, "Text")}], [
        node("Icon", [rect((-165, 0), (110, 110)), image(icon, preserveAspect=True)]),
        label("Count", "0", (10, 0), (220, 90), 56, WHITE),
        button("Plus", "ui_button_green", (165, 0), (86, 86), "+", font=64)])
    top = node("Bar", [rect((0, -36), (1000, 120), (0.5, 1), (0.5, 1), (0.5, 1)),
                       {"type": "ResourceTopBar", "goldBar": ref("Bar/Gold", "ResourceBar"),
                        "crystalBar": ref("Bar/Crystal", "ResourceBar"), "speed": 500}],
               [bar("Gold", "coin", -250), bar("Crystal", "crystal", 250)])
    return {"name": "UI", "layer": LAYER, "components": [
        {"type": "UiRect"}, {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5,
                             "sortingOrder": 10},
        {"type": "EventSystem"},
        {"type": "ViewManager"}, {"type": "DialogManager"},
        {"type": "UiPanels", "viewsParent": {"ref": "Views"}, "dialogsParent": {"ref": "Dialogs"},
         "views": ["ui/EmptyView", "ui/TransitionView", "ui/SettingView"],
         "dialogs": ["ui/EffectDialog", "ui/ConfirmDialog", "ui/NotifyDialog", "ui/ProcessingDialog", "ui/RewardDialog"]}],
        "children": [node("Views", [stretch()]), top, node("Dialogs", [stretch()])]}


def empty_view():
    return panel_root("EmptyView", "EmptyView", {"viewIndex": 0}, [])


def transition_view():
    return panel_root("TransitionView", "TransitionView", {
        "viewIndex": 12, "ships": ["ship_%d" % i for i in range(1, 8)],
        "imgShip": ref("Ship", "UiImage"), "shiny": ref("Ship", "ShineEffect"),
        "progressBar": ref("Progress", "ImgProgressBar")}, [
        node("Backdrop", [stretch(), image(color=[0.02, 0.03, 0.09, 1], raycast=True)]),
        node("Glow", [rect((0, 180), (900, 900)), image("ui_glow", color=[0.35, 0.6, 1, 0.55])]),
        dict(node("Ship", [rect((0, 180), (300, 300)), image("ship_1"),
                           {"type": "ShineEffect", "playOnEnable": False, "width": 0.3, "rotation": 60}]),
             transform={"scale": [3.2, 3.2, 1]}),
        label("Loading", "LOADING", (0, -330), (800, 100), 64, GOLD, "txtLoading"),
        node("Progress", [rect((0, -460), (800, 56)), image("ui_progress_bg", sliced=True),
                          {"type": "ImgProgressBar", "fg": ref("Progress/Fill", "UiImage"), "bg": ref("Progress", "UiImage"),
                           "txtProgress": ref("Progress/Percent", "Text")}], [
            node("Fill", [stretch(6), image("ui_progress_fg", imageType=2, fillMethod=0, fillAmount=0)]),
            label("Percent", "0%", (0, -70), (300, 60), 44, PALE)])], 0.2, 0.2)


def toggle(name, icon, key, fallback, y):
    return node(name, [rect((0, y), (700, 170)), image("ui_button_blue", sliced=True, raycast=True), {"type": "QButton"},
                       {"type": "ColorEffect", "greyFactor": 0}], [
        node("Icon", [rect((-250, 0), (120, 120)), image(icon, preserveAspect=True)]),
        node("Label", [rect((70, 0), (460, 120))] + text(fallback, 60, WHITE, 3, key, True))])


def setting_view():
    return panel_root("SettingView", "SettingView", {
        "viewIndex": 17, "btnSound": ref("Window/Sound", "QButton"), "btnMusic": ref("Window/Music", "QButton"),
        "btnNext": ref("Window/Language/Left", "QButton"), "btnPre": ref("Window/Language/Right", "QButton"),
        "btnBack": ref("Back", "QButton"), "txtLang": ref("Window/Language/Name", "Text"),
        "effectMusic": ref("Window/Music", "ColorEffect"), "effectSound": ref("Window/Sound", "ColorEffect")}, [
        node("Backdrop", [stretch(), image(color=[0.02, 0.03, 0.1, 0.96], raycast=True)]),
        node("Window", [rect((0, 40), (900, 1100)), image("ui_panel", sliced=True)], [
            title("txtSettings", "SETTINGS"),
            toggle("Sound", "ui_icon_sound", "txtSound", "SOUND", 250),
            toggle("Music", "ui_icon_music", "txtMusic", "MUSIC", 40),
            label("LanguageTitle", "LANGUAGE", (0, -150), (700, 80), 52, PALE, "txtLanguage"),
            node("Language", [rect((0, -290), (700, 150)), image("ui_counter", sliced=True)], [
                button("Left", "ui_button_blue", (-285, 0), (120, 120), children=[
                    dict(node("Arrow", [rect((0, 0), (70, 70)), image("ui_arrow", preserveAspect=True)]), transform={"rotZ": 180})]),
                label("Name", "English", (0, 0), (420, 110), 58, WHITE),
                button("Right", "ui_button_blue", (285, 0), (120, 120), children=[
                    node("Arrow", [rect((0, 0), (70, 70)), image("ui_arrow", preserveAspect=True)])])])]),
        button("Back", "ui_button_red", (0, 200), (420, 150), "HOME", "txtHome", amin=(0.5, 0))])


def effect_dialog():
    return panel_root("EffectDialog", "EffectDialog", {"dialogIndex": 6},
                      [node("Veil", [stretch(), image(color=[1, 1, 1, 0.35])])], 0.15, 0.3)


def confirm_dialog():
    return dialog("ConfirmDialog", "ConfirmDialog", 7, {
        "btnYes": ref("Window/BtnYes", "QButton"), "btnNo": ref("Window/BtnNo", "QButton"),
        "txtDesResource": ref("Window/DesResource", "Text"), "txtDesRate": ref("Window/DesRate", "Text"),
        "txtYes": ref("Window/BtnYes/Yes", "Text"), "imgAds": ref("Window/BtnYes/Ads", "UiImage"),
        "img": ref("Window/Picture", "UiImage")}, (900, 900), [
        node("Picture", [rect((0, 210), (260, 260)), image("coin", preserveAspect=True)]),
        label("DesResource", "", (0, 0), (780, 160), 56, WHITE),
        label("DesRate", "", (0, 110), (780, 360), 60, WHITE),
        node("BtnYes", [rect((190, 110), (360, 150), (0.5, 0), (0.5, 0), (0.5, 0.5)),
                        image("ui_button_green", sliced=True, raycast=True), {"type": "QButton"}], [
            node("Yes", [stretch()] + text("YES", 60, WHITE, 4, "txtYes", True)),
            node("Ads", [rect((0, 0), (200, 110)), image("ui_ad_mark", preserveAspect=True)])]),
        node("BtnNo", [rect((-190, 110), (360, 150), (0.5, 0), (0.5, 0)), image("ui_button_red", sliced=True, raycast=True),
                       {"type": "QButton"}], [node("No", [stretch()] + text("NO", 60, WHITE, 4, "txtNo", True))])])


def notify_dialog():
    return dialog("NotifyDialog", "NotifyDialog", 10, {
        "btnClose": ref("Window/BtnClose", "QButton"), "txtNotify": ref("Window/Message", "Text")}, (900, 700), [
        label("Message", "", (0, 70), (780, 400), 56, WHITE),
        button("BtnClose", "ui_button_blue", (0, 110), (400, 150), "OK", "txtOk", amin=(0.5, 0))])


def processing_dialog():
    return dialog("ProcessingDialog", "ProcessingDialog", 11, {"txtProcessing": ref("Window/Caption", "Text")}, (760, 360), [
        node("Spinner", [rect((-250, 0), (110, 110)), image("ui_glow", color=[0.4, 0.75, 1, 0.9])]),
        label("Caption", "Processing", (60, 0), (520, 120), 60, PALE, align=3)])


def reward_dialog():
    frames = []
    for i in range(8):
        row, col = divmod(i, 4)
        frames.append(node("Frame%d" % (i + 1), [rect((-300 + col * 200, 120 - row * 250), (180, 220)),
                                                 image("ui_frame", sliced=True), {"type": "ItemFrame",
                                                 "img": ref("Window/Frames/Frame%d/Icon" % (i + 1), "SpinItemImg"),
                                                 "amount": ref("Window/Frames/Frame%d/Amount" % (i + 1), "SpinItemText")}], [
            node("Icon", [rect((0, 25), (140, 140)), image("coin", preserveAspect=True), {"type": "SpinItemImg"}]),
            node("Amount", [rect((0, -84), (180, 56))] + text("+0", 44, GOLD) + [{"type": "SpinItemText"}])]))
    return dialog("RewardDialog", "RewardDialog", 4, {
        "btnOK": ref("Window/BtnOK", "QButton"),
        "frames": [ref("Window/Frames/Frame%d" % (i + 1), "ItemFrame") for i in range(8)]}, (920, 1000), [
        node("Rays", [rect((0, 60), (860, 860)), image("ui_glow", color=[1, 0.8, 0.3, 0.35])]),
        title("txtYouGot", "YOU GOT"),
        node("Frames", [rect((0, 40), (860, 560))], frames),
        button("BtnOK", "ui_button_green", (0, 110), (400, 150), "OK", "txtOk", amin=(0.5, 0))])


if __name__ == "__main__":
    write("UICanvas", canvas())
    write("EmptyView", empty_view())
    write("TransitionView", transition_view())
    write("SettingView", setting_view())
    write("EffectDialog", effect_dialog())
    write("ConfirmDialog", confirm_dialog())
    write("NotifyDialog", notify_dialog())
    write("ProcessingDialog", processing_dialog())
    write("RewardDialog", reward_dialog())
