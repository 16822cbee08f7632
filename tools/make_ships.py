#!/usr/bin/env python3
"""Writes the seven ship templates assets/Ship/S_01..S_07.tpl.json.

Each ship is its weapon component, its form skeleton, a muzzle with its flash, engine flames and the
impact effects its shots copy into the pooled effect items. The effects are copied from the effect
templates in assets/Fx, so a change there reaches the ships when this script runs again:

    python3 tools/make_ships.py
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FX = os.path.join(ROOT, "assets", "Fx")
OUT = os.path.join(ROOT, "assets", "Ship")


def fx(name):
    with open(os.path.join(FX, name + ".tpl.json")) as f:
        return json.load(f)


def quiet(node):
    """An effect that waits to be played (or copied): nothing on awake, all the way down."""
    node = copy.deepcopy(node)
    node.pop("//", None)
    for c in node.get("components", []):
        if c["type"] == "ParticleSystem":
            c["settings"]["main"]["playOnAwake"] = False
    for ch in node.get("children", []):
        ch.update(quiet(ch))
    return node


def shrink(node, k):
    """The effect drawn k times its size: sizes, speeds and emitter radius scaled in its settings, since
    a pooled effect item copies the settings and not the template's transform."""
    for c in node.get("components", []):
        if c["type"] != "ParticleSystem":
            continue
        main = c["settings"]["main"]
        for key in ("startSize", "startSpeed"):
            if key in main:
                main[key] = {"min": main[key]["min"] * k, "max": main[key]["max"] * k}
        shape = c["settings"].get("shape")
        if shape and "radius" in shape:
            shape["radius"] = shape["radius"] * k
    for ch in node.get("children", []):
        shrink(ch, k)


def effect(name, template, pos=(0, 0), rot=0, scale=1.0):
    node = quiet(fx(template))
    node["name"] = name
    node["transform"] = {"pos": [pos[0], pos[1], 0], "rotZ": rot}
    if scale != 1.0:
        shrink(node, scale)
    return node


def flame(name, x, y, color, length=1.0):
    """An engine flame burning down the screen (local -y), looping while the ship is a plane."""
    return {
        "name": name,
        "transform": {"pos": [x, y, 0], "rotZ": 180},
        "components": [{
            "type": "ParticleSystem",
            "settings": {
                "main": {
                    "duration": 1, "looping": True,
                    "startLifetime": {"min": 0.12 * length, "max": 0.2 * length},
                    "startSpeed": {"min": 1.6, "max": 2.4},
                    "startSize": {"min": 0.16, "max": 0.24},
                    "startColor": {"min": "#ffffff", "max": color},
                    "simulationSpace": "local", "maxParticles": 40, "playOnAwake": False,
                },
                "emission": {"rateOverTime": 90},
                "shape": {"enabled": True, "kind": "cone", "radius": 0.04, "radiusThickness": 1, "angle": 8},
                "colorOverLifetime": {"enabled": True, "color": {"keys": [
                    {"t": 0, "color": "#ffffffff"}, {"t": 0.35, "color": color + "ff"}, {"t": 1, "color": color + "00"}]}},
                "sizeOverLifetime": {"enabled": True, "size": {"keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0.25}]}},
                "renderer": {"sprite": "particle_dot", "blend": "additive", "sortingOrder": 11},
            },
        }],
    }


def point(name, x, y, rot=0):
    return {"name": name, "transform": {"pos": [x, y, 0], "rotZ": rot}}


def ps(path):
    return {"ref": path, "comp": "ParticleSystem"}


# Per ship: flame colour, weapon component fields and extra children.
SHIPS = {
    1: ("#40c8ff", {"bulletSprite": "bullet_s1", "spaceX": 0.15}, []),
    2: ("#70ff60", {"bulletSprite": "bullet_s2"}, []),
    3: ("#5080ff", {"bulletSprite": "bullet_s3", "spaceX": 0.15}, []),
    4: ("#ff50e0", {
        "bulletSprite": "bullet_s4_ball", "rocket": "bullet_s4_rocket",
        "rocketMuzzle1": {"ref": "RocketMuzzle1"}, "rocketMuzzle2": {"ref": "RocketMuzzle2"},
        "rocketMuzzle3": {"ref": "RocketMuzzle3"}, "rocketMuzzle4": {"ref": "RocketMuzzle4"},
        "sub1": ps("RocketMuzzle3/Flash"), "sub2": ps("RocketMuzzle4/Flash"),
        "rocketHitEffect": [ps("RocketImpact")],
        "subScaleTomain": 0.03, "mainScaleBase": 0.5, "mainColliderBase": 0.2, "scalePerUpgrade": 0.05,
    }, [
        point("RocketMuzzle1", -0.25, 0.35, 12), point("RocketMuzzle2", 0.25, 0.35, -12),
        dict(point("RocketMuzzle3", -0.35, 0.15, 25), children=[effect("Flash", "Muzzle_Flash", scale=0.7)]),
        dict(point("RocketMuzzle4", 0.35, 0.15, -25), children=[effect("Flash", "Muzzle_Flash", scale=0.7)]),
        effect("RocketImpact", "Explosion_Small", scale=0.45),
    ]),
    5: ("#ff5040", {
        "bulletSprite": "", "laserRenders": [{"ref": "Laser/Glow", "comp": "LaserRender"}, {"ref": "Laser/Core", "comp": "LaserRender"}],
        "sfx": {"ref": "", "comp": "AudioSource"}, "disableLaserTime": 0.2,
    }, ["LASER"]),
    6: ("#ffa030", {
        "bulletSprite": "bullet_s6", "subBullet": "bullet_s6_sub",
        "muzzleSub1": {"ref": "MuzzleSub1"}, "muzzleSub2": {"ref": "MuzzleSub2"},
        "shootEffectSub1": ps("MuzzleSub1/Flash"), "shootEffectSub2": ps("MuzzleSub2/Flash"),
        "subHitEffect": [ps("SubImpact")],
    }, [
        dict(point("MuzzleSub1", -0.4, 0.3), children=[effect("Flash", "Muzzle_Flash", scale=0.6)]),
        dict(point("MuzzleSub2", 0.4, 0.3), children=[effect("Flash", "Muzzle_Flash", scale=0.6)]),
        effect("SubImpact", "Impact_Bullet", scale=0.7),
    ]),
    7: ("#ffd040", {
        "bulletSprite": "bullet_s7", "homing": "bullet_s7_missile",
        "muzzleHoming1": {"ref": "MuzzleHoming1"}, "muzzleHoming2": {"ref": "MuzzleHoming2"},
        "shootEffect1": ps("MuzzleHoming1/Flash"), "shootEffect2": ps("MuzzleHoming2/Flash"),
        "accuracyAngle": 4, "subHitEffect": [ps("MissileImpact")],
    }, [
        dict(point("MuzzleHoming1", -0.45, 0.1, 20), children=[effect("Flash", "Muzzle_Flash", scale=0.7)]),
        dict(point("MuzzleHoming2", 0.45, 0.1, -20), children=[effect("Flash", "Muzzle_Flash", scale=0.7)]),
        effect("MissileImpact", "Explosion_Small", scale=0.4),
    ]),
}


def ship(n):
    color, fields, extra = SHIPS[n]
    laser = extra == ["LASER"]
    children = [
        {"name": "Skeleton", "components": [{"type": "SkeletonAnimation", "skeletonData": "ske_ship_%d" % n,
                                             "animation": "idle_plane", "loop": True, "sortingOrder": 12}]},
        dict(point("Muzzle", 0, 0.55), children=[] if laser else [effect("Flash", "Muzzle_Flash", scale=0.9)]),
        flame("FlameL", -0.14, -0.42, color), flame("FlameR", 0.14, -0.42, color),
        effect("Impact", "Hit_Laser" if laser else "Impact_Bullet", scale=1.0),
    ]
    components = [dict({"type": "S_%02d" % n}, **fields)]
    components[0]["muzzle"] = {"ref": "Muzzle"}
    components[0]["boosters"] = [ps("FlameL"), ps("FlameR")]
    if not laser:
        components[0]["mainShootEffect"] = ps("Muzzle/Flash")
    components[0]["mainShootImpact"] = [ps("Impact")]
    if laser:
        beam = fx("Laser_Beam")
        beam = {"name": "Laser", "children": beam["children"]}
        children.append(beam)
        components.append({"type": "AudioSource", "clip": "laserHum", "volume": 0.225, "loop": True, "playOnAwake": False})
    else:
        children += extra
    return {
        "//": "ship %d: its weapon, form skeleton, muzzles, engine flames and impacts (written by tools/make_ships.py)" % n,
        "name": "S_%02d" % n,
        "active": False,
        "components": components,
        "children": children,
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in sorted(SHIPS):
        with open(os.path.join(OUT, "S_%02d.tpl.json" % n), "w") as f:
            json.dump(ship(n), f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
