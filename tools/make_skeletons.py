#!/usr/bin/env python3
"""Writes the ship and duck rigs under assets/skeletons/ (the files are committed; run again after a change).

    python3 tools/make_skeletons.py

Poses are written here as absolute local bone values (x, y, rotation, scaleX, scaleY); the file format keys
offsets from the setup pose, so every animation below is turned into offsets on the way out. Setup scales
are 1 throughout, so a scale key is the absolute scale. The left part of a pair is the right part's sprite
mirrored (negative width), so each pair needs one sprite.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "skeletons")
EASE = [0.42, 0, 0.58, 1]   # ease in and out
OUT = [0.2, 0.8, 0.4, 1]    # quick start, soft landing


def num(v):
    v = round(float(v), 4)
    return int(v) if v == int(v) else v


class Rig:
    def __init__(self):
        self.bones = []       # (name, parent, x, y, rotation)
        self.setup = {}       # name -> [x, y, rot, sx, sy]
        self.slots = []
        self.skins = {"default": {}}
        self.animations = {}

    def bone(self, name, parent, x=0, y=0, rot=0):
        self.bones.append((name, parent, x, y, rot))
        self.setup[name] = [x, y, rot, 1, 1]

    def slot(self, name, bone, attachment, sprite, x=0, y=0, rot=0, w=1, h=1, visible=True, skin="default"):
        if not any(s["name"] == name for s in self.slots):
            s = {"name": name, "bone": bone}
            if visible:
                s["attachment"] = attachment
            self.slots.append(s)
        self.attach(skin, name, attachment, sprite, x, y, rot, w, h)

    def attach(self, skin, slot, attachment, sprite, x=0, y=0, rot=0, w=1, h=1):
        a = {"sprite": sprite}
        for k, v, d in (("x", x, 0), ("y", y, 0), ("rotation", rot, 0)):
            if v != d:
                a[k] = num(v)
        a["width"] = num(w)
        a["height"] = num(h)
        self.skins.setdefault(skin, {}).setdefault(slot, {})[attachment] = a

    def animation(self, name, duration, bones, slots=None):
        """bones: name -> {"pos": [(t, (x, y), curve)], "rot": [(t, deg, curve)], "scale": [(t, (sx, sy), curve)]}
        with absolute values; slots: name -> {"attachment": [(t, name)], "color": [(t, "#rrggbbaa", curve)]}."""
        out_bones = {}
        for bone, props in bones.items():
            sx, sy, srot = self.setup[bone][0], self.setup[bone][1], self.setup[bone][2]
            timelines = {}
            for prop, keys in props.items():
                written = []
                for t, v, curve in keys:
                    k = {"time": num(t)}
                    if prop == "rot":
                        k["angle"] = num(v - srot)
                    elif prop == "pos":
                        k["x"], k["y"] = num(v[0] - sx), num(v[1] - sy)
                    else:
                        k["x"], k["y"] = num(v[0]), num(v[1])
                    if curve is not None:
                        k["curve"] = curve
                    written.append(k)
                # A bone that never leaves its setup value needs no timeline.
                def moved(k):
                    return any(k.get(f, 1 if prop == "scale" else 0) != (1 if prop == "scale" else 0)
                               for f in ("angle", "x", "y"))
                if any(moved(k) for k in written):
                    timelines[{"rot": "rotate", "pos": "translate", "scale": "scale"}[prop]] = written
            if timelines:
                out_bones[bone] = timelines
        a = {"duration": num(duration), "bones": out_bones}
        if slots:
            a["slots"] = {}
            for slot, props in slots.items():
                entry = {}
                if "attachment" in props:
                    entry["attachment"] = [{"time": num(t), "name": n} for t, n in props["attachment"]]
                if "color" in props:
                    entry["color"] = []
                    for t, c, curve in props["color"]:
                        k = {"time": num(t), "color": c}
                        if curve is not None:
                            k["curve"] = curve
                        entry["color"].append(k)
                a["slots"][slot] = entry
        self.animations[name] = a

    def json(self):
        bones = []
        for name, parent, x, y, rot in self.bones:
            b = {"name": name}
            if parent:
                b["parent"] = parent
            for k, v in (("x", x), ("y", y), ("rotation", rot)):
                if v:
                    b[k] = num(v)
            bones.append(b)
        return {"bones": bones, "slots": self.slots, "skins": self.skins, "animations": self.animations}


def write(name, data):
    """Records (bones, slots, attachments, keys) one to a line, so a diff of a tuned value stays small."""
    def scalar_list(v):
        return isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v)

    def record(v):
        if not isinstance(v, (dict, list)):
            return True
        if scalar_list(v):
            return True
        return isinstance(v, dict) and all(not isinstance(x, (dict, list)) or scalar_list(x) for x in v.values())

    def dump(v, depth):
        pad = "  " * depth
        if record(v) or not v:
            return json.dumps(v, separators=(", ", ": "))
        if isinstance(v, list):
            return "[\n" + ",\n".join(pad + "  " + dump(x, depth + 1) for x in v) + "\n" + pad + "]"
        return "{\n" + ",\n".join(pad + "  " + json.dumps(k) + ": " + dump(x, depth + 1) for k, x in v.items()) + "\n" + pad + "}"

    with open(os.path.join(ROOT, name + ".skel.json"), "w") as f:
        f.write(dump(data, 0) + "\n")


# ---------------------------------------------------------------------------------------------- ships

# Per ship: hull length and width, wing span and depth, wing sweep (degrees), cockpit and engine size,
# robot torso width and height, head size, arm and leg length, back wing span.
SHIPS = {
    1: dict(hull=(0.95, 0.34), wing=(0.42, 0.34), sweep=-8, cockpit=0.16, engine=0.20, torso=(0.40, 0.42), head=0.24, arm=0.34, leg=0.36, back=0.46),
    2: dict(hull=(1.05, 0.30), wing=(0.36, 0.40), sweep=-18, cockpit=0.14, engine=0.18, torso=(0.36, 0.46), head=0.22, arm=0.36, leg=0.40, back=0.50),
    3: dict(hull=(0.90, 0.40), wing=(0.46, 0.30), sweep=-4, cockpit=0.18, engine=0.24, torso=(0.44, 0.40), head=0.26, arm=0.32, leg=0.34, back=0.44),
    4: dict(hull=(1.10, 0.44), wing=(0.48, 0.38), sweep=-12, cockpit=0.17, engine=0.26, torso=(0.48, 0.46), head=0.25, arm=0.38, leg=0.38, back=0.54),
    5: dict(hull=(1.15, 0.32), wing=(0.40, 0.44), sweep=-24, cockpit=0.15, engine=0.20, torso=(0.38, 0.50), head=0.23, arm=0.40, leg=0.42, back=0.58),
    6: dict(hull=(1.00, 0.42), wing=(0.50, 0.32), sweep=-6, cockpit=0.19, engine=0.22, torso=(0.46, 0.44), head=0.27, arm=0.36, leg=0.36, back=0.52),
    7: dict(hull=(1.08, 0.36), wing=(0.44, 0.42), sweep=-15, cockpit=0.16, engine=0.23, torso=(0.42, 0.48), head=0.24, arm=0.38, leg=0.40, back=0.60),
}

PLANE_SLOTS = ["wing_l", "wing_r", "engine", "hull", "cockpit"]
ROBOT_SLOTS = ["leg_l", "leg_r", "arm_l", "arm_r", "torso", "head"]
WING_SLOTS = ["backwing_l", "backwing_r"]


def ship(n, p):
    r = Rig()
    hl, hw = p["hull"]
    ww, wh = p["wing"]
    tw, th = p["torso"]
    r.bone("root", None)
    r.bone("hull", "root")
    r.bone("cockpit", "hull", 0, hl * 0.16)
    r.bone("engine", "hull", 0, -hl * 0.44)
    r.bone("wing_l", "hull", -hw * 0.38, -hl * 0.06)
    r.bone("wing_r", "hull", hw * 0.38, -hl * 0.06)
    r.bone("torso", "root", 0, 0.04)
    r.bone("head", "torso", 0, th * 0.5 + p["head"] * 0.36)
    r.bone("arm_l", "torso", -tw * 0.5 - 0.03, th * 0.32)
    r.bone("arm_r", "torso", tw * 0.5 + 0.03, th * 0.32)
    r.bone("leg_l", "torso", -tw * 0.24, -th * 0.46)
    r.bone("leg_r", "torso", tw * 0.24, -th * 0.46)
    r.bone("backwing_l", "torso", -tw * 0.28, th * 0.2)
    r.bone("backwing_r", "torso", tw * 0.28, th * 0.2)

    s = f"ship_{n}_"
    # Back to front.
    r.slot("backwing_l", "backwing_l", "backwing", s + "backwing", x=-p["back"] * 0.5, w=-p["back"], h=p["back"] * 0.7, visible=False)
    r.slot("backwing_r", "backwing_r", "backwing", s + "backwing", x=p["back"] * 0.5, w=p["back"], h=p["back"] * 0.7, visible=False)
    r.slot("leg_l", "leg_l", "leg", s + "leg", y=-p["leg"] * 0.5, w=-0.14, h=p["leg"], visible=False)
    r.slot("leg_r", "leg_r", "leg", s + "leg", y=-p["leg"] * 0.5, w=0.14, h=p["leg"], visible=False)
    r.slot("wing_l", "wing_l", "wing", s + "wing", x=-ww * 0.5, rot=-p["sweep"], w=-ww, h=wh)
    r.slot("wing_r", "wing_r", "wing", s + "wing", x=ww * 0.5, rot=p["sweep"], w=ww, h=wh)
    r.slot("engine", "engine", "engine", s + "engine", w=p["engine"], h=p["engine"] * 0.9)
    r.slot("hull", "hull", "hull", s + "hull", w=hw, h=hl)
    r.slot("arm_l", "arm_l", "arm", s + "arm", y=-p["arm"] * 0.5, w=-0.13, h=p["arm"], visible=False)
    r.slot("arm_r", "arm_r", "arm", s + "arm", y=-p["arm"] * 0.5, w=0.13, h=p["arm"], visible=False)
    r.slot("torso", "torso", "torso", s + "torso", w=tw, h=th, visible=False)
    r.slot("head", "head", "head", s + "head", w=p["head"], h=p["head"], visible=False)
    r.slot("cockpit", "cockpit", "cockpit", s + "cockpit", w=p["cockpit"], h=p["cockpit"] * 1.6)

    setup = {b: list(v) for b, v in r.setup.items()}

    def pose(base, **changes):
        out = {b: list(v) for b, v in base.items()}
        for bone, (x, y, rot, sx, sy) in changes.items():
            out[bone] = [x, y, rot, sx, sy]
        return out

    # Plane: the robot parts sit folded inside the hull (hidden, and scaled down for the unfolding).
    plane = pose(setup,
                 torso=[0, 0.04, 0, 0.25, 0.25],
                 head=[0, setup["head"][1] * 0.3, 0, 0.01, 0.01],
                 arm_l=[setup["arm_l"][0], setup["arm_l"][1], -70, 0.3, 0.3],
                 arm_r=[setup["arm_r"][0], setup["arm_r"][1], 70, 0.3, 0.3],
                 leg_l=[setup["leg_l"][0], setup["leg_l"][1] + 0.1, 0, 1, 0.1],
                 leg_r=[setup["leg_r"][0], setup["leg_r"][1] + 0.1, 0, 1, 0.1],
                 backwing_l=[setup["backwing_l"][0], setup["backwing_l"][1], -60, 0.01, 0.01],
                 backwing_r=[setup["backwing_r"][0], setup["backwing_r"][1], 60, 0.01, 0.01])
    # Robot: wings fold up behind the shoulders, the hull shrinks into a backpack, the cockpit closes.
    robot = pose(plane,
                 hull=[0, th * 0.3, 0, 0.55, 0.5],
                 cockpit=[0, setup["cockpit"][1], 0, 0.01, 0.01],
                 engine=[0, -hl * 0.5, 0, 0.7, 0.7],
                 wing_l=[-hw * 0.3, hl * 0.18, -78, 0.65, 0.8],
                 wing_r=[hw * 0.3, hl * 0.18, 78, 0.65, 0.8],
                 torso=[0, 0.04, 0, 1, 1],
                 head=list(setup["head"]),
                 arm_l=[setup["arm_l"][0], setup["arm_l"][1], -8, 1, 1],
                 arm_r=[setup["arm_r"][0], setup["arm_r"][1], 8, 1, 1],
                 leg_l=[setup["leg_l"][0], setup["leg_l"][1], -3, 1, 1],
                 leg_r=[setup["leg_r"][0], setup["leg_r"][1], 3, 1, 1])
    # Robot with back wings: wings spread, arms raised for flight, legs drawn up a little.
    winged = pose(robot,
                  backwing_l=[setup["backwing_l"][0], setup["backwing_l"][1], 28, 1, 1],
                  backwing_r=[setup["backwing_r"][0], setup["backwing_r"][1], -28, 1, 1],
                  arm_l=[setup["arm_l"][0], setup["arm_l"][1], -24, 1, 1],
                  arm_r=[setup["arm_r"][0], setup["arm_r"][1], 24, 1, 1],
                  leg_l=[setup["leg_l"][0], setup["leg_l"][1], -8, 1, 0.85],
                  leg_r=[setup["leg_r"][0], setup["leg_r"][1], 8, 1, 0.85])

    def hold(p_):
        return {b: {"pos": [(0, (v[0], v[1]), None)], "rot": [(0, v[2], None)], "scale": [(0, (v[3], v[4]), None)]}
                for b, v in p_.items()}

    def morph(a, b, windows, duration):
        """Every bone from pose a to pose b inside its own (start, end) window."""
        out = {}
        for bone in a:
            t0, t1 = windows.get(bone, (0, duration))
            va, vb = a[bone], b[bone]
            def keys(get):
                k = []
                if t0 > 0:
                    k.append((0, get(va), None))
                k.append((t0, get(va), EASE))
                k.append((t1, get(vb), None))
                if t1 < duration:
                    k.append((duration, get(vb), None))
                return k
            out[bone] = {"pos": keys(lambda v: (v[0], v[1])), "rot": keys(lambda v: v[2]), "scale": keys(lambda v: (v[3], v[4]))}
        return out

    def attachment_of(slot):
        return {"wing_l": "wing", "wing_r": "wing", "arm_l": "arm", "arm_r": "arm", "leg_l": "leg", "leg_r": "leg",
                "backwing_l": "backwing", "backwing_r": "backwing"}.get(slot, slot)

    def show(slots, at=0.0, before=None):
        out = {}
        for sl in slots:
            keys = []
            if before is not None:
                keys.append((0, before))
            keys.append((at, attachment_of(sl)))
            out[sl] = {"attachment": keys}
        return out

    # idle_plane: the hull bobs, the wings sway against it, the engine pulses.
    hy = setup["hull"][1]
    r.animation("idle_plane", 1.2, {
        "hull": {"pos": [(0, (0, hy), EASE), (0.6, (0, hy + 0.025), EASE), (1.2, (0, hy), None)]},
        "wing_l": {"rot": [(0, 0, EASE), (0.6, 3, EASE), (1.2, 0, None)]},
        "wing_r": {"rot": [(0, 0, EASE), (0.6, -3, EASE), (1.2, 0, None)]},
        "engine": {"scale": [(0, (1, 1), EASE), (0.3, (1, 1.15), EASE), (0.6, (1, 1), EASE), (0.9, (1, 1.15), EASE), (1.2, (1, 1), None)]},
    } | {b: v for b, v in hold(plane).items() if b in ("torso", "head", "arm_l", "arm_r", "leg_l", "leg_r", "backwing_l", "backwing_r")})

    # tranform (plane -> robot, played backwards for robot -> plane): wings fold first, the body unfolds,
    # legs extend, the head rises last.
    windows = {"wing_l": (0, 0.35), "wing_r": (0, 0.35), "cockpit": (0, 0.25), "hull": (0.1, 0.5), "engine": (0.2, 0.6),
               "torso": (0.15, 0.6), "arm_l": (0.35, 0.8), "arm_r": (0.35, 0.8), "leg_l": (0.4, 0.9), "leg_r": (0.4, 0.9),
               "head": (0.55, 1.0), "backwing_l": (0, 1.0), "backwing_r": (0, 1.0)}
    r.animation("tranform", 1.0, morph(plane, robot, windows, 1.0), show(ROBOT_SLOTS, at=0.15, before=""))

    # idle_robot: the robot hovers, arms and head drift.
    ty = robot["torso"][1]
    idle_robot = hold(robot)
    idle_robot["torso"]["pos"] = [(0, (0, ty), EASE), (0.5, (0, ty - 0.02), EASE), (1.0, (0, ty), None)]
    idle_robot["arm_l"]["rot"] = [(0, -8, EASE), (0.5, -12, EASE), (1.0, -8, None)]
    idle_robot["arm_r"]["rot"] = [(0, 8, EASE), (0.5, 12, EASE), (1.0, 8, None)]
    idle_robot["head"]["rot"] = [(0, 0, EASE), (0.5, 2, EASE), (1.0, 0, None)]
    r.animation("idle_robot", 1.0, idle_robot, show(ROBOT_SLOTS))

    # robot_wing (robot -> winged robot, backwards for the way back): back wings unfold and spread.
    wwin = {"backwing_l": (0, 0.5), "backwing_r": (0, 0.5), "arm_l": (0.1, 0.6), "arm_r": (0.1, 0.6), "leg_l": (0.2, 0.6), "leg_r": (0.2, 0.6)}
    r.animation("robot_wing", 0.6, morph(robot, winged, wwin, 0.6), show(ROBOT_SLOTS) | show(WING_SLOTS, at=0.05, before=""))

    # idle_robot_wing: the back wings beat, the body rides the beats.
    idle_wing = hold(winged)
    idle_wing["backwing_l"]["rot"] = [(0, 28, EASE), (0.4, 36, EASE), (0.8, 28, None)]
    idle_wing["backwing_r"]["rot"] = [(0, -28, EASE), (0.4, -36, EASE), (0.8, -28, None)]
    idle_wing["torso"]["pos"] = [(0, (0, ty), EASE), (0.4, (0, ty + 0.03), EASE), (0.8, (0, ty), None)]
    r.animation("idle_robot_wing", 0.8, idle_wing, show(ROBOT_SLOTS + WING_SLOTS))
    return r


# ---------------------------------------------------------------------------------------------- duck

def duck():
    r = Rig()
    r.skins = {name: {} for name in ("default", "vitcon1", "vitcon2", "vitcon3", "vitbom1", "vitbom2", "vitcbg1", "vitcbg2")}
    r.bone("root", None)
    r.bone("body", "root")
    r.bone("head", "body", 0, 0.2)
    r.bone("beak", "head", 0, -0.04)
    r.bone("eyes", "head", 0, 0.03)
    r.bone("hat", "head", 0, 0.13)
    r.bone("wing_l", "body", -0.19, 0.05)
    r.bone("wing_r", "body", 0.19, 0.05)
    r.bone("feet", "body", 0, -0.24)

    # Back to front; a wing hangs from its shoulder, so it turns about the shoulder.
    r.slot("wing_l", "wing_l", "wing", "duck_wing_default", x=-0.08, y=-0.07, w=-0.2, h=0.28)
    r.slot("wing_r", "wing_r", "wing", "duck_wing_default", x=0.08, y=-0.07, w=0.2, h=0.28)
    r.slot("feet", "feet", "feet", "duck_feet", w=0.3, h=0.09)
    r.slot("body", "body", "body", "duck_body_default", w=0.46, h=0.42)
    r.slot("head", "head", "head", "duck_head_default", w=0.32, h=0.3)
    r.slot("eyes", "eyes", "eyes", "duck_eyes", w=0.2, h=0.08)
    r.slot("beak", "beak", "beak", "duck_beak", w=0.12, h=0.08)
    # Accessories: the slots name an attachment only the vitbom and vitcbg skins have, so they show there
    # and stay empty in the others.
    r.slot("visor", "eyes", "visor", "duck_visor_vitcbg", w=0.24, h=0.09, skin="vitcbg1")
    r.slot("hat", "hat", "hat", "duck_helmet_vitbom", w=0.26, h=0.16, skin="vitbom1")
    r.slot("flash", "body", "flash", "duck_flash", y=0.1, w=0.56, h=0.68, visible=False)

    for skin in ("vitcon1", "vitcon2", "vitcon3", "vitbom1", "vitbom2", "vitcbg1", "vitcbg2"):
        r.attach(skin, "body", "body", "duck_body_" + skin, w=0.46, h=0.42)
        r.attach(skin, "head", "head", "duck_head_" + skin, w=0.32, h=0.3)
        r.attach(skin, "wing_l", "wing", "duck_wing_" + skin, x=-0.08, y=-0.07, w=-0.2, h=0.28)
        r.attach(skin, "wing_r", "wing", "duck_wing_" + skin, x=0.08, y=-0.07, w=0.2, h=0.28)
    for skin in ("vitbom1", "vitbom2"):
        r.attach(skin, "eyes", "eyes", "duck_eyes_red", w=0.2, h=0.08)
        r.attach(skin, "hat", "hat", "duck_helmet_vitbom", w=0.26, h=0.16)
    for skin in ("vitcbg1", "vitcbg2"):
        r.attach(skin, "visor", "visor", "duck_visor_vitcbg", w=0.24, h=0.09)
        r.attach(skin, "hat", "hat", "duck_antenna_vitcbg", y=0.04, w=0.1, h=0.2)

    # idle: the wings flap twice a cycle, the body bobs and the head lags the bob a little.
    r.animation("idle", 0.8, {
        "wing_l": {"rot": [(0, 0, EASE), (0.2, -28, EASE), (0.4, 0, EASE), (0.6, -28, EASE), (0.8, 0, None)]},
        "wing_r": {"rot": [(0, 0, EASE), (0.2, 28, EASE), (0.4, 0, EASE), (0.6, 28, EASE), (0.8, 0, None)]},
        "body": {"pos": [(0, (0, 0), EASE), (0.4, (0, 0.04), EASE), (0.8, (0, 0), None)]},
        "head": {"pos": [(0, (0, 0.2), EASE), (0.5, (0, 0.215), EASE), (0.8, (0, 0.2), None)]},
        "feet": {"rot": [(0, 0, EASE), (0.4, 6, EASE), (0.8, 0, None)]},
    })

    # hit: squashed by the impact and springing back, under a white flash.
    r.animation("hit", 0.2, {
        "body": {"scale": [(0, (1.25, 0.75), OUT), (0.12, (0.95, 1.06), EASE), (0.2, (1, 1), None)]},
        "head": {"pos": [(0, (0, 0.15), OUT), (0.2, (0, 0.2), None)]},
        "wing_l": {"rot": [(0, -40, OUT), (0.2, 0, None)]},
        "wing_r": {"rot": [(0, 40, OUT), (0.2, 0, None)]},
    }, {"flash": {"attachment": [(0, "flash"), (0.2, "")], "color": [(0, "#ffffffcc", None), (0.2, "#ffffff00", None)]}})

    # death: the duck tumbles, shrinks and fades out.
    fade = [(0, "#ffffffff", EASE), (0.6, "#ffffff00", None)]
    r.animation("death", 0.6, {
        "root": {"rot": [(0, 0, OUT), (0.6, 220, None)], "scale": [(0, (1, 1), EASE), (0.15, (1.2, 1.2), EASE), (0.6, (0.2, 0.2), None)]},
        "wing_l": {"rot": [(0, 0, OUT), (0.3, -70, None)]},
        "wing_r": {"rot": [(0, 0, OUT), (0.3, 70, None)]},
        "feet": {"pos": [(0, (0, -0.24), OUT), (0.4, (0, -0.32), None)]},
    }, {s["name"]: {"color": fade} for s in r.slots if s["name"] != "flash"})
    return r


# ---------------------------------------------------------------------------------------------- README

SHIP_PARTS = [
    ("hull", "plane body, nose up; in robot form it shrinks into a backpack"),
    ("wing", "right wing, root at the left edge (the left wing is this mirrored); folds behind the shoulders"),
    ("cockpit", "canopy on the hull"),
    ("engine", "exhaust block at the tail"),
    ("torso", "robot chest, a rounded box"),
    ("head", "robot head with a visor"),
    ("arm", "robot arm hanging from the shoulder, shoulder at the top"),
    ("leg", "robot leg hanging from the hip, hip at the top"),
    ("backwing", "right back wing of the winged form, root at the left edge"),
]
SHIP_COLOURS = {1: "sky blue", 2: "crimson", 3: "lime green", 4: "orange", 5: "violet", 6: "teal", 7: "gold"}
DUCK_SKINS = {
    "default": "brown mallard", "vitcon1": "yellow", "vitcon2": "white", "vitcon3": "green",
    "vitbom1": "black body, dark grey wings", "vitbom2": "black body, charcoal wings",
    "vitcbg1": "steel body", "vitcbg2": "dark steel body",
}


def sizes(rigs):
    """sprite -> (width, height) of its quad, the larger of a mirrored pair."""
    out = {}
    for r in rigs:
        for skin in r.skins.values():
            for attachments in skin.values():
                for a in attachments.values():
                    out[a["sprite"]] = (abs(a["width"]), a["height"])
    return out


def readme(ships, duck_rig):
    ship_sizes = [sizes([r]) for r in ships]
    duck_sizes = sizes([duck_rig])
    px = 128
    lines = [
        "# Skeleton rigs",
        "",
        "Written by `tools/make_skeletons.py` (run it again after changing a rig; the files are committed). Sizes are",
        f"world units; battle art is drawn at {px} px per unit. A sprite fills its quad, so its aspect should match.",
        "The left part of a pair is the right part's sprite mirrored (the quad has a negative width), so a pair needs",
        "one sprite, drawn as the right-hand part. Sprite names are looked up by the renderer in the sprite library.",
        "",
        "## Ships `ske_ship_1` .. `ske_ship_7`",
        "",
        "Animations: `idle_plane` (loop, 1.2 s), `tranform` (plane to robot, 1.0 s; played backwards at twice the",
        "speed for robot to plane), `idle_robot` (loop, 1.0 s), `robot_wing` (robot to winged robot, 0.6 s; played",
        "backwards for the way back), `idle_robot_wing` (loop, 0.8 s). Every ship has the same bones and slots; the",
        "proportions differ per ship, and each ship has its own colour.",
        "",
        "| Sprite (N = 1..7) | Part | " + " | ".join(f"ship {n} ({SHIP_COLOURS[n]})" for n in SHIPS) + " |",
        "|---|---|" + "---|" * len(SHIPS),
    ]
    for part, what in SHIP_PARTS:
        cells = []
        for n, sz in zip(SHIPS, ship_sizes):
            w, h = sz[f"ship_{n}_{part}"]
            cells.append(f"{num(w)} x {num(h)}")
        lines.append(f"| `ship_N_{part}` | {what} | " + " | ".join(cells) + " |")
    lines += [
        "",
        "## Duck `ske_duck`",
        "",
        "Animations: `idle` (loop, 0.8 s: two wing beats and a bob), `hit` (0.2 s: squash under a white flash),",
        "`death` (0.6 s: tumbles, shrinks and fades). Skins: " + ", ".join(f"`{k}` ({v})" for k, v in DUCK_SKINS.items()) + ".",
        "A skin lacking a part uses the default skin's sprite.",
        "",
        "| Sprite | Used by | Size |",
        "|---|---|---|",
    ]
    def row(sprite, who):
        w, h = duck_sizes[sprite]
        lines.append(f"| `{sprite}` | {who} | {num(w)} x {num(h)} |")
    for part, what in (("body", "body, an ellipse"), ("head", "head, a circle"), ("wing", "right wing, a teardrop hanging from the shoulder")):
        for skin in DUCK_SKINS:
            row(f"duck_{part}_{skin}", f"{what}; skin {skin}")
    row("duck_eyes", "both eyes, every skin but vitbom")
    row("duck_eyes_red", "red eyes, vitbom skins")
    row("duck_beak", "beak, a triangle")
    row("duck_feet", "both feet")
    row("duck_helmet_vitbom", "helmet with a lit fuse, vitbom skins")
    row("duck_visor_vitcbg", "red visor over the eyes, vitcbg skins")
    row("duck_antenna_vitcbg", "antenna on the head, vitcbg skins")
    row("duck_flash", "white silhouette of the whole duck, shown by `hit`")
    with open(os.path.join(ROOT, "README.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    ships = []
    for n, params in SHIPS.items():
        ships.append(ship(n, params))
        write(f"ske_ship_{n}", ships[-1].json())
    d = duck()
    write("ske_duck", d.json())
    readme(ships, d)
