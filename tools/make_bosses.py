#!/usr/bin/env python3
"""Writes the battle rigs of bosses 1, 2, 3, 9 and 10 (assets/skeletons/ske_boss_N.skel.json) and their
templates (assets/Boss/Boss_N.tpl.json). The files are committed; run again after a change:

    python3 tools/make_bosses.py

Every rig part is a sprite of its own ("boss_N_hull", "_left", "_right", "_gun", game/fx/BossArt) drawn in
the boss's coordinates on a canvas around the part (FRAMES below, the same table as BossArt::Frame), so
each attachment sits at that canvas's centre measured from its bone; a part turns about its bone, which
is placed at its joint. Tuning values in the templates are the
construction values of the attack states unless a boss needs its own.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_skeletons import EASE, OUT, Rig, write  # noqa: E402
from make_ships import effect, flame  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT_DIR = os.path.join(ROOT, "assets", "Boss")

# Where each part's sprite is drawn (centre and size of the right-hand piece and of the gun, in the boss's
# units); the same table as BossArt::Frame.
FRAMES = {
    1: (((0.85, -0.16), (0.44, 0.86)), ((0, -0.68), (0.4, 0.4))),
    2: (((0.82, 0.1), (0.74, 0.3)), ((0, -0.22), (0.5, 0.5))),
    3: (((0.85, 0.02), (0.62, 1.6)), ((0, -0.85), (0.45, 0.5))),
    9: (((1.12, 0.0), (0.72, 0.96)), ((0, -0.7), (0.5, 0.6))),
    10: (((1.16, -0.62), (0.9, 0.9)), ((0, -1.0), (0.5, 0.62))),
}

# Per boss: the canvas of its art, its colour, its joints (left/right part and gun), the drift extent.
BOSSES = {
    1: dict(canvas=(2.6, 2.0), side=(0.85, -0.1), gun=(0, -0.62), extent=(2.4, 1.6), glow="#7cff5a", behind=True),
    2: dict(canvas=(3.0, 2.2), side=(0.82, 0.1), gun=(0, -0.22), extent=(2.6, 1.4), glow="#ff5a2a", behind=False),
    3: dict(canvas=(3.0, 2.4), side=(0.85, 0.05), gun=(0, -0.78), extent=(2.4, 1.8), glow="#4ad8ff", behind=True),
    9: dict(canvas=(3.2, 2.6), side=(1.1, 0.05), gun=(0, -0.6), extent=(2.8, 1.8), glow="#7ad0ff", behind=False),
    10: dict(canvas=(3.6, 3.0), side=(0.9, -0.35), gun=(0, -0.9), extent=(3.0, 2.0), glow="#ff8a1a", behind=True),
}
SIDE_BONES = {1: "pod", 2: "rack", 3: "nacelle", 9: "deck", 10: "horn"}


def rig(n):
    b = BOSSES[n]
    w, h = b["canvas"]
    sx, sy = b["side"]
    gx, gy = b["gun"]
    side = SIDE_BONES[n]
    r = Rig()
    r.bone("root", None)
    r.bone("body", "root")
    r.bone(side + "_l", "body", -sx, sy)
    r.bone(side + "_r", "body", sx, sy)
    r.bone("gun", "body", gx, gy)
    name = "boss_%d" % n

    (side_c, side_s), (gun_c, gun_s) = FRAMES[n]
    frames = {"hull": ((0, 0), (w, h)), "right": (side_c, side_s), "left": ((-side_c[0], side_c[1]), side_s), "gun": (gun_c, gun_s)}

    def part(slot, bone, sprite):
        # The quad sits where the part is drawn, measured from its bone's joint.
        (cx, cy), (pw, ph) = frames[slot]
        x, y = r.setup[bone][0], r.setup[bone][1]
        r.slot(slot, bone, slot, sprite, x=cx - x, y=cy - y, w=pw, h=ph)

    sides = [("left", side + "_l", name + "_left"), ("right", side + "_r", name + "_right")]
    if b["behind"]:
        for s in sides:
            part(*s)
        part("hull", "body", name + "_hull")
    else:
        part("hull", "body", name + "_hull")
        for s in sides:
            part(*s)
    part("gun", "gun", name + "_gun")
    return r, side


def pose_keys(bone_pos, frames):
    return [(t, (bone_pos[0] + dx, bone_pos[1] + dy), c) for t, (dx, dy), c in frames]


def animate(n, r, side):
    L, R = side + "_l", side + "_r"
    pl, pr, pg = r.setup[L][:2], r.setup[R][:2], r.setup["gun"][:2]
    bob = {"pos": [(0, (0, 0), EASE), (0.8, (0, 0.05), EASE), (1.6, (0, 0), None)]}
    if n == 1:  # the scout: pods weave; the spray sweeps its nose gun; the fans spread the pods
        r.animation("idle", 1.6, {
            "body": bob,
            L: {"rot": [(0, 0, EASE), (0.8, 5, EASE), (1.6, 0, None)]},
            R: {"rot": [(0, 0, EASE), (0.8, -5, EASE), (1.6, 0, None)]},
        })
        r.animation("attack1", 2.0, {
            "gun": {"rot": [(0, 0, EASE), (0.25, -28, EASE), (0.75, 28, EASE), (1.25, -28, EASE), (1.75, 28, EASE), (2.0, 0, None)]},
            L: {"rot": [(0, 0, OUT), (0.2, -8, None), (1.8, -8, EASE), (2.0, 0, None)]},
            R: {"rot": [(0, 0, OUT), (0.2, 8, None), (1.8, 8, EASE), (2.0, 0, None)]},
        })
        recoil = [(t, (0, d), OUT) for t, d in ((0, 0), (0.3, 0.07), (0.45, 0), (0.6, 0.07), (0.75, 0), (0.9, 0.07), (1.0, 0))]
        r.animation("attack2", 1.0, {
            L: {"rot": [(0, 0, OUT), (0.2, 22, None), (0.85, 22, EASE), (1.0, 0, None)]},
            R: {"rot": [(0, 0, OUT), (0.2, -22, None), (0.85, -22, EASE), (1.0, 0, None)]},
            "gun": {"pos": pose_keys(pg, recoil)},
        })
    elif n == 2:  # the bomber: the eye flares for the burst; each rack drops, swings and rises again
        r.animation("idle", 1.4, {
            "body": {"pos": [(0, (0, 0), EASE), (0.7, (0, 0.04), EASE), (1.4, (0, 0), None)]},
            "gun": {"scale": [(0, (1, 1), EASE), (0.7, (1.12, 1.12), EASE), (1.4, (1, 1), None)]},
        })
        r.animation("attack_1", 1.2, {
            "gun": {"scale": [(0, (1, 1), OUT), (0.15, (1.6, 1.6), EASE), (0.5, (1.3, 1.3), EASE), (1.2, (1, 1), None)]},
            "body": {"pos": [(0, (0, 0), OUT), (0.5, (0, 0.1), EASE), (1.2, (0, 0), None)]},
        })
        for name, bone, at, sign in (("attack_2", L, pl, -1), ("attack_3", R, pr, 1)):
            r.animation(name, 1.34, {
                bone: {"pos": pose_keys(at, [(0, (0, 0), EASE), (0.4, (0, -0.12), None), (0.9, (0, -0.12), EASE), (1.34, (0, 0), None)]),
                       "rot": [(0, 0, EASE), (0.4, 10 * sign, OUT), (0.8, -6 * sign, EASE), (1.34, 0, None)]},
            })
    elif n == 3:  # the cruiser: the nacelles rock against each other; the broadside braces them
        r.animation("idle", 2.0, {
            "body": {"pos": [(0, (0, 0), EASE), (1.0, (0, 0.04), EASE), (2.0, (0, 0), None)]},
            L: {"pos": pose_keys(pl, [(0, (0, 0), EASE), (1.0, (0, 0.06), EASE), (2.0, (0, 0), None)])},
            R: {"pos": pose_keys(pr, [(0, (0, 0.06), EASE), (1.0, (0, 0), EASE), (2.0, (0, 0.06), None)])},
        })
        r.animation("attack", 1.0, {
            L: {"rot": [(0, 0, OUT), (0.2, -10, None), (0.8, -10, EASE), (1.0, 0, None)]},
            R: {"rot": [(0, 0, OUT), (0.2, 10, None), (0.8, 10, EASE), (1.0, 0, None)]},
            "gun": {"pos": pose_keys(pg, [(0, (0, 0), OUT), (0.15, (0, 0.08), EASE), (0.4, (0, 0), None)])},
        })
        r.animation("attack2", 8.0, {
            "gun": {"rot": [(0.2 * i, a, EASE) for i, a in enumerate([0, 40, 80, 40, 0, -40, -80, -40] * 5)] + [(8.0, 0, None)]},
        })
    elif n == 9:  # the battleship: the gun decks run out and recoil; the bridge gun kicks
        r.animation("idle", 1.8, {
            "body": {"pos": [(0, (0, 0), EASE), (0.9, (0, 0.04), EASE), (1.8, (0, 0), None)]},
            L: {"rot": [(0, 0, EASE), (0.9, 3, EASE), (1.8, 0, None)]},
            R: {"rot": [(0, 0, EASE), (0.9, -3, EASE), (1.8, 0, None)]},
        })
        r.animation("attack", 1.0, {
            L: {"pos": pose_keys(pl, [(0, (0, 0), OUT), (0.25, (-0.14, -0.08), None), (0.75, (-0.14, -0.08), EASE), (1.0, (0, 0), None)])},
            R: {"pos": pose_keys(pr, [(0, (0, 0), OUT), (0.25, (0.14, -0.08), None), (0.75, (0.14, -0.08), EASE), (1.0, (0, 0), None)])},
            "gun": {"pos": pose_keys(pg, [(0, (0, 0), OUT), (0.2, (0, 0.1), EASE), (0.5, (0, 0), None)])},
        })
    elif n == 10:  # the dreadnought: the horns flare for the spray, the cannon runs out for the rest
        r.animation("idle", 2.0, {
            "body": {"pos": [(0, (0, 0), EASE), (1.0, (0, 0.05), EASE), (2.0, (0, 0), None)],
                     "scale": [(0, (1, 1), EASE), (1.0, (1.015, 1.015), EASE), (2.0, (1, 1), None)]},
            L: {"rot": [(0, 0, EASE), (1.0, -4, EASE), (2.0, 0, None)]},
            R: {"rot": [(0, 0, EASE), (1.0, 4, EASE), (2.0, 0, None)]},
        })
        shiver = [(0, 0, OUT), (0.3, -16, None)] + [(0.3 + 0.1 * i, -16 + (3 if i % 2 else 0), None) for i in range(1, 16)] + [(2.0, 0, None)]
        r.animation("attack1", 2.0, {
            L: {"rot": shiver},
            R: {"rot": [(t, -a, c) for t, a, c in shiver]},
            "gun": {"rot": [(0, 0, EASE), (0.5, 0, EASE), (0.875, -30, EASE), (1.25, 30, EASE), (1.625, -30, EASE), (2.0, 0, None)]},
        })
        r.animation("attack2", 1.0, {
            "gun": {"pos": pose_keys(pg, [(0, (0, 0), OUT), (0.4, (0, -0.16), None), (0.8, (0, -0.16), EASE), (1.0, (0, 0), None)]),
                    "scale": [(0, (1, 1), OUT), (0.4, (1.25, 1.25), None), (0.8, (1.25, 1.25), EASE), (1.0, (1, 1), None)]},
            L: {"rot": [(0, 0, OUT), (0.4, 8, None), (0.8, 8, EASE), (1.0, 0, None)]},
            R: {"rot": [(0, 0, OUT), (0.4, -8, None), (0.8, -8, EASE), (1.0, 0, None)]},
        })
        r.animation("attack3", 1.0, {
            "body": {"scale": [(0, (1, 1), OUT), (0.2, (1.06, 0.96), EASE), (0.5, (0.98, 1.03), EASE), (1.0, (1, 1), None)]},
            "gun": {"rot": [(0, 0, EASE), (0.25, 20, EASE), (0.5, -20, EASE), (0.75, 20, EASE), (1.0, 0, None)]},
        })


# ---------------------------------------------------------------------------------------------- templates

def node(name, pos=(0, 0), components=None, children=None, rot=0, active=True, layer=None, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if layer is not None:
        n["layer"] = layer
    t = {"pos": [pos[0], pos[1], 0], "rotZ": rot}
    if scale:
        t["scale"] = [scale[0], scale[1], 1]
    n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["comp"] = comp
    return r


def sound(name, clip, loop=False):
    return node(name, components=[{"type": "AudioSource", "clip": clip, "volume": 0.8, "loop": loop, "playOnAwake": False}])


def hp_bar(y, width):
    return node("HpBar", (0, y), scale=(width, 1), components=[
        {"type": "SpriteProgressBar", "fg": ref("HpBar/Fg", "SpriteRenderer"), "bg": ref("HpBar/Bg", "SpriteRenderer")},
    ], children=[
        node("Bg", components=[{"type": "SpriteRenderer", "sprite": "hpbar_bg", "drawMode": 1, "size": [1, 0.14], "sortingOrder": 30}]),
        node("Fg", components=[{"type": "SpriteRenderer", "sprite": "hpbar_fg", "drawMode": 1, "size": [1, 0.14], "sortingOrder": 31}]),
    ])


def booster(name, x, y, color):
    f = flame(name, x, y, color, 1.6)
    f["transform"]["rotZ"] = 0  # the bosses fly nose down: their engines burn up the screen
    main = f["components"][0]["settings"]["main"]
    main["playOnAwake"] = True
    main["startSize"] = {"min": 0.3, "max": 0.42}
    return f


def template(n, fields, components, children):
    b = BOSSES[n]
    w, h = b["extent"]
    base = {"type": "Boss_%d" % n, "hpBar": ref("HpBar", "SpriteProgressBar"), "downLimit": 1, "angle": 60, "idle": {"rof": 4}}
    base.update(fields)
    return {
        "//": "boss %d: its frame, attacks, rig, muzzles and effects (written by tools/make_bosses.py)" % n,
        "name": "Boss_%d" % n,
        "layer": 7,
        "components": [
            {"type": "BoxCollider2D", "size": [w, h]},
            {"type": "DmgInforMono", "entityId": n, "entityParam": 0, "dmgSource": 2},
        ] + components + [base],
        "children": [
            node("Skeleton", components=[{"type": "SkeletonAnimation", "skeletonData": "ske_boss_%d" % n,
                                          "animation": "idle", "loop": True, "sortingOrder": 8}]),
            hp_bar(-h / 2 - 0.2, min(w, 2.2)),
        ] + children,
    }


def muzzle(name, pos):
    return node(name, pos, rot=180, children=[effect("Flash", "Muzzle_Flash", scale=1.4)])


def boss1():
    return template(1, {
        "shoot1": {"sprite": "bbullet_orb", "timePerformShot": 2, "rof": 0.1, "angle": 80},
        "shoot2": {"sprite": "bbullet_orb", "timePerformShot": 1, "rof": 0.3, "angle": 160, "shootCount": 8},
    }, [{"type": "BossAnim"}], [])


def boss2():
    missiles = []
    for side, s in (("L", -1), ("R", 1)):
        for i, x in enumerate((0.62, 0.82, 1.02)):
            missiles.append(node("Missile%s%d" % (side, i), (x * s, -0.02), rot=180, layer=9, components=[
                {"type": "SpriteRenderer", "sprite": "boss2_missile", "sortingOrder": 9},
                {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.12},
                {"type": "DmgInforMono", "entityId": 2, "entityParam": 2, "dmgSource": 3},
                {"type": "Boss_2_Skill_2_Projectile", "speed": 6, "deadTime": 2,
                 "par": ref("Racks/Missile%s%d/Trail" % (side, i), "ParticleSystem")},
            ], children=[effect("Trail", "Muzzle_Flash", (0, -0.3), 180, 0.8)]))
    return template(2, {
        "skill1": {"sprite": "bbullet_orb", "lockOn": ref("LockOn"), "lockOnPar": ref("LockOn/Glow", "ParticleSystem"),
                   "muzzle": ref("Muzzle"), "muzzlePar": ref("Muzzle/Flash", "ParticleSystem"),
                   "sfx1": ref("LockOnSound", "AudioSource"), "sfx2": ref("FireSound", "AudioSource"),
                   "lockOnSpeed": 7, "lockOnTime": 1, "fireTime": 1.5, "stopFireTime": 2, "idleTime": 2.2,
                   "rof": 0.1, "shootAngle": 50},
        "skill2": {"parent": ref("Racks"), "loop": ref("RackSound", "AudioSource"), "fire": ref("LaunchSound", "AudioSource"),
                   "projectilesLeft": [ref("Racks/MissileL%d" % i, "Boss_2_Skill_2_Projectile") for i in range(3)],
                   "projectilesRight": [ref("Racks/MissileR%d" % i, "Boss_2_Skill_2_Projectile") for i in range(3)],
                   "waitTime": 1, "timeAttackAnim": 0.8},
    }, [{"type": "Boss_2_Anim"}], [
        node("LockOn", active=False, components=[{"type": "SpriteRenderer", "sprite": "lockon_reticle", "sortingOrder": 25}],
             children=[effect("Glow", "Muzzle_Flash", scale=2.0)]),
        muzzle("Muzzle", (0, -0.4)),
        node("Racks", children=missiles),
        sound("LockOnSound", "boss2LockOn"), sound("FireSound", "boss2Fire"),
        sound("RackSound", "boss2MissileLoop", True), sound("LaunchSound", "boss2MissileFire"),
    ])


def boss3():
    return template(3, {
        "leftBooster": ref("BoosterL", "ParticleSystem"), "rightBooster": ref("BoosterR", "ParticleSystem"),
        "muzzle": ref("Muzzle"),
        "skill1": {"sprite": "bbullet_needle", "timePerformShot": 1, "rof": 0.3, "angle": 180, "shootCount": 8},
        "skill2": {"sprite1": "bbullet_orb", "sprite2": "bbullet_needle", "shoot2StartCount": 7, "idleTime": 8,
                   "maxAngle": 80, "increaseAngle": 40, "rof1": 0.2, "rof2": 0.3},
    }, [{"type": "BossAnim"}], [
        booster("BoosterL", -0.85, 0.7, "#6ac8ff"), booster("BoosterR", 0.85, 0.7, "#6ac8ff"),
        muzzle("Muzzle", (0, -0.95)),
    ])


def boss9():
    return template(9, {
        "muzzleLeft": ref("MuzzleL"), "muzzleCenter": ref("MuzzleC"), "muzzleRight": ref("MuzzleR"),
        "records": {"sprite1": "bbullet_orb", "sprite2": "bbullet_needle"},
        "skill1": {"performTime": 6, "rof": 2, "shootCount": 4, "angle": 120, "shootTime": 3},
        "skill2": {"performTime": 1.5, "rof": 0.3},
        "skill3": {"performTime": 2, "rof": 0.4},
    }, [{"type": "Boss_9_Anim"}], [muzzle("MuzzleL", (-1.0, -0.35)), muzzle("MuzzleC", (0, -0.8)), muzzle("MuzzleR", (1.0, -0.35))])


def boss10():
    return template(10, {
        "muzzle": ref("Muzzle"),
        "records": {"sprite1": "bbullet_orb", "sprite2": "bbullet_needle"},
        "skill1": {"waitForAnim": 0.5, "rof": 0.06, "timePerformShot": 2, "angle": 80},
        "skill2": {"waitForAnim": 0.5, "rof": 0.1, "startAngle": -30, "endAngle": -150, "angleOffsetIncrease": 0.25, "angleOffsetEnd": 8},
        "skill3": {"waitForAnim": 0.5, "rof": 0.4, "angle": 40, "shoot": 3, "shootTimes": 5},
        "skill4": {"waitForAnim": 0.5, "rof": 0.15, "angle": 360, "increaseAngle": 20, "angleShoot": 360, "shoot": 4},
    }, [{"type": "Boss_10_Anim"}], [muzzle("Muzzle", (0, -1.15))])


def death_blast():
    """The main boss's death blast as the enemy effects pool it: the effect with its player."""
    with open(os.path.join(ROOT, "assets", "Fx", "Explosion_MainBoss.tpl.json")) as f:
        blast = json.load(f)
    blast["//"] = "the main boss's death blast, pooled by the enemy effects (written by tools/make_bosses.py)"
    blast["name"] = "BossDeath_Main"
    blast["components"][0]["settings"]["main"]["playOnAwake"] = False
    blast["components"].append({"type": "ParticlePlayer"})
    return blast


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    with open(os.path.join(OUT_DIR, "BossDeath_Main.tpl.json"), "w") as f:
        json.dump(death_blast(), f, indent=2)
        f.write("\n")
    for n in BOSSES:
        r, side = rig(n)
        animate(n, r, side)
        write("ske_boss_%d" % n, r.json())
    for n, make in ((1, boss1), (2, boss2), (3, boss3), (9, boss9), (10, boss10)):
        with open(os.path.join(OUT_DIR, "Boss_%d.tpl.json" % n), "w") as f:
            json.dump(make(), f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
