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
         "views": ["ui/EmptyView", "ui/TransitionView", "ui/SettingView", "ui/IngameView", "ui/WinView", "ui/LoseView"],
         "dialogs": ["ui/EffectDialog", "ui/ConfirmDialog", "ui/NotifyDialog", "ui/ProcessingDialog", "ui/RewardDialog",
                     "ui/ReviveDialog", "ui/PauseDialog"]}],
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


RED = [1, 0.32, 0.28, 1]


def icon(name, sprite, pos, size, amin=(0.5, 0.5), color=None):
    return node(name, [rect(pos, size, amin), image(sprite, color=color, preserveAspect=True)])


def translated(name, fallback, key, params, pos, size, font, color, amin=(0.5, 0.5), align=4, active=True, pivot=None):
    r = rect(pos, size, amin) if pivot is None else rect(pos, size, amin, None, pivot)
    return node(name, [r] + text(fallback, font, color, align, key, params=params), active=active)


def counter(name, sprite, pos, value, txt_name="Value", key=None, params=None, width=300):
    """A HUD read-out: an icon on a small dark plate with its number."""
    value_node = (translated(txt_name, value, key, params, (40, 0), (width - 120, 80), 54, WHITE, align=3)
                  if key else node(txt_name, [rect((40, 0), (width - 120, 80))] + text(value, 54, WHITE, 3)))
    return node(name, [rect(pos, (width, 96), (0, 1), None, (0, 1)), image("ui_hud_plate", sliced=True)], [
        icon("Icon", sprite, (-width / 2 + 56, 0), (84, 84)), value_node])


def alert_row(name, y, flip):
    arrows = [node("Arrow%d" % (i + 1), [rect((0, 0), (96, 96)), image("ui_alert_arrow", preserveAspect=True)]) for i in range(10)]
    n = node(name, [rect((0, y), (1080, 100))], arrows)
    if flip:
        n["transform"] = {"rotZ": 180}
    return n


def ingame_view():
    return panel_root("IngameView", "IngameView", {
        "viewIndex": 5,
        "txtLevel": ref("Top/Level", "TextTranslator"), "txtMode": ref("Top/Mode", "TextTranslator"),
        "txtScore": ref("Top/Score", "TextTranslator"), "txtBonus": ref("Stats/Gold/Value", "TextTranslator"),
        "txtStartWave": ref("Banners/StartWave", "TextTranslator"), "txtFinalWave": ref("Banners/FinalWave", "TextTranslator"),
        "txtEndlessWave": ref("Banners/EndlessWave", "TextTranslator"),
        "txtUpgrade": ref("Stats/Power/Value", "Text"), "txtLife": ref("Stats/Life/Value", "Text"),
        "btnBomb": ref("Bomb", "QButton"), "btnShield": ref("Shield", "QButton"), "btnPause": ref("Top/Pause", "QButton"),
        "bossAlert": ref("BossAlert", "BossAlert"), "fadeTime": 1, "waitTime": 2}, [
        node("Top", [rect((0, 0), (0, 190), (0, 1), (1, 1), (0.5, 1)), image("ui_hud_plate", sliced=True)], [
            translated("Level", "LEVEL 1", "txtLevelN", ["level"], (50, -28), (420, 70), 54, GOLD, (0, 1), 3, pivot=(0, 1)),
            translated("Mode", "NORMAL", "txtModeN", ["mode"], (50, -100), (420, 56), 40, PALE, (0, 1), 3, pivot=(0, 1)),
            translated("Score", "SCORE 0", "txtScoreN", ["score"], (0, -60), (520, 80), 60, WHITE, (0.5, 1)),
            node("Pause", [rect((-40, -30), (130, 130), (1, 1), None, (1, 1)), image("ui_button_blue", sliced=True, raycast=True),
                           {"type": "QButton"}], [icon("Icon", "ui_icon_pause", (0, 0), (90, 90))])]),
        node("Stats", [rect((0, -200), (0, 100), (0, 1), (1, 1), (0.5, 1))], [
            counter("Life", "ship_1", (30, 0), "3"),
            dict(counter("Power", "ui_icon_power", (0, 0), "1"), components=[
                rect((0, 0), (300, 96), (0.5, 1), None, (0.5, 1)), image("ui_hud_plate", sliced=True)]),
            dict(counter("Gold", "coin", (0, 0), "0", key="txtBonusN", params=["bonus"]), components=[
                rect((-30, 0), (300, 96), (1, 1), None, (1, 1)), image("ui_hud_plate", sliced=True)])]),
        node("Banners", [rect((0, 80), (1000, 200))], [
            translated("StartWave", "LEVEL 1 - WAVE 1/1", "txtStartWave", ["level", "wave"], (0, 0), (1000, 140), 84, GOLD, active=False),
            translated("FinalWave", "FINAL WAVE", "txtFinalWave", None, (0, 0), (1000, 160), 110, RED, active=False),
            translated("EndlessWave", "WAVE 1", "txtEndlessWave", ["wave"], (0, 0), (1000, 160), 100, GOLD, active=False)]),
        node("BossAlert", [rect((0, 260), (1080, 440)), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                           {"type": "BossAlert", "main": ref("BossAlert", "CanvasGroup"),
                            "glow": ref("BossAlert/Glow", "UiImage"),
                            "arrow1": {"ref": "BossAlert/Arrows1"}, "arrow2": {"ref": "BossAlert/Arrows2"},
                            "scrollSpeed": 2, "fadeSpeed": 3, "waitTime": 3, "delaySFX": 1}], [
            node("Glow", [rect((0, 0), (1400, 640)), image("ui_glow", color=[1, 0.12, 0.08, 0])]),
            node("Band", [rect((0, 0), (1080, 190)), image(color=[0.28, 0.02, 0.03, 0.82])]),
            node("Edge1", [rect((0, 95), (1080, 8)), image(color=[1, 0.3, 0.2, 0.9])]),
            node("Edge2", [rect((0, -95), (1080, 8)), image(color=[1, 0.3, 0.2, 0.9])]),
            icon("Danger1", "icDanger", (-300, 0), (150, 150)),
            icon("Danger2", "icDanger", (300, 0), (150, 150)),
            icon("Boss", "icDanger", (0, 0), (170, 170)),
            alert_row("Arrows1", 160, False),
            alert_row("Arrows2", -160, True)]),
        node("Bomb", [rect((110, 200), (190, 190), (0, 0)), image("ui_button_red", sliced=True, raycast=True), {"type": "QButton"}],
             [icon("Icon", "booster_rocket", (0, 0), (150, 150))], active=False),
        node("Shield", [rect((-110, 200), (190, 190), (1, 0)), image("ui_button_blue", sliced=True, raycast=True), {"type": "QButton"}],
             [icon("Icon", "booster_shield", (0, 0), (150, 150))], active=False)], 0.3, 0.2)


def revive_dialog():
    return dialog("ReviveDialog", "ReviveDialog", 2, {
        "btnGold": ref("Window/BtnGold", "QButton"), "btnAds": ref("Window/BtnAds", "QButton"),
        "txtCount": ref("Window/Count", "Text"), "txtGold": ref("Window/BtnGold/Price", "Text")}, (900, 1000), [
        title("txtRevive", "REVIVE?"),
        node("Ring", [rect((0, 90), (520, 520)), image("ui_glow", color=[1, 0.75, 0.25, 0.55])]),
        icon("Ship", "ship_1", (0, 90), (300, 300), color=[1, 1, 1, 0.22]),
        node("Count", [rect((0, 90), (400, 300))] + text("5", 240, GOLD)),
        node("BtnGold", [rect((-200, 130), (360, 160), (0.5, 0)), image("ui_button_green", sliced=True, raycast=True), {"type": "QButton"}], [
            icon("Coin", "coin", (-110, 0), (90, 90)),
            node("Price", [rect((40, 0), (220, 100))] + text("2000", 62, WHITE))]),
        node("BtnAds", [rect((200, 130), (360, 160), (0.5, 0)), image("ui_button_blue", sliced=True, raycast=True), {"type": "QButton"}], [
            icon("Ads", "ui_ad_mark", (-105, 0), (120, 80)),
            node("Free", [rect((50, 0), (220, 100))] + text("FREE", 58, WHITE, 4, "txtFree", True))])])


def pause_dialog():
    return dialog("PauseDialog", "PauseDialog", 5, {
        "btnSound": ref("Window/Sound", "QButton"), "btnMusic": ref("Window/Music", "QButton"),
        "btnContinue": ref("Window/BtnContinue", "QButton"), "btnMenu": ref("Window/BtnMenu", "QButton"),
        "effectMusic": ref("Window/Music", "ColorEffect"), "effectSound": ref("Window/Sound", "ColorEffect")}, (900, 1000), [
        title("txtPaused", "PAUSED"),
        toggle("Sound", "ui_icon_sound", "txtSound", "SOUND", 200),
        toggle("Music", "ui_icon_music", "txtMusic", "MUSIC", 10),
        button("BtnContinue", "ui_button_green", (0, 290), (560, 160), "CONTINUE", "txtContinue", amin=(0.5, 0)),
        button("BtnMenu", "ui_button_red", (0, 110), (560, 140), "MENU", "txtMenu", amin=(0.5, 0))])


def result_common(heading_key, heading, heading_color, ship_color):
    return [
        node("Backdrop", [stretch(), image(color=[0.01, 0.02, 0.07, 0.86], raycast=True)]),
        node("Heading", [rect((0, -270), (1000, 150), (0.5, 1))] + text(heading, 120, heading_color, 4, heading_key, True)),
        node("Glow", [rect((0, 440), (860, 860)), image("ui_glow", color=[ship_color[0], ship_color[1], ship_color[2], 0.5])]),
        node("Ship", [rect((0, 440), (360, 360)), image("ship_1", preserveAspect=True), {"type": "SpinItemImg", "scale": 1}]),
        translated("Score", "SCORE 0", "txtScoreN", ["score"], (0, -55), (900, 90), 68, WHITE),
        node("Gold", [rect((0, -170), (420, 110)), image("ui_counter", sliced=True)], [
            icon("Icon", "coin", (-150, 0), (96, 96)),
            node("Value", [rect((30, 0), (300, 90))] + text("0", 60, GOLD))])]


def win_view():
    stars = [node("Star%d" % (i + 1), [rect(pos, (size, size)), image("starOff", preserveAspect=True)])
             for i, (pos, size) in enumerate([((-240, 110), 200), ((0, 150), 240), ((240, 110), 200)])]
    return panel_root("WinView", "WinView", {
        "viewIndex": 8, "imgShip": ref("Ship", "SpinItemImg"), "star1": ref("Stars/Star1", "UiImage"),
        "star2": ref("Stars/Star2", "UiImage"), "star3": ref("Stars/Star3", "UiImage"),
        "txtScore": ref("Score", "TextTranslator"), "txtGold": ref("Gold/Value", "Text"),
        "btnAds": ref("BtnAds", "QButton"), "btnNext": ref("BtnNext", "QButton"), "btnReset": ref("BtnReset", "QButton"),
        "btnHome": ref("BtnHome", "QButton")}, result_common("txtVictory", "VICTORY", GOLD, [0.4, 0.7, 1]) + [
        node("Stars", [rect((0, 0), (800, 300))], stars),
        node("BtnAds", [rect((0, -330), (560, 150)), image("ui_button_green", sliced=True, raycast=True), {"type": "QButton"}], [
            icon("Ads", "ui_ad_mark", (-190, 0), (130, 80)),
            node("Label", [rect((50, 0), (380, 110))] + text("x2 GOLD", 60, WHITE, 4, "txtDoubleGold"))]),
        button("BtnReset", "ui_button_blue", (-200, -505), (370, 150), "REPLAY", "txtReplay"),
        button("BtnNext", "ui_button_green", (200, -505), (370, 150), "NEXT", "txtNext"),
        button("BtnHome", "ui_button_red", (0, -680), (420, 140), "HOME", "txtHome")], 0.4, 0.2)


def lose_view():
    return panel_root("LoseView", "LoseView", {
        "viewIndex": 9, "imgShip": ref("Ship", "SpinItemImg"),
        "txtScore": ref("Score", "TextTranslator"), "txtGold": ref("Gold/Value", "Text"),
        "btnUpgrade": ref("BtnUpgrade", "QButton"), "btnTryagain": ref("BtnTryagain", "QButton"),
        "btnReset": ref("BtnReset", "QButton"), "btnHome": ref("BtnHome", "QButton")},
        result_common("txtDefeat", "DEFEAT", RED, [1, 0.25, 0.2]) + [
        button("BtnTryagain", "ui_button_green", (0, -330), (560, 150), "TRY AGAIN", "txtTryAgain"),
        button("BtnUpgrade", "ui_button_blue", (-200, -505), (370, 150), "UPGRADE", "txtUpgrade"),
        button("BtnReset", "ui_button_blue", (200, -505), (370, 150), "REPLAY", "txtReplay"),
        button("BtnHome", "ui_button_red", (0, -680), (420, 140), "HOME", "txtHome")], 0.4, 0.2)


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
    write("IngameView", ingame_view())
    write("WinView", win_view())
    write("LoseView", lose_view())
    write("ReviveDialog", revive_dialog())
    write("PauseDialog", pause_dialog())
