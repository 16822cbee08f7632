#!/usr/bin/env python3
"""Writes the effect templates under assets/Fx/ (the files are committed; run again after a change).

    python3 tools/make_effects.py

Each template is a node with ParticleSystem components (children for layered effects) whose "settings"
follow eng::ParticleSettings: main, emission, shape, colour/size/velocity/rotation over lifetime, renderer.
Effects that pooled items copy (Explosion_Small, Impact_Bullet, Muzzle_Flash, Duck_Feathers, Egg_Shell) are
a single system; the others are played where they are made.
"""
import json, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Fx")

def rng(a, b=None): return {"min": a, "max": a if b is None else b}
def grad(*keys): return {"enabled": True, "color": {"keys": [{"t": t, "color": c} for t, c in keys]}}
def curve(*keys): return {"enabled": True, "size": {"keys": [{"t": t, "v": v} for t, v in keys]}}

def ps(main, emission, shape, renderer, col=None, size=None, vel=None, rot=None):
    s = {"main": main, "emission": emission, "shape": shape}
    if col: s["colorOverLifetime"] = col
    if size: s["sizeOverLifetime"] = size
    if vel: s["velocityOverLifetime"] = vel
    if rot: s["rotationOverLifetime"] = rot
    s["renderer"] = renderer
    return {"type": "ParticleSystem", "settings": s}

def main(duration, lifetime, speed, size, looping=False, color="#ffffff", colorMax=None, rotation=(0, 0),
         gravity=0, space="local", realTime=False, maxp=200, yMul=None, delay=0):
    m = {"duration": duration, "looping": looping}
    if delay: m["startDelay"] = delay
    m.update({"startLifetime": rng(*lifetime), "startSpeed": rng(*speed), "startSize": rng(*size)})
    if yMul: m["startSizeYMultiplier"] = yMul
    m["startRotation"] = rng(*rotation)
    m["startColor"] = {"min": color, "max": colorMax or color}
    if gravity: m["gravity"] = gravity
    m.update({"simulationSpace": space, "realTime": realTime, "maxParticles": maxp, "playOnAwake": True})
    return m

def bursts(*b, rate=0):
    return {"rateOverTime": rate, "bursts": [{"time": t, "count": n, "cycles": c, "interval": i} for t, n, c, i in b]}

def shape(kind, radius, thickness=1, angle=25, arc=360, enabled=True):
    s = {"enabled": enabled, "kind": kind, "radius": radius, "radiusThickness": thickness}
    if kind == "cone": s["angle"] = angle
    if kind == "circle" and arc != 360: s["arc"] = arc
    return s

def ren(sprite, blend="additive", order=20):
    return {"sprite": sprite, "blend": blend, "sortingOrder": order}

def node(name, components, children=None, pos=None):
    n = {"name": name}
    if pos: n["transform"] = {"pos": pos}
    n["components"] = components
    if children: n["children"] = children
    return n

FIRE = grad((0, "#fff8d8ff"), (0.15, "#ffd060ff"), (0.4, "#ff7a20e0"), (0.7, "#c02a10a0"), (1, "#40080000"))
SMOKE = grad((0, "#5a5260a0"), (0.4, "#3a3440a0"), (1, "#20202400"))
FADE = grad((0, "#ffffffff"), (0.6, "#ffffffc0"), (1, "#ffffff00"))

def fireball(radius, count, size, speed, life, realTime=False, extra_bursts=()):
    b = [(0, count, 1, 0.01)] + list(extra_bursts)
    return ps(main(0.6 if not extra_bursts else 1.6, life, speed, size, rotation=(0, 360), space="world", realTime=realTime, maxp=300),
              bursts(*b), shape("circle", radius), ren("particle_smoke"), FIRE,
              curve((0, 0.5), (0.2, 1.1), (1, 1.4)), rot={"enabled": True, "angularVelocity": rng(-90, 90)})

def flash(size, life, color="#fff4e0", realTime=False, delay=0):
    return ps(main(0.5, (life,), (0,), (size,), color=color, space="world", realTime=realTime, maxp=4, delay=delay),
              bursts((0, 1, 1, 0.01)), shape("circle", 0, enabled=False), ren("particle_ring", order=22),
              grad((0, "#ffffffff"), (1, "#ffffff00")), curve((0, 0.15), (1, 1)))

def glow(size, life, color, realTime=False, count=1, delay=0):
    return ps(main(0.5, (life,), (0,), (size,), color=color, space="world", realTime=realTime, maxp=8, delay=delay),
              bursts((0, count, 1, 0.01)), shape("circle", 0, enabled=False), ren("particle_dot", order=19),
              grad((0, "#ffffffff"), (0.3, "#ffffffb0"), (1, "#ffffff00")), curve((0, 0.6), (0.25, 1), (1, 1.2)))

def sparks(count, speed, size, life, radius=0.1, color="#fff0b0", realTime=False, extra=(), gravity=0):
    b = [(0, count, 1, 0.01)] + list(extra)
    return ps(main(1.6 if extra else 0.6, life, speed, size, color=color, colorMax="#ffb050", space="world", realTime=realTime,
                   maxp=300, gravity=gravity),
              bursts(*b), shape("circle", radius), ren("particle_dot", order=21),
              grad((0, "#ffffffff"), (0.5, "#ffd080ff"), (1, "#ff602000")), curve((0, 1), (1, 0.2)))

def debris(count, speed, size, life, realTime=False, extra=()):
    b = [(0, count, 1, 0.01)] + list(extra)
    return ps(main(1.6 if extra else 0.8, life, speed, size, color="#8a8490", colorMax="#c8b8a8", rotation=(0, 360), gravity=4,
                   space="world", realTime=realTime, maxp=120),
              bursts(*b), shape("circle", 0.15), ren("particle_debris", "alpha", 18),
              grad((0, "#ffffffff"), (0.75, "#ffffffff"), (1, "#ffffff00")), None, None,
              {"enabled": True, "angularVelocity": rng(-360, 360)})

def smoke(count, speed, size, life, radius, realTime=False, extra=()):
    b = [(0, count, 1, 0.01)] + list(extra)
    return ps(main(1.8 if extra else 1.0, life, speed, size, color="#ffffff", rotation=(0, 360), space="world", realTime=realTime, maxp=120),
              bursts(*b), shape("circle", radius), ren("particle_smoke", "alpha", 17),
              SMOKE, curve((0, 0.6), (1, 1.6)), {"enabled": True, "linear": [0, 0.25], "space": "world"},
              {"enabled": True, "angularVelocity": rng(-40, 40)})

def dump(v, depth):
    """Small records on one line, so a file reads module by module."""
    pad = "  " * depth
    flat = json.dumps(v, separators=(", ", ": "))
    if not isinstance(v, (dict, list)) or len(flat) + len(pad) <= 110:
        return flat
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + "  " + dump(x, depth + 1) for x in v) + "\n" + pad + "]"
    return "{\n" + ",\n".join(pad + "  " + json.dumps(k) + ": " + dump(x, depth + 1) for k, x in v.items()) + "\n" + pad + "}"

def write(name, n, about):
    n = {"//": about, **n}
    with open(os.path.join(OUT, name + ".tpl.json"), "w") as f:
        f.write(dump(n, 0) + "\n")

# The boss blasts are pooled whole (their particle player plays the system and its children).
PLAYER = {"type": "ParticlePlayer"}

# Small explosion: one system, as the pooled effect items copy one.
write("Explosion_Small", node("Explosion_Small", [
    ps(main(0.6, (0.3, 0.55), (0.5, 2.2), (0.18, 0.36), rotation=(0, 360), space="world", maxp=64),
       bursts((0, 22, 1, 0.01)), shape("circle", 0.1), ren("particle_dot"),
       grad((0, "#ffffffff"), (0.12, "#fff0a0ff"), (0.35, "#ffa030ff"), (0.7, "#e0401ab0"), (1, "#60101000")),
       curve((0, 0.6), (0.2, 1.2), (1, 0.35)))]),
      "an enemy's death: a hot splash of light; a single effect so pooled items can copy it")

write("Explosion_SubBoss", node("Explosion_SubBoss", [fireball(0.35, 16, (0.6, 1.0), (0.4, 1.8), (0.45, 0.8)), PLAYER], [
    node("Flash", [flash(3.2, 0.35)]),
    node("Glow", [glow(2.6, 0.4, "#ffb060")]),
    node("Sparks", [sparks(30, (2.5, 6.5), (0.08, 0.16), (0.3, 0.6))]),
    node("Debris", [debris(10, (1.5, 4), (0.14, 0.26), (0.6, 1.0))]),
    node("Smoke", [smoke(8, (0.2, 0.6), (0.7, 1.2), (0.8, 1.3), 0.35)])]),
      "a boss part destroyed: flash, fireballs, sparks, debris and smoke")

rolling = [(0.2, 10, 1, 0.01), (0.45, 12, 1, 0.01), (0.7, 10, 1, 0.01), (1.0, 18, 1, 0.01)]
write("Explosion_MainBoss", node("Explosion_MainBoss", [fireball(1.1, 14, (0.9, 1.6), (0.5, 2.2), (0.6, 1.0), True, rolling), PLAYER], [
    node("Flash", [flash(7, 0.6, realTime=True, delay=1.0)]),
    node("Glow", [glow(5, 0.9, "#ffc080", True, delay=1.0)]),
    node("Sparks", [sparks(40, (3, 9), (0.1, 0.2), (0.4, 0.8), 0.8, realTime=True, extra=[(0.45, 20, 1, 0.01), (1.0, 50, 1, 0.01)])]),
    node("Debris", [debris(14, (2, 6), (0.18, 0.34), (0.8, 1.3), True, [(1.0, 16, 1, 0.01)])]),
    node("Smoke", [smoke(10, (0.3, 0.9), (1.2, 2.0), (1.2, 1.8), 1.0, True, [(1.0, 10, 1, 0.01)])])]),
      "the main boss's death: rolling blasts over a second and the final blast; plays on real time through the freeze")

write("Impact_Bullet", node("Impact_Bullet", [
    ps(main(0.3, (0.12, 0.24), (1.5, 4), (0.1, 0.2), color="#ffffff", maxp=32),
       bursts((0, 9, 1, 0.01)), shape("cone", 0.03, angle=65), ren("particle_dot", order=21),
       grad((0, "#ffffffff"), (0.5, "#a0e8ffff"), (1, "#40a0ff00")), curve((0, 1), (1, 0.3)))]),
      "a player bullet hitting an enemy: a spray of sparks back along the shot (local +y)")

write("Muzzle_Flash", node("Muzzle_Flash", [
    ps(main(0.15, (0.05, 0.09), (0.3, 1.2), (0.22, 0.36), color="#ffffff", yMul=1.8, maxp=16),
       bursts((0, 4, 1, 0.01)), shape("cone", 0.04, angle=14), ren("particle_dot", order=21),
       grad((0, "#ffffffff"), (0.5, "#fff0a0c0"), (1, "#ffc04000")), curve((0, 1), (1, 0.5)))]),
      "a gun's flash at its muzzle, pointing along local +y")

write("Duck_Feathers", node("Duck_Feathers", [
    ps(main(1.2, (0.7, 1.1), (0.3, 1.1), (0.16, 0.26), rotation=(0, 360), gravity=0.5, space="world", maxp=40),
       bursts((0, 10, 1, 0.01)), shape("circle", 0.12), ren("particle_feather", "alpha", 19),
       grad((0, "#ffffffff"), (0.7, "#ffffffff"), (1, "#ffffff00")), None, None,
       {"enabled": True, "angularVelocity": rng(-200, 200)})]),
      "a duck's death: feathers floating down; the start colour is set from the duck's skin")

write("Egg_Shell", node("Egg_Shell", [
    ps(main(0.9, (0.5, 0.8), (1.0, 2.6), (0.1, 0.18), color="#fff6e8", colorMax="#e8dcc8", rotation=(0, 360), gravity=5,
            space="world", maxp=24),
       bursts((0, 8, 1, 0.01)), shape("circle", 0.1), ren("particle_debris", "alpha", 18),
       grad((0, "#ffffffff"), (0.7, "#ffffffff"), (1, "#ffffff00")), None, None,
       {"enabled": True, "angularVelocity": rng(-400, 400)})]),
      "an egg breaking: shell chips falling")

write("Shield_Burst", node("Shield_Burst", [
    ps(main(0.5, (0.35,), (0,), (3.4,), color="#80e8ff", maxp=4),
       bursts((0, 1, 1, 0.01)), shape("circle", 0, enabled=False), ren("particle_ring", order=22),
       grad((0, "#ffffffff"), (1, "#ffffff00")), curve((0, 0.25), (1, 1)))], [
    node("Sparks", [ps(main(0.6, (0.3, 0.5), (1, 3), (0.08, 0.15), color="#c0f4ff", maxp=40),
                       bursts((0, 22, 1, 0.01)), shape("circle", 0.8, thickness=0), ren("particle_dot", order=21),
                       grad((0, "#ffffffff"), (1, "#40c0ff00")), curve((0, 1), (1, 0.2)))])]),
      "the shield coming up: a ring sweeping out and sparks off the bubble")

write("Hit_Laser", node("Hit_Laser", [
    ps(main(1, (0.12, 0.28), (1.2, 3.6), (0.1, 0.2), looping=True, maxp=80),
       bursts(rate=50), shape("cone", 0.05, angle=75), ren("particle_dot", order=21),
       grad((0, "#ffffffff"), (0.4, "#ffb0a0ff"), (1, "#ff302000")), curve((0, 1), (1, 0.3)))], [
    node("Glow", [ps(main(1, (0.12, 0.18), (0,), (0.45, 0.7), looping=True, color="#ff8070", maxp=16),
                     bursts(rate=20), shape("circle", 0.02), ren("particle_dot", order=20),
                     grad((0, "#ffffffc0"), (1, "#ffffff00")), curve((0, 0.7), (1, 1.1)))])]),
      "where the laser beam meets its target: sparks sprayed back (local +y) over a pulsing glow")

line_core = ps(main(0.1, (0.06, 0.12), (-0.45, 0.45), (0.08, 0.16), looping=True, color="#ffffff", colorMax="#b8e4ff",
                    rotation=(55, 125), yMul=2.2, maxp=1200),
               bursts((0, 40, 1, 0.01)), shape("edge", 1.5), ren("particle_spark", order=21),
               grad((0, "#ffffffff"), (0.5, "#d0ecffff"), (1, "#80c0ff00")), curve((0, 1.2), (1, 0.5)))
line_glow = ps(main(0.15, (0.18, 0.28), (-0.08, 0.08), (0.4, 0.6), looping=True, color="#3a80ff", colorMax="#70a8ff", maxp=400),
               bursts((0, 14, 1, 0.01)), shape("edge", 1.5), ren("particle_dot", order=20),
               grad((0, "#ffffff00"), (0.3, "#ffffff80"), (1, "#ffffff00")), curve((0, 0.8), (1, 1.2)))
write("Electric_Line", node("Electric_Line", [
    {"type": "BoxCollider2D", "size": [3, 0.22]}, {"type": "LineParExt"}], [
    node("Core", [line_core, {"type": "ParticleLine"}]),
    node("Glow", [line_glow, {"type": "ParticleLine"}])]),
      "the electric link between two enemies: a crackling core over a blue glow, 3 units long in the template")

def beam(name, order, width, color, mainScale, noiseScale, speeds, strength):
    mat = {"floats": {"_MainTexSpeed": speeds[0], "_NoiseSpeed": speeds[1], "_NoiseStrength": strength},
           "textures": {"_MainTex": {"sprite": "fx_laser_core", "scale": mainScale},
                        "_Noise": {"sprite": "fx_laser_noise", "scale": noiseScale}}}
    if color: mat["vectors"] = {"_Color": color}
    return {"name": name, "components": [
        {"type": "LineRenderer", "sortingOrder": order, "shader": "Laser", "material": mat,
         "points": [[0, 0, 0], [0, 6, 0]], "startWidth": width, "endWidth": width},
        {"type": "LaserRender"}]}

write("Laser_Beam", {"name": "Laser_Beam", "children": [
    beam("Glow", 18, 1.2, [1, 0.3, 0.25, 1], [1, 1], [0.7, 1], (1.5, 4), 0.8),
    beam("Core", 19, 0.32, None, [2, 1], [1.3, 1], (2, 6), 0.6)]},
      "the laser ship's beam: a red glow strip under a white core, each its own laser render, flowing up the beam")
