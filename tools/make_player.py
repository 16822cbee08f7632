#!/usr/bin/env python3
"""Writes the player's template assets/Player/Player.tpl.json.

The player is its controller and the parts the controller looks up (weapon, steering, contact sweep,
rocket launcher, boosters, form animator, the marker enemies aim at), the hit collider on layer 6, and
the gear under it: the buff aura, the shield and the atom rocket, copied from their templates in
assets/Templates (so run tools/make_gear.py first when those change), and the fly-in's engine trail and
sound. The seven ships are not in it: the controller builds them from assets/Ship at creation.

    python3 tools/make_player.py
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TEMPLATES = os.path.join(ROOT, "assets", "Templates")
OUT = os.path.join(ROOT, "assets", "Player")


def rebase(value, prefix):
    """References inside a template are paths from its root; under the player they start at its node."""
    if isinstance(value, dict):
        ref = value.get("ref")
        if isinstance(ref, str) and not ref.startswith("/"):
            value["ref"] = prefix + ("/" + ref if ref else "")
        for v in value.values():
            rebase(v, prefix)
    elif isinstance(value, list):
        for v in value:
            rebase(v, prefix)


def template(name):
    with open(os.path.join(TEMPLATES, name + ".tpl.json")) as f:
        node = json.load(f)
    node = copy.deepcopy(node)
    node.pop("//", None)
    rebase(node.get("components", []), node["name"])
    rebase(node.get("children", []), node["name"])
    return node


def trail():
    """The fly-in's engine trail: a long plume down the screen, left behind in world space."""
    return {
        "name": "Trail",
        "transform": {"pos": [0, -0.45, 0], "rotZ": 180},
        "components": [{
            "type": "ParticleSystem",
            "settings": {
                "main": {
                    "duration": 1, "looping": True,
                    "startLifetime": {"min": 0.35, "max": 0.6},
                    "startSpeed": {"min": 2.5, "max": 4},
                    "startSize": {"min": 0.22, "max": 0.38},
                    "startColor": {"min": "#ffffff", "max": "#80d8ff"},
                    "simulationSpace": "world", "maxParticles": 120, "playOnAwake": False,
                },
                "emission": {"rateOverTime": 140},
                "shape": {"enabled": True, "kind": "cone", "radius": 0.08, "radiusThickness": 1, "angle": 6},
                "colorOverLifetime": {"enabled": True, "color": {"keys": [
                    {"t": 0, "color": "#ffffffff"}, {"t": 0.3, "color": "#80d8ffc0"}, {"t": 1, "color": "#2060ff00"}]}},
                "sizeOverLifetime": {"enabled": True, "size": {"keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0.2}]}},
                "renderer": {"sprite": "particle_dot", "blend": "additive", "sortingOrder": 10},
            },
        }],
    }


def player():
    travel = {
        "name": "TravelEffect",
        "components": [
            {"type": "Player_TravelEffect", "effect": {"ref": "TravelEffect/Trail", "comp": "ParticleSystem"},
             "audioSource": {"ref": "TravelEffect", "comp": "AudioSource"}, "loop": "engineLoop"},
            {"type": "AudioSource", "volume": 0.6, "loop": False, "playOnAwake": False},
        ],
        "children": [trail()],
    }
    return {
        "//": "the player: controller, weapon, steering, contact sweep, gear and the fly-in trail; the ships are built at creation (written by tools/make_player.py)",
        "name": "Player",
        "layer": 6,
        "components": [
            # The pointer that steers the ship lives with it: the player outlives every scene, and a
            # scene's own InputManager would leave the movement listening to one that is gone.
            {"type": "InputManager"},
            {"type": "PlayerMaster"},
            {"type": "PlayerShoot"},
            {"type": "PlayerMovement", "moveSpeed": 7, "shipHeight": 1, "shipWidth": 1},
            {"type": "PlayerDetect", "isDetect": False, "radius": 0.5, "deadRange": 0.2, "detectTime": 0.05},
            {"type": "PlayerRocketLauncher", "rocket": {"ref": "RocketBooster", "comp": "RocketBooster"}},
            {"type": "BoosterProcessor"},
            {"type": "ShipAnimSys"},
            {"type": "PlayerDumo"},
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.15},
        ],
        "children": [template("BuffAura"), template("PlayerShield"), template("RocketBooster"), travel],
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "Player.tpl.json"), "w") as f:
        json.dump(player(), f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
