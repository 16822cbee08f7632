#!/usr/bin/env python3
"""Writes the templates of the player's gear: assets/Templates/PlayerShield.tpl.json (the bubble with its
burst and shimmer) and assets/Templates/RocketBooster.tpl.json (the atom rocket with its trail and blast).
The effects are copied from assets/Fx:

    python3 tools/make_gear.py
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FX = os.path.join(ROOT, "assets", "Fx")
OUT = os.path.join(ROOT, "assets", "Templates")


def fx(name, node_name, play_on_awake=False):
    with open(os.path.join(FX, name + ".tpl.json")) as f:
        node = json.load(f)
    node = copy.deepcopy(node)
    node.pop("//", None)
    node["name"] = node_name

    def quiet(n):
        for c in n.get("components", []):
            if c["type"] == "ParticleSystem":
                c["settings"]["main"]["playOnAwake"] = play_on_awake
        for ch in n.get("children", []):
            quiet(ch)
    quiet(node)
    return node


def loop(name, sprite, color, rate, size, speed, radius, order, lifetime=(0.4, 0.8), space="local", angle=None):
    shape = {"enabled": True, "kind": "circle", "radius": radius, "radiusThickness": 0.15}
    if angle is not None:
        shape = {"enabled": True, "kind": "cone", "radius": radius, "radiusThickness": 1, "angle": angle}
    return {
        "name": name,
        "components": [{
            "type": "ParticleSystem",
            "settings": {
                "main": {"duration": 1, "looping": True,
                         "startLifetime": {"min": lifetime[0], "max": lifetime[1]},
                         "startSpeed": {"min": speed[0], "max": speed[1]},
                         "startSize": {"min": size[0], "max": size[1]},
                         "startColor": {"min": color, "max": color},
                         "simulationSpace": space, "maxParticles": 80, "playOnAwake": False},
                "emission": {"rateOverTime": rate},
                "shape": shape,
                "colorOverLifetime": {"enabled": True, "color": {"keys": [
                    {"t": 0, "color": "#ffffffff"}, {"t": 1, "color": "#ffffff00"}]}},
                "sizeOverLifetime": {"enabled": True, "size": {"keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0.3}]}},
                "renderer": {"sprite": sprite, "blend": "additive", "sortingOrder": order},
            },
        }],
    }


def shield():
    return {
        "//": "the player's shield: the bubble (Shield shader), its burst as it comes up and ends, and a shimmer while up (written by tools/make_gear.py)",
        "name": "PlayerShield",
        "components": [{
            "type": "PlayerShield",
            "startShieldPar": {"ref": "Burst", "comp": "ParticleSystem"},
            "shieldPar": {"ref": "Shimmer", "comp": "ParticleSystem"},
            "shieldMain": {"ref": "Bubble", "comp": "SpriteRenderer"},
            "fishEyeBase": [50, 50], "centerIntensity": 2, "rearIntensity": 1.5, "offsetSpeed": 2,
            "centerIntensityOffset": 2, "rearIntensityOffset": 1.4, "fishEyeIntensity": 1.5,
            "centerSpeed": 2, "rearSpeed": 2, "fishEyeSpeed": 2,
        }],
        "children": [
            {"name": "Bubble", "transform": {"scale": [0.62, 0.62, 1]},
             "components": [{"type": "SpriteRenderer", "sprite": "shield_bubble", "sortingOrder": 14, "shader": "Shield"}]},
            dict(fx("Shield_Burst", "Burst"), transform={"scale": [0.32, 0.32, 1]}),
            loop("Shimmer", "particle_dot", "#80e8ff", 30, (0.05, 0.1), (0.1, 0.4), 0.78, 15),
        ],
    }


def rocket():
    trail = loop("Trail", "particle_smoke", "#ffd0a0", 70, (0.15, 0.3), (0.5, 1.2), 0.05, 17,
                 lifetime=(0.3, 0.6), space="world", angle=15)
    trail["transform"] = {"pos": [0, -0.35, 0], "rotZ": 180}
    return {
        "//": "the atom rocket: its sprite, the smoke trail in flight and the screen-wide blast (written by tools/make_gear.py)",
        "name": "RocketBooster",
        "components": [{
            "type": "RocketBooster",
            "sr": {"ref": "Body", "comp": "SpriteRenderer"},
            "travel": {"ref": "Trail", "comp": "ParticleSystem"},
            "explode": {"ref": "Blast", "comp": "ParticleSystem"},
            "moveTime": 1,
        }],
        # The art has no rocket of its own yet: the side rocket's sprite, drawn large.
        "children": [{"name": "Body", "transform": {"scale": [2.4, 2.4, 1]},
                      "components": [{"type": "SpriteRenderer", "sprite": "bullet_s4_rocket", "sortingOrder": 18}]},
                     trail, fx("Explosion_SubBoss", "Blast")],
    }


def main():
    for name, node in (("PlayerShield", shield()), ("RocketBooster", rocket())):
        with open(os.path.join(OUT, name + ".tpl.json"), "w") as f:
            json.dump(node, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
