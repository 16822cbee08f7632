#!/usr/bin/env python3
"""Writes the wave files assets/Wave/<template>.json of every WaveCf row:

    python3 tools/make_waves.py          # writes them
    python3 tools/make_waves.py --check  # fails when a written file differs from what it would write

Each path wave lists its enemies (followers) and their own path segments. An enemy enters from off the
screen on the side it comes from (so its marker blinks on that edge) and ends in a formation slot:

    drop     a straight fall from above its slot
    swoop    a curve in from the top corner of its side, bowing down through the middle
    s_curve  two curves: across the screen, then back up into the slot
    rush     a straight dash in from its side below the slot, then a curve up into it
    loop     in from its side, once round a circle of radius 1.2 (four curves), then into the slot

Enemies of one group start one after another (a stagger of 0.15-0.25 s each); later segments have no
wait. finishFollowTime is the arrival of the slowest enemy plus 0.3 s, and never less than the
catalogue's figure. Boss and falling waves hold no paths: only their kind, boss or enemy id and
extensions. The view is 5.625 wide and 10 high around the origin; slots keep within x +-2.3 so the
clear-out sway (+-0.5) never pushes an enemy off screen.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "assets", "Wave")

CLEAR_OUT, BOSS, ATK_3, SPIN_1, SPIN_2, SPIN_3 = 0, 1, 2, 3, 4, 5
FALL_RANDOM, FALL_RANDOM_PATTERN, FALL_FIXED_PATTERN, ATK_PINGPONG, SPIN_CENTER = 6, 7, 8, 9, 10
FALL_DIAGNOSIS_LEFT, FALL_DIAGNOSIS_RIGHT, CLEAR_OUT_ELECTRIC = 11, 12, 13
ELECTRIC = 0
LINEAR, BEZIER = 0, 1
SLOT_X_LIMIT = 2.3
ROWS = (3.6, 2.8, 2.0, 1.2)


# ---- geometry

def bezier(a, c, b, t):
    u = 1 - t
    return (a[0] * u * u + 2 * t * u * c[0] + t * t * b[0], a[1] * u * u + 2 * t * u * c[1] + t * t * b[1])


def seg_length(seg):
    kind, a, b, c = seg
    if kind == LINEAR:
        return math.dist(a, b)
    total, prev = 0.0, a
    for i in range(1, 11):  # the game measures a curve by ten chords
        p = bezier(a, c, b, i / 10)
        total += math.dist(prev, p)
        prev = p
    return total


def line(a, b):
    return (LINEAR, a, b, (0.0, 0.0))


def curve(a, c, b):
    return (BEZIER, a, b, c)


def side_of(slot):
    return -1 if slot[0] < 0 or (slot[0] == 0 and slot[1] > 2.5) else 1


def drop(slot, side, i):
    return [line((slot[0], 6.5), slot)]


def swoop(slot, side, i):
    return [curve((side * 3.8, 5.5), (0.0, -1.0), slot)]


def s_curve(slot, side, i):
    start = (side * 2.2, 6.5)
    via = (0.0, 2.0)
    return [curve(start, (-side * 3.0, 4.5), via), curve(via, (side * 3.0, 0.2), slot)]


def rush(slot, side, i):
    start = (side * 3.6, slot[1] - 2.2)
    turn = (-side * 0.4 + slot[0] * 0.3, slot[1] - 2.2)
    return [line(start, turn), curve(turn, (slot[0], turn[1] - 0.2), slot)]


def loop(slot, side, i):
    centre = (side * 0.9, 0.6)
    r = 1.2
    start = (side * 3.6, 0.6 + r)  # level with the circle's top, off the side
    top = (centre[0], centre[1] + r)
    segs = [line(start, top)]
    # Once round, counter-clockwise from the left, clockwise from the right, in four quarter arcs (a
    # quadratic curve stays within 6 % of a quarter circle).
    angle = 90.0
    step = 90.0 * (1 if side < 0 else -1)
    for _ in range(4):
        a0, a1 = math.radians(angle), math.radians(angle + step)
        mid = (a0 + a1) / 2
        k = r / math.cos(math.radians(abs(step)) / 2)
        p0 = (centre[0] + r * math.cos(a0), centre[1] + r * math.sin(a0))
        p1 = (centre[0] + r * math.cos(a1), centre[1] + r * math.sin(a1))
        ctrl = (centre[0] + k * math.cos(mid), centre[1] + k * math.sin(mid))
        segs.append(curve(p0, ctrl, p1))
        angle += step
    segs.append(curve(top, (top[0] - side * 0.6, slot[1]), slot))
    return segs


# ---- slot layouts

def row(n, y, spacing=0.75):
    spacing = min(spacing, 2 * SLOT_X_LIMIT / max(n - 1, 1))
    return [(round((i - (n - 1) / 2) * spacing, 3), y) for i in range(n)]


def vee(n, apex_y=1.6, top_y=3.8, half_width=2.2):
    """n slots on a V, the apex at the bottom; ordered left arm top to bottom, apex, right arm."""
    arm = (n - 1) // 2
    out = []
    for i in range(arm):  # left arm, from the top
        f = (arm - i) / arm
        out.append((round(-half_width * f, 3), round(apex_y + (top_y - apex_y) * f, 3)))
    out.append((0.0, apex_y))
    for i in range(1, n - arm):
        f = i / (n - 1 - arm)
        out.append((round(half_width * f, 3), round(apex_y + (top_y - apex_y) * f, 3)))
    return out


def ring(n, centre=(0.0, 2.6), r=1.6, start=90.0):
    return [(round(centre[0] + r * math.cos(math.radians(start + 360.0 * i / n)), 3),
             round(centre[1] + r * math.sin(math.radians(start + 360.0 * i / n)), 3)) for i in range(n)]


def diamond():
    return [(0.0, 3.8), (-0.8, 3.2), (0.8, 3.2), (-1.6, 2.6), (0.0, 2.6), (1.6, 2.6), (-0.8, 2.0), (0.8, 2.0),
            (0.0, 1.4)]


def cross(arm=2):
    out = [(0.0, 2.6)]
    for k in range(1, arm + 1):
        d = 0.75 * k
        out += [(0.0, round(2.6 + d, 3)), (round(-d, 3), 2.6), (round(d, 3), 2.6), (0.0, round(2.6 - d, 3))]
    return out


def star(points=5, inner=0.8, outer=1.7, centre=(0.0, 2.6)):
    out = []
    for i in range(points):
        a = math.radians(90 + 360.0 * i / points)
        out.append((round(centre[0] + outer * math.cos(a), 3), round(centre[1] + outer * math.sin(a), 3)))
        b = math.radians(90 + 360.0 * (i + 0.5) / points)
        out.append((round(centre[0] + inner * math.cos(b), 3), round(centre[1] + inner * math.sin(b), 3)))
    return out


def arc(n, centre=(0.0, 0.6), r=2.6, spread=120.0):
    return [(round(centre[0] + r * math.cos(math.radians(90 + spread / 2 - spread * i / (n - 1))), 3),
             round(centre[1] + r * math.sin(math.radians(90 + spread / 2 - spread * i / (n - 1))), 3))
            for i in range(n)]


def zigzag(n, y_hi=3.4, y_lo=2.4):
    xs = row(n, 0, 0.65)
    return [(x, y_hi if i % 2 == 0 else y_lo) for i, (x, _) in enumerate(xs)]


# ---- waves

class Group:
    """Enemies of one kind entering one way, one after another."""

    def __init__(self, enemy, slots, entry, stagger=0.2, start=0.0, speed=4.5, sides=None):
        self.enemy, self.slots, self.entry = enemy, slots, entry
        self.stagger, self.start, self.speed, self.sides = stagger, start, speed, sides


def ids(pattern):
    """'3x1 2x4' -> [1, 1, 1, 4, 4]."""
    out = []
    for part in pattern.split():
        n, e = part.split("x")
        out += [int(e)] * int(n)
    return out


def path_wave(kind, groups, fft, exts=()):
    followers, paths = [], []
    arrival = 0.0
    for g in groups:
        for i, slot in enumerate(g.slots):
            side = g.sides[i] if g.sides else side_of(slot)
            segs = g.entry(slot, side, i)
            first = round(g.start + g.stagger * i, 3)
            seg_ids = []
            for s in segs:
                paths.append({"id": len(paths) + 1, "a": pt(s[1]), "b": pt(s[2]), "curve": pt(s[3]), "type": s[0]})
                seg_ids.append(len(paths))
            followers.append({"enemyId": g.enemy[i] if isinstance(g.enemy, list) else g.enemy, "speed": g.speed,
                              "loop": False, "paths": seg_ids, "delays": [first] + [0.0] * (len(segs) - 1)})
            arrival = max(arrival, first + sum(seg_length(s) for s in segs) / g.speed)
    for f in followers:
        for s in f["paths"]:
            b = paths[s - 1]["b"]
        assert abs(b[0]) <= SLOT_X_LIMIT + 1e-6, (b, "slot outside x +-2.3")
    fft = max(fft, round(arrival + 0.3, 2))
    return {"followers": followers, "paths": paths, "type": kind, "bossId": 0, "finishFollowTime": fft,
            "exts": list(exts)}, arrival


def plain(kind, boss_id, exts=()):
    return {"followers": [], "paths": [], "type": kind, "bossId": boss_id, "finishFollowTime": 0.0,
            "exts": list(exts)}, 0.0


def pt(p):
    return [round(p[0], 3), round(p[1], 3)]


def halves(slots, entry, enemy, stagger=0.2, speed=4.5, start=0.0):
    """The left half of a layout enters from the left, the right half from the right, at the same time."""
    left = [s for s in slots if s[0] < 0 or (s[0] == 0 and slots.index(s) % 2 == 0)]
    right = [s for s in slots if s not in left]
    left.sort(key=lambda s: (s[0], -s[1]))          # the outermost first
    right.sort(key=lambda s: (-s[0], -s[1]))
    el = [enemy[slots.index(s)] for s in left] if isinstance(enemy, list) else enemy
    er = [enemy[slots.index(s)] for s in right] if isinstance(enemy, list) else enemy
    return [Group(el, left, entry, stagger, start, speed, [-1] * len(left)),
            Group(er, right, entry, stagger, start, speed, [1] * len(right))]


def rows_of(counts, spacing=0.75, first_row=0):
    out = []
    for r, n in enumerate(counts):
        out += row(n, ROWS[first_row + r], spacing)
    return out


def waves():
    w = {}
    for b in range(1, 11):
        w["boss_%02d" % b] = plain(BOSS, b)

    # The four waves of the first battle, which also teach it. Some ducks aim (enemy 4): the outer pair
    # of the first line, the lower arc and two of the vee, out of the line of fire of a ship that stays
    # where it flew in, so such a ship is shot down while one that moves clears the level unhurt.
    w["tut_1_line"] = path_wave(CLEAR_OUT, [Group(ids("1x4 4x1 1x4"), row(6, 2.8, 0.8), drop, 0.15)], 3.5)
    w["tut_2_arcs"] = path_wave(CLEAR_OUT, [Group(1, row(4, 3.6, 0.8), swoop, 0.2, sides=[-1] * 4),
                                            Group(4, row(4, 2.8, 0.8), swoop, 0.2, 0.1, sides=[1] * 4)], 4.0)
    grid = row(5, 3.4, 0.8) + row(5, 2.4, 0.8)
    # The rocket wave: every enemy in view and at rest within 2.2 s of the start.
    w["tut_3_grid"] = path_wave(CLEAR_OUT, [Group(ids("5x1 1x1") + ids("4x2"), grid, drop, 0.06, speed=6.0)], 2.5)
    vee12 = vee(11) + [(0.0, 3.0)]
    w["tut_4_vee"] = path_wave(CLEAR_OUT, halves(vee12, swoop, ids("4x1 1x4 4x1 1x4 1x2 1x2"), 0.18), 4.5)

    # Clear-out waves.
    w["co_row"] = path_wave(CLEAR_OUT, halves(row(8, 3.0, 0.65), s_curve, 1, 0.2), 4.0)
    w["co_two_rows"] = path_wave(CLEAR_OUT, halves(row(5, 3.6, 0.8), rush, 1, 0.2) +
                                 halves(row(5, 2.6, 0.8), rush, 2, 0.2, start=0.5), 4.5)
    w["co_vee"] = path_wave(CLEAR_OUT, halves(vee(9), swoop, ids("2x3 2x2 1x1 2x2 2x3"), 0.2), 4.5)
    w["co_diamond"] = path_wave(CLEAR_OUT, halves(diamond(), s_curve, ids("1x3 2x2 1x2 1x3 1x2 2x2 1x3"), 0.2), 4.5)
    w["co_egg_row"] = path_wave(CLEAR_OUT, [Group(11, row(8, 3.0, 0.65), drop, 0.15)], 4.0)
    w["co_sniper_line"] = path_wave(CLEAR_OUT, [Group(4, row(3, 3.6, 1.4), drop, 0.25)] +
                                    halves(row(5, 2.4, 0.8), swoop, 1, 0.2, start=0.4), 4.5)
    cr = cross(2)  # centre, then the two rings of the arms
    cr = cross(1)  # the centre and its four neighbours
    w["co_cross_grid"] = path_wave(CLEAR_OUT, [
        Group(10, cr[1:], drop, 0.15),
        Group(1, [(-2.2, 3.6), (-1.5, 3.6), (-2.2, 1.6), (-1.5, 1.6)], rush, 0.18, 0.4, sides=[-1] * 4),
        Group(1, [(2.2, 3.6), (1.5, 3.6), (2.2, 1.6), (1.5, 1.6)], rush, 0.18, 0.4, sides=[1] * 4)], 5.0)
    w["co_bomber_wall"] = path_wave(CLEAR_OUT, [Group(7, row(4, 3.6, 1.2), drop, 0.2)] +
                                    halves(row(6, 2.6, 0.75), swoop, 3, 0.2, start=0.3), 5.0)
    w["co_special_guard"] = path_wave(CLEAR_OUT, [Group(9, [(0.0, 2.8)], drop)] +
                                      halves(ring(8, (0.0, 2.8), 1.3), loop, 2, 0.22, start=0.2), 5.0)
    w["co_chasers"] = path_wave(CLEAR_OUT, halves(row(4, 3.6, 1.1), swoop, 6, 0.25) +
                                halves(row(6, 2.6, 0.75), rush, 1, 0.2, start=0.4), 4.5)
    w["co_egg_mix"] = path_wave(CLEAR_OUT, [Group(11, row(4, 3.6, 1.0), drop, 0.15),
                                            Group(ids("3x12"), row(3, 2.8, 1.2), drop, 0.15, 0.3),
                                            Group(ids("3x13"), row(3, 2.0, 1.5), drop, 0.15, 0.6)], 5.0)
    w["co_spray_arc"] = path_wave(CLEAR_OUT, halves(arc(6, (0.0, 0.8), 2.4, 110.0), s_curve, 4, 0.2) +
                                  [Group(5, row(4, 3.8, 1.0), drop, 0.2, 0.5)], 5.0)
    w["co_cyborg_squad"] = path_wave(CLEAR_OUT, [Group(8, row(4, 3.6, 1.0), drop, 0.2, speed=5.5)] +
                                     halves(rows_of([4, 4], 0.8, 1), swoop, 3, 0.16, 5.5, 0.3), 5.5)
    w["co_double_special"] = path_wave(CLEAR_OUT, [Group(9, [(-1.2, 3.6), (1.2, 3.6)], drop, 0.3, speed=5.5)] +
                                       halves(row(4, 2.8, 0.9), rush, 5, 0.2, 5.5, 0.3) +
                                       halves(row(6, 2.0, 0.8), swoop, 3, 0.18, 5.5, 0.6), 5.5)
    w["co_loop_in"] = path_wave(CLEAR_OUT, halves(rows_of([5, 5], 0.8), loop, 2, 0.22, 5.5), 6.0)
    w["co_gauntlet"] = path_wave(CLEAR_OUT, [Group(9, [(0.0, 3.8)], drop, speed=6.0),
                                             Group(8, row(3, 3.1, 1.4), drop, 0.2, 0.2, 6.0)] +
                                 halves(row(4, 2.5, 1.0), swoop, 7, 0.18, 6.0, 0.3) +
                                 halves(row(6, 1.7, 0.8), rush, 5, 0.16, 6.0, 0.5), 6.0)

    # Attack formations (the same entrances; their dives follow the arrival).
    w["atk3_basic"] = path_wave(ATK_3, halves(row(6, 3.2, 0.8), swoop, 1), 4.0)
    w["atk3_rows"] = path_wave(ATK_3, halves(rows_of([4, 4], 0.9), s_curve, 2, 0.18), 4.5)
    w["atk3_mixed"] = path_wave(ATK_3, [Group(4, row(3, 3.6, 1.2), drop, 0.2)] +
                                halves(row(6, 2.6, 0.8), swoop, ids("1x1 1x3 1x1 1x3 1x1 1x3"), 0.2, start=0.3), 4.5)
    w["atk3_bombers"] = path_wave(ATK_3, halves(row(6, 3.4, 0.8), rush, 7, 0.2) +
                                  [Group(3, row(3, 2.4, 1.2), drop, 0.2, 0.5)], 5.0)
    w["atk3_cyborg"] = path_wave(ATK_3, [Group(8, row(4, 3.6, 1.0), drop, 0.2)] +
                                 halves(row(6, 2.6, 0.8), swoop, 2, 0.2, start=0.3), 5.0)
    w["atk3_elite"] = path_wave(ATK_3, [Group(9, [(0.0, 3.8)], drop, speed=5.5)] +
                                halves(row(5, 3.0, 0.9), swoop, 5, 0.18, 5.5, 0.2) +
                                halves(row(6, 2.2, 0.8), rush, 8, 0.16, 5.5, 0.4), 5.5)
    w["pp_basic"] = path_wave(ATK_PINGPONG, halves(row(6, 3.2, 0.8), drop, 1, 0.15), 4.0)
    w["pp_twins"] = path_wave(ATK_PINGPONG, halves(rows_of([4, 4], 0.9), swoop, 2, 0.18), 4.5)
    w["pp_chasers"] = path_wave(ATK_PINGPONG, halves(row(4, 3.6, 1.1), rush, 6) +
                                halves(row(4, 2.6, 1.1), swoop, 3, start=0.4), 4.5)
    w["pp_bombers"] = path_wave(ATK_PINGPONG, [Group(7, row(5, 3.5, 0.9), drop, 0.18),
                                               Group(4, row(4, 2.5, 1.0), drop, 0.18, 0.4)], 5.0)
    w["pp_elite"] = path_wave(ATK_PINGPONG, halves(row(5, 3.4, 0.9), s_curve, 8, 0.18, 5.5) +
                              halves(row(5, 2.4, 0.9), rush, 5, 0.18, 5.5, 0.3), 5.5)

    # Spin formations: the rings take the enemies over at the arrival, so the slots only need to be in view.
    w["spin1_small"] = path_wave(SPIN_1, halves(ring(7, (0.0, 2.6), 1.4), swoop, 1), 4.0)
    w["spin1_mid"] = path_wave(SPIN_1, halves(ring(9, (0.0, 2.6), 1.5), loop, 2, 0.2, 5.0), 4.5)
    # 4 e3 + 6 e4, mirrored: the fans top, bottom and one pair, the snipers between.
    w["spin1_mixed"] = path_wave(SPIN_1, halves(ring(10, (0.0, 2.6), 1.6), swoop, ids("1x3 1x4 1x3 2x4 1x3 2x4 1x3 1x4")), 5.0)
    w["spin1_large"] = path_wave(SPIN_1, halves(ring(12, (0.0, 2.6), 1.7), s_curve,
                                                ids("1x2 1x5 1x2 1x8 " * 3), 0.16, 5.5), 5.5)
    w["spin2_small"] = path_wave(SPIN_2, halves(rows_of([3, 3], 0.9), swoop, 1), 4.0)
    w["spin2_mid"] = path_wave(SPIN_2, halves(rows_of([4, 4], 0.9), rush, 2), 4.5)
    w["spin2_chase"] = path_wave(SPIN_2, halves(rows_of([4, 4], 0.9), swoop, ids("1x3 1x4 " * 4)), 4.5)
    w["spin2_large"] = path_wave(SPIN_2, halves(rows_of([5, 5], 0.8), s_curve, ids("1x5 1x8 1x8 1x5 1x8 " * 2), 0.16,
                                                5.5), 5.0)
    w["spin3_small"] = path_wave(SPIN_3, halves(rows_of([3, 3, 3], 1.0), drop, 2, 0.15), 4.5)
    w["spin3_mid"] = path_wave(SPIN_3, halves(rows_of([4, 3, 3], 1.0), swoop, ids("2x3 1x4 1x3 1x4 2x3 1x4 1x3 1x4"), 0.16),
                               5.0)
    w["spin3_large"] = path_wave(SPIN_3, halves(rows_of([4, 4, 4], 0.9), rush, ids("1x5 1x8 " * 6), 0.14, 5.5), 5.5)
    w["sc_ring"] = path_wave(SPIN_CENTER, halves(ring(8, (0.0, 2.5), 1.6), loop, 1, 0.22), 4.0)
    w["sc_cross"] = path_wave(SPIN_CENTER, halves(cross(2), drop, 2, 0.15), 4.5)
    w["sc_double_ring"] = path_wave(SPIN_CENTER, halves(ring(6, (0.0, 2.5), 0.9), swoop, 3, 0.2) +
                                    halves(ring(6, (0.0, 2.5), 1.8, 60.0), swoop, 4, 0.2, start=0.4), 5.0)
    w["sc_star"] = path_wave(SPIN_CENTER, halves(star(), s_curve, ids("1x5 1x8 " * 5), 0.16, 5.5), 5.5)

    # Falling waves: no paths; bossId names the one enemy they drop.
    for name, kind, enemy, exts in [
            ("fr_asteroids", FALL_RANDOM, 14, ()), ("fr_big_asteroids", FALL_RANDOM, 15, ()),
            ("fr_saws", FALL_RANDOM, 16, ()), ("fr_ducks", FALL_RANDOM, 17, ()), ("fr_bombers", FALL_RANDOM, 7, ()),
            ("frp_asteroids", FALL_RANDOM_PATTERN, 14, ()), ("frp_ducks", FALL_RANDOM_PATTERN, 17, ()),
            ("frp_ducks_electric", FALL_RANDOM_PATTERN, 17, (ELECTRIC,)),
            ("frp_saws_electric", FALL_RANDOM_PATTERN, 16, (ELECTRIC,)),
            ("ffp_asteroids", FALL_FIXED_PATTERN, 14, ()),
            ("ffp_ducks_electric", FALL_FIXED_PATTERN, 17, (ELECTRIC,)),
            ("ffp_asteroids_electric", FALL_FIXED_PATTERN, 15, (ELECTRIC,)),
            ("fdl_asteroids", FALL_DIAGNOSIS_LEFT, 14, ()), ("fdl_ducks", FALL_DIAGNOSIS_LEFT, 17, ()),
            ("fdr_asteroids", FALL_DIAGNOSIS_RIGHT, 14, ()), ("fdr_saws", FALL_DIAGNOSIS_RIGHT, 16, ())]:
        w[name] = plain(kind, enemy, exts)

    # Electric chains: followers listed along the chain, left to right.
    w["el_chain"] = path_wave(CLEAR_OUT_ELECTRIC, [Group(1, row(6, 3.0, 0.85), drop, 0.15)], 4.0, (ELECTRIC,))
    w["el_zigzag"] = path_wave(CLEAR_OUT_ELECTRIC, [Group(2, zigzag(8), swoop, 0.18, sides=[-1] * 8)], 4.5,
                               (ELECTRIC,))
    w["el_ring"] = path_wave(CLEAR_OUT_ELECTRIC, [Group(ids("1x3 1x4 " * 4), ring(8, (0.0, 2.5), 1.5), drop, 0.15)],
                             5.0, (ELECTRIC,))
    # Two rows chained as one snake: the top row left to right, then the bottom row back right to left.
    w["el_double"] = path_wave(CLEAR_OUT_ELECTRIC, [Group(5, row(4, 3.5, 1.0), drop, 0.15),
                                                    Group(8, row(6, 2.4, 0.8)[::-1], drop, 0.15, 0.4)], 5.5,
                               (ELECTRIC,))
    return w


def render(data):
    """The proposed file form, with one follower and one segment a line."""
    def block(items):
        if not items:
            return "[]"
        return "[\n" + ",\n".join(" " + json.dumps(i, separators=(",", ":")) for i in items) + "\n]"
    return '{"followers":%s,\n"paths":%s,\n"type":%d,"bossId":%d,"finishFollowTime":%s,"exts":%s}\n' % (
        block(data["followers"]), block(data["paths"]), data["type"], data["bossId"],
        json.dumps(data["finishFollowTime"]), json.dumps(data["exts"]))


def catalogue_templates():
    with open(os.path.join(ROOT, "assets", "Config", "WaveCf.csv")) as f:
        rows = [l.strip().split(",") for l in f if l.strip()][1:]
    return [r[1] for r in rows]


def main():
    check = "--check" in sys.argv
    all_waves = waves()
    missing = [t for t in catalogue_templates() if t not in all_waves]
    if missing:
        sys.exit("make_waves: no recipe for " + ", ".join(missing))
    os.makedirs(OUT, exist_ok=True)
    stale = []
    for name, (data, arrival) in sorted(all_waves.items()):
        text = render(data)
        json.loads(text)
        path = os.path.join(OUT, name + ".json")
        if check:
            with open(path) as f:
                if f.read() != text:
                    stale.append(name)
            continue
        with open(path, "w") as f:
            f.write(text)
        if data["followers"]:
            print("%-24s %2d enemies  arrive %.2f s  finishFollowTime %.2f" % (
                name, len(data["followers"]), arrival, data["finishFollowTime"]))
    if stale:
        sys.exit("make_waves: out of date: " + ", ".join(stale))
    tut = all_waves["tut_3_grid"]
    assert tut[1] <= 2.2 and tut[0]["finishFollowTime"] <= 2.5, "the rocket wave must be in place by 2.2 s"


if __name__ == "__main__":
    main()
