#!/usr/bin/env python3
"""Writes the enemy templates under assets/Enemy/ (the files are committed; run again after a change).

    python3 tools/make_enemies.py

One template per EnemyCf template name: the ducks ("duck", "duck_rnd", "duck_special") on the ske_duck
rig, the egg with its four shells, the asteroid (four rocks, each with its own collider outline, set by
the code from the rock's art) and the saw (three hub bodies with their glow colours, two blades); and
Templates/EnemyVFX, the enemies' death effects. Every enemy sits on layer 7 with a box collider, a contact-damage
record (its entity id is the record's, set by the code) and a path follower; its "Render" child is hidden
until the enemy first moves.
"""
import json, os
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Enemy")

def common(size=None, collider=None):
    return [
        {"type": "Follower", "isUsing": True, "moveSpeed": 1},
        collider or {"type": "BoxCollider2D", "size": size},
        {"type": "DmgInforMono", "entityId": 0, "entityParam": 0, "dmgSource": 0},
    ]

def duck(name, comment, behaviour, skin_handler, scale=0.85, extra_children=(), size=(0.5, 0.6)):
    body = {"type": behaviour, "render": {"ref": "Render"}, "width": 0.5, "height": 1,
            "sprite": "ebullet_egg", "deadSprite": "ebullet_feather", "waitMove": 1, "moveSpeed": 3}
    if behaviour == "EnemyDuckSpecial":
        body["hpBar"] = {"ref": "HpBar", "comp": "SpriteProgressBar"}
    render = {"name": "Render", "transform": {"pos": [0, 0, 0], "scale": [scale, scale, 1]},
              "components": [{"type": "SkeletonAnimation", "skeletonData": "ske_duck", "animation": "idle",
                              "loop": True, "sortingOrder": 10}],
              "children": list(extra_children)}
    return {"//": comment, "name": name, "layer": 7,
            "components": [body] + common(list(size)) + [{"type": "EnemyDuckAnimSys"}, {"type": skin_handler}],
            "children": [render]}

def hp_bar(y):
    def bar(name, sprite, order, color):
        return {"name": name, "components": [{"type": "SpriteRenderer", "sprite": sprite, "drawMode": 1,
                                               "size": [1, 0.12], "color": color, "sortingOrder": order}]}
    return {"name": "HpBar", "transform": {"pos": [0, y, 0]},
            "components": [{"type": "SpriteProgressBar", "fg": {"ref": "HpBar/Fg", "comp": "SpriteRenderer"},
                            "bg": {"ref": "HpBar/Bg", "comp": "SpriteRenderer"}}],
            "children": [bar("Bg", "hpbar_bg", 30, "#ffffffff"), bar("Fg", "hpbar_fg", 31, "#ffffffff")]}

def egg():
    shell_burst = json.load(open(os.path.join(HERE, "..", "assets", "Fx", "Egg_Shell.tpl.json")))["components"][0]
    shell_burst["settings"]["main"]["playOnAwake"] = False
    return {"//": "an egg that hatches its record's spawnId when broken; the shell is one of four",
            "name": "egg", "layer": 7,
            "components": [{"type": "EnemyEgg", "render": {"ref": "Render"}, "width": 0.5, "height": 0.6,
                            "egg": {"ref": "Render/Shell", "comp": "SpriteRenderer"},
                            "par": {"ref": "Burst", "comp": "ParticleSystem"},
                            "sprites": ["egg_1", "egg_2", "egg_3", "egg_4"],
                            "colors": ["#fff6e8ff", "#cfe4ffff", "#ffd6e8ff", "#ffe08aff"],
                            "boxCol": {"ref": "", "comp": "BoxCollider2D"}}] + common([0.42, 0.52]),
            "children": [{"name": "Render", "children": [
                             {"name": "Shell", "components": [{"type": "SpriteRenderer", "sprite": "egg_1",
                                                               "sortingOrder": 10}]}]},
                         {"name": "Burst", "components": [shell_burst]}]}

def asteroid():
    rocks = ["asteroid_%d" % i for i in range(1, 5)]
    return {"//": "a tumbling rock of the falling waves: random rock, size, spin; never explodes",
            "name": "asteroid", "layer": 7,
            "components": [{"type": "EnemyAsteroid", "render": {"ref": "Render"}, "width": 1, "height": 1,
                            "asteroid": rocks,
                            "sr": {"ref": "Render", "comp": "SpriteRenderer"},
                            "col": {"ref": "", "comp": "PolygonCollider2D"},
                            "minScale": 0.5, "maxScale": 1, "minSpeed": 1.5, "maxSpeed": 4.5,
                            "idleMinSpeed": 10, "idleMaxSpeed": 20, "explodeType": 0}]
                          + common(collider={"type": "PolygonCollider2D"}),
            "children": [{"name": "Render", "components": [{"type": "SpriteRenderer", "sprite": rocks[0],
                                                            "sortingOrder": 10}]}]}

def saw_glow():
    """A soft looping halo behind the hub, recoloured by the body shown."""
    return {"type": "ParticleSystem", "settings": {
        "main": {"duration": 1, "looping": True, "startLifetime": {"min": 0.45, "max": 0.6},
                 "startSpeed": {"min": 0, "max": 0.05}, "startSize": {"min": 1.15, "max": 1.35},
                 "startRotation": {"min": 0, "max": 0}, "startColor": {"min": "#ff3a3a", "max": "#ff3a3a"},
                 "simulationSpace": "local", "realTime": False, "maxParticles": 8, "playOnAwake": True},
        "emission": {"rateOverTime": 8, "bursts": []},
        "shape": {"enabled": True, "kind": "circle", "radius": 0.02, "radiusThickness": 1, "angle": 0},
        "colorOverLifetime": {"enabled": True, "color": {"keys": [
            {"t": 0, "color": "#ffffff00"}, {"t": 0.4, "color": "#ffffffb0"}, {"t": 1, "color": "#ffffff00"}]}},
        "sizeOverLifetime": {"enabled": True, "size": {"keys": [{"t": 0, "v": 0.8}, {"t": 1, "v": 1.1}]}},
        "renderer": {"sprite": "particle_dot", "blend": "additive", "sortingOrder": 9}}}

def saw():
    return {"//": "a spinning blade on a hub; it drops a spark straight down every 10 s once its wave idles it",
            "name": "saw", "layer": 7,
            "components": [{"type": "EnemySaw", "render": {"ref": "Render"}, "width": 1, "height": 1,
                            "mainR": {"ref": "Render/Body", "comp": "SpriteRenderer"},
                            "sawR": {"ref": "Render/Blade", "comp": "SpriteRenderer"},
                            "glow": {"ref": "Render/Glow", "comp": "ParticleSystem"},
                            "mains": ["saw_body_1", "saw_body_2", "saw_body_3"],
                            "saws": ["saw_blade_1", "saw_blade_2"],
                            "colors": ["#ff3a3aff", "#49f25aff", "#9a5cffff"],
                            "rotateSpeed": 180, "sprite": "ebullet_spark", "rof": 10, "explodeType": 0}]
                          + common(collider={"type": "CircleCollider2D", "radius": 0.42}),
            "children": [{"name": "Render", "children": [
                {"name": "Glow", "components": [saw_glow()]},
                {"name": "Blade", "components": [{"type": "SpriteRenderer", "sprite": "saw_blade_1",
                                                  "sortingOrder": 10}]},
                {"name": "Body", "components": [{"type": "SpriteRenderer", "sprite": "saw_body_1",
                                                 "sortingOrder": 11}]}]}]}

def effect_child(name, fx):
    comp = json.load(open(os.path.join(HERE, "..", "assets", "Fx", fx + ".tpl.json")))["components"][0]
    comp["settings"]["main"]["playOnAwake"] = False
    return {"name": name, "components": [comp]}

def enemy_vfx():
    """The enemies' death effects (Templates/EnemyVFX): the pooled items copy these systems' settings."""
    duck = [("DuckFeathers", "Duck_Feathers"), ("DuckPuff", "Explosion_Small")]
    other = [("OtherChips", "Egg_Shell"), ("OtherPuff", "Explosion_Small")]
    keys = ["white", "yellow", "orange", "red", "green", "blue", "purple", "grey"]
    colors = ["#ffffffff", "#ffe070ff", "#ffa040ff", "#ff5a4aff", "#8ae06aff", "#6ab8ffff", "#c080ffff", "#a8a8b0ff"]
    return {"//": "the enemies' death effects: duck feathers recoloured by skin, other enemies' chips",
            "name": "EnemyVFX",
            # The boss blasts: the main boss's through its death freeze, a sub-boss's (and the ship's).
            "components": [{"type": "EnemyVFX",
                            "mainBossDeadTemplate": "Fx/Explosion_MainBoss",
                            "subBossDeadTemplate": "Fx/Explosion_SubBoss",
                            "duckDeaths": [{"ref": n, "comp": "ParticleSystem"} for n, _ in duck],
                            "otherDeads": [{"ref": n, "comp": "ParticleSystem"} for n, _ in other],
                            "key": keys, "colors": colors}],
            "children": [effect_child(n, fx) for n, fx in duck + other]}

def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(HERE, "..", "assets", "Templates", "EnemyVFX.tpl.json"), "w") as f:
        json.dump(enemy_vfx(), f, indent=2)
        f.write("\n")
    crown = {"name": "Crown", "transform": {"pos": [0, 0.24, 0]},
             "components": [{"type": "SpriteRenderer", "sprite": "duck_crown", "sortingOrder": 11}]}
    templates = [
        duck("duck", "the common duck: skin from its record, fires its record's pattern", "EnemyDuckBase",
             "Duck_Skin_Handler_01"),
        duck("duck_rnd", "the falling duck: any skin but the default", "EnemyDuckBase", "Duck_Skin_Handler_02"),
        dict(duck("duck_special", "the special duck: bigger, crowned, with its own bar; fires every 4 s",
                  "EnemyDuckSpecial", "Duck_Skin_Handler_01", scale=1.2, extra_children=[crown],
                  size=(0.7, 0.8)), children=None),
        egg(),
        asteroid(),
        saw(),
    ]
    special = templates[2]
    special["children"] = duck("x", "", "EnemyDuckSpecial", "Duck_Skin_Handler_01", scale=1.2,
                               extra_children=[crown])["children"] + [hp_bar(0.85)]
    for t in templates:
        with open(os.path.join(OUT, t["name"] + ".tpl.json"), "w") as f:
            json.dump(t, f, indent=2)
            f.write("\n")

if __name__ == "__main__":
    main()
