#!/usr/bin/env python3
"""Writes the courses of the game: the 45 stage files and the 21 endless-run chunks
(Resources/Xmls/%d_stage.xml), the 34 coin pattern files (Resources/Configs/stage%d.plist)
and the shop rows (Resources/Configs/store.plist).

The files in Resources/ are what the game reads; this script is how they were made.
Run it from anywhere: python3 tools/gen_course.py   (the output is deterministic)

Physics the courses are laid out for: normal speed 530 px/s, gravity -3884.76 px/s²,
jump heights 248 and 173. Those are the heights of the continuous arcs; the run steps
its bodies every 1/30 s (velocity first, then position), so a single jump really
climbs ~225 px and lands ~370 px later at the same height (21 frames), and a second
jump at the top of the first reaches ~378 px and lands ~583 px later (33 frames).
Steps up (85 px) and gaps (one or two columns, 256 or 512 px) keep well inside that.

A course is a row of 256 px columns. Each column has a ground (a gap, or the tops at
60, 145 and 230 px) and up to six objects: a coin pattern (file code 1000 + slot) or
a track object (2000 + index into the object table, 2016/2017 the boss slots of the
endless run), each with a y and an x offset from the column's centre.

Rules every course keeps (tests/data/CourseContentTest.cpp checks them on the
files as the game loads them):
- Widths are multiples of 256 and every column has a row; settings as above.
- Stages: columns 0 to 1536 are empty middle ground and the last 1024 px clear ground.
  Chunks (2048 to 4096 px): two clear middle-ground columns at each end.
- Gaps are one or two columns, at least two ground columns apart; a two-column gap
  never leads up. Obstacles and creatures stand a column away from gaps and steps.
  Object x offsets stay within -128..127.
- Stage n places at least ceil((40 + 6 (n - 1)) / 0.7) coins (gems count), every
  coin within 400 px above the ground under it; at least twice as many whole
  ordinary coin arrays as its star tiers ask perfects; and, where its rabbit tier
  asks kills, at least that many gourd pickups (built once "gourd" is unlocked,
  which the stage-4 reward does, so kills are asked from stage 5 on only).
- Hazards (stumps, rocks, snails, crows, frogs and gaps) per 1000 px never drop from
  one five-stage block to the next; rocks appear from stage 3, snails from 5, crows
  from 8, frogs from 11, two-column gaps from 6 (stage 1's tutorial gap aside);
  mushrooms (the rainbow entry) and power pickups from 3.
- The first take-off (gap, stump or rock) within 18 columns after a stage's power
  pickup is no two-column gap: the wolf's self-steered power mode does not jump one
  before its first planned jump. No snail's stretch of ground (up to the next gap,
  step, stump or rock) ends in a two-column gap: a snail at its edge leaves no
  take-off. From stage 26 on, where most chasers outrun a new hero, a gourd pickup
  lies at least every 16 columns.
- Stage 1 (the tutorial): before x 5888 four jumps at least 1024 px apart: a
  one-column gap, a two-column gap at one height, then a gap and a single stump;
  clear ground to 8192 for the item hint; knife pickups beyond; no creatures, rocks
  or bonus entries.
- Chunks: random 2101-2111, ordered 2201-2206 rising in difficulty, caves 2301-2304
  on high ground; boss slots in some.
- Chunk bonus entries and power pickups (CHUNK_BONUS): each of mushroom (the rainbow
  run), wing (an apple on the wolf side), second and third form stands in one random
  and one cave chunk, which the endless planner lays about once per 40000 px each;
  carrots (meat on the wolf side) in some chunks of every kind. Versus builds none of
  them but the mushroom. Over 20 minutes of endless running every kind appears.
- Patterns: at most 5 rows x 16 columns; slots 28-34 (1501-1507) are gems; at least
  half of the 28 ordinary patterns hold under 20 coins (the rainbow run spends a
  budget of 128 coins on them).
"""

import importlib.util
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "Resources")
XMLS = os.path.join(RES, "Xmls")
CONFIGS = os.path.join(RES, "Configs")

TILE = 256
TOPS = {1: 60, 2: 145, 3: 230}
NUM_STAGES = 45

# File object index -> NPC type (StageConfigData::aNpcTypes).
IDX = dict(apple=0, banana=1, carrot=2, leaf=3, meat=4, mushroom=5, snail=6, stone=7, stump=8,
           crow=9, frog=10, rock=11, wing=12, morph2=13, morph3=14, boss=15, bossslot=16, bossslot2=17)

# ------------------------------------------------------------------ coin patterns

PATTERNS = [
    # slot: (file, rows top to bottom)
    (1101, ["1111"]),
    (1102, ["111111"]),
    (1103, ["11111111"]),
    (1104, ["1111111111"]),
    (1105, ["111111111111"]),
    (1106, ["1111111111111111"]),
    (1107, ["11111111", "11111111"]),
    (1108, ["111111111111", "111111111111"]),
    (1109, ["1111111111", "1111111111", "1111111111"]),
    # arcs over obstacles
    (1201, ["000111000", "001000100", "010000010", "100000001"]),
    (1202, ["001111100", "011000110", "110000011", "100000001"]),
    (1203, ["0011100", "0100010", "1000001"]),
    (1204, ["000011110000", "001100001100", "010000000010", "100000000001"]),
    # open ground
    (1205, ["00100", "01110", "11111", "01110", "00100"]),
    (1206, ["0110110", "1111111", "1111111", "0111110", "0011100"]),
    (1207, ["100100100100", "010010010010", "001001001001"]),
    (1214, ["1100000011000000", "0011000000110000", "0000110000001100", "0000001100000011"]),
    (1209, ["1111111111111111", "1111111111111111"]),
    (1210, ["1010101010101010", "0101010101010101", "1010101010101010"]),
    (1211, ["1101101101101101"]),
    (1212, ["10001", "01010", "00100", "01010", "10001"]),
    (1214, None),  # the same file again
    (1301, ["1111111111111111"] * 5),
    (1302, ["111111111111", "100000000001", "100000000001", "100000000001", "111111111111"]),
    (1303, ["1111111111111111"] * 4),
    (1304, ["1111111111"] * 5),
    (1305, ["1111111111111111"] * 3),
    (1306, ["1111111111111111", "0000000000000000", "1111111111111111", "0000000000000000",
            "1111111111111111"]),
    # gems
    (1501, ["111"]),
    (1502, ["11111"]),
    (1503, ["111", "111"]),
    (1504, ["010", "111", "010"]),
    (1505, ["1111"]),
    (1506, ["11", "11"]),
    (1507, ["11111", "10001", "11111"]),
]
SLOT_ROWS = []
for _file, _rows in PATTERNS:
    SLOT_ROWS.append(_rows if _rows is not None else SLOT_ROWS[16])


def coins_of(slot):
    return sum(r.count("1") for r in SLOT_ROWS[slot])


def width_of(slot):
    return 64 * len(SLOT_ROWS[slot][0])


def rows_of(slot):
    return len(SLOT_ROWS[slot])


STUMP_ARCS = [(9, 256), (10, 256), (12, 352)]  # slot, x of the arc's middle in the array
ROCK_ARC = (11, 192)
ROW_SLOTS = [0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 19]  # single and double rows: taken running
BLOCK_SLOTS = [13, 14, 15, 16, 18, 20, 22, 23, 24, 25, 26, 27]  # taken with jumps
GEM_SLOTS = list(range(28, 35))
COIN_LIFT = 40  # the bottom row's height above the ground


def pattern_plist(rows):
    bits = "".join(rows)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- Generated by tools/gen_course.py -->\n'
            '<plist version="1.0">\n<dict>\n  <key>data</key>\n  <dict>\n'
            '    <key>rows</key>\n    <integer>%d</integer>\n    <key>cols</key>\n    <integer>%d</integer>\n'
            '    <key>bits</key>\n    <string>%s</string>\n  </dict>\n</dict>\n</plist>\n'
            % (len(rows), len(rows[0]), bits))


# ------------------------------------------------------------------ a course


def word(code, y, xoff=0):
    assert -128 <= xoff <= 127, xoff
    assert 0 <= y < 1024, y
    return code | (y << 12) | ((xoff + 128) << 22)


class Course:
    def __init__(self, ncols):
        self.ground = [2] * ncols
        self.objects = [[] for _ in range(ncols)]
        self.busy = [False] * ncols  # a hazard, an array or a pickup uses it
        self.hazards = 0
        self.hazard_cols = set()

    def ncols(self):
        return len(self.ground)

    def top(self, c):
        return TOPS.get(self.ground[c], 0)

    def flat(self, c):
        """Ground with both neighbours on the same ground: no gap or step beside it."""
        if c <= 0 or c >= self.ncols() - 1 or self.ground[c] == 0:
            return False
        return self.ground[c - 1] == self.ground[c] == self.ground[c + 1]

    def put(self, c, code, y, xoff=0):
        assert len(self.objects[c]) < 6
        self.objects[c].append(word(code, y, xoff))

    def hazard(self, c, kind):
        g = self.top(c)
        y = {"crow": g + 230}.get(kind, g)
        self.put(c, 2000 + IDX[kind], y)
        self.busy[c] = True
        self.hazards += 1
        self.hazard_cols.add(c)

    def pickup(self, c, kind, lift=60):
        self.put(c, 2000 + IDX[kind], self.top(c) + lift)
        self.busy[c] = True

    def array_at(self, x, slot, lift=COIN_LIFT):
        """A coin array whose left edge is at world x; the columns under it must be one flat ground."""
        c = int(math.floor((x + 128) / TILE))
        self.put(c, 1000 + slot, self.top(c) + lift, x - c * TILE)

    def span_ok(self, x0, width, g):
        first = int(math.floor((x0 - 24 + 128) / TILE))
        last = int(math.floor((x0 + width - 64 + 24 + 128) / TILE))
        if first < 0 or last >= self.ncols():
            return None
        cols = range(first, last + 1)
        if any(self.ground[k] != g for k in cols):
            return None
        return list(cols)

    def rows_xml(self, width):
        out = []
        for c in range(self.ncols()):
            x = c * TILE
            if x >= width:
                break
            g = self.ground[c]
            values = [0, (1 | (TOPS[g] << 12)) if g else 0] + self.objects[c]
            out.append('    <col x="%d" data="%s"/>\n' % (x, ",".join(str(v) for v in values)))
        return "".join(out)


def profile(course, rng, first, last, gap_rate, two_gap_share, step_rate, heights=(1, 2, 3), start=2,
            run=(5, 9)):
    """Lays runs of ground from column `first` to `last` (exclusive) with gaps and steps between them."""
    c = first
    h = start
    while True:
        length = rng.randint(*run)
        if c + length >= last:
            for k in range(c, last):
                course.ground[k] = h
            return
        for k in range(c, c + length):
            course.ground[k] = h
        c += length
        r = rng.random()
        if r < gap_rate:
            two = rng.random() < two_gap_share
            nh = rng.choice([x for x in heights if (x <= h if two else abs(x - h) <= 1)])
            width = 2 if two else 1
            for k in range(c, c + width):
                course.ground[k] = 0
            course.hazards += 1
            c += width
            h = nh
        elif r < gap_rate + step_rate:
            h = rng.choice([x for x in heights if x != h and abs(x - h) == 1] or [h])


def place_hazards(course, rng, kinds, target, lo, hi):
    """Puts hazards of the weighted kinds on flat columns, at least three columns apart."""
    candidates = [c for c in range(lo, hi) if course.flat(c)]
    rng.shuffle(candidates)
    for c in candidates:
        if course.hazards >= target:
            break
        if any(course.busy[k] for k in range(max(0, c - 2), min(course.ncols(), c + 3))):
            continue
        kind = rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
        course.hazard(c, kind)
        course.busy[c - 1] = course.busy[c + 1] = True
        # Coins over the stumps and rocks show where to jump.
        if kind == "stump" and rng.random() < 0.7:
            slot, mid = rng.choice(STUMP_ARCS)
            course.array_at(c * TILE - mid, slot)
            course.arrays.append(slot)
        elif kind == "rock" and rng.random() < 0.7:
            slot, mid = ROCK_ARC
            course.array_at(c * TILE - mid, slot)
            course.arrays.append(slot)


def place_arrays(course, rng, need, lo, hi, slots, gems=0):
    """Coin arrays on free flat stretches until `need` coins (gems count) are placed."""
    placed = sum(coins_of(s) for s in course.arrays)
    tries = 0
    gem_left = gems
    while (placed < need or gem_left > 0) and tries < 20000:
        tries += 1
        slot = rng.choice(GEM_SLOTS) if gem_left > 0 else rng.choice(slots)
        c = rng.randrange(lo, hi)
        g = course.ground[c]
        if g == 0:
            continue
        x0 = c * TILE + rng.randint(-100, 100)
        cols = course.span_ok(x0, width_of(slot), g)
        if cols is None or any(course.busy[k] for k in cols):
            continue
        if cols[0] < lo or cols[-1] >= hi:
            continue
        course.array_at(x0, slot)
        for k in cols:
            course.busy[k] = True
        course.arrays.append(slot)
        placed += coins_of(slot)
        if gem_left > 0:
            gem_left -= 1
    return placed


def place_pickups(course, rng, kinds, lo, hi):
    for kind, count in kinds:
        for _ in range(count):
            for _try in range(200):
                c = rng.randrange(lo, hi)
                if course.ground[c] and not course.busy[c] and len(course.objects[c]) < 6:
                    course.pickup(c, kind)
                    break


# ------------------------------------------------------------------ stages

# The star conditions the courses must let a run meet.
_loader = importlib.util.spec_from_file_location("gen_content", os.path.join(HERE, "gen_content.py"))
gen_content = importlib.util.module_from_spec(_loader)
_loader.loader.exec_module(gen_content)


def stage_columns(n):
    return 64 + 6 * (n - 1)


def hazard_rate(n):
    """Hazards per 1000 px, rising by five-stage block."""
    block = (n - 1) // 5
    return 0.40 + 0.05 * block


def hazard_kinds(n):
    kinds = [("stump", 6)]
    if n >= 3:
        kinds.append(("rock", 3))
    if n >= 5:
        kinds.append(("snail", 3))
    if n >= 8:
        kinds.append(("crow", 2))
    if n >= 11:
        kinds.append(("frog", 2))
    return kinds


def stage_need(n):
    return gen_content.stage_coins_needed(n)


def stage_perfects(n):
    return max(gen_content.tier(n, t, w)["perfects"] for t in (1, 2, 3) for w in (False, True))


def stage_kills(n):
    return max(gen_content.tier(n, t, False)["kills"] for t in (1, 2, 3))


def tutorial_stage():
    ncols = stage_columns(1)
    course = Course(ncols)
    course.arrays = []
    # Four jumps 1024 px apart before 5888: a gap, a two-column gap at one height,
    # a gap and a single stump.
    course.ground[7] = 0                  # 1792
    course.ground[11] = 0                 # 2816
    course.ground[12] = 0                 # 3072
    course.ground[15] = 0                 # 3840
    course.hazards = 3
    course.hazard(19, "stump")            # 4864
    # Coins between the jumps, none over them.
    for x, slot in ((2048, 2), (3360, 1), (4128, 2)):
        course.array_at(x, slot)
        course.arrays.append(slot)
    # Clear ground to 8192 for the item hint; knife pickups beyond.
    rng = random.Random(1)
    lo = 8192 // TILE + 1
    hi = ncols - 4
    profile(course, rng, lo, hi, gap_rate=0.35, two_gap_share=0.0, step_rate=0.0, heights=(2,), start=2)
    fix_gap_rules(course)
    for c in range(lo, hi):
        if course.flat(c) and c % 7 == 0 and not any(course.busy[k] for k in range(c - 2, c + 3)):
            course.hazard(c, "stump")
            course.array_at(c * TILE - 256, 9)
            course.arrays.append(9)
    for c in (lo + 1, lo + 9, lo + 20):
        if course.ground[c] and not course.busy[c]:
            course.pickup(c, "leaf")
    place_arrays(course, rng, stage_need(1), lo, hi, ROW_SLOTS)
    return course


def make_stage(n):
    if n == 1:
        return tutorial_stage()
    rng = random.Random(1000 + n)
    ncols = stage_columns(n)
    width = ncols * TILE
    course = Course(ncols)
    course.arrays = []
    lo, hi = 7, ncols - 4
    block = (n - 1) // 5
    two_share = 0.0 if n < 6 else min(0.45, 0.15 + 0.05 * block)
    profile(course, rng, lo, hi, gap_rate=0.28 + 0.02 * block, two_gap_share=two_share, step_rate=0.35)
    # The last 1024 px: the ground of the last run.
    for k in range(hi, ncols):
        course.ground[k] = course.ground[hi - 1] or 2
    fix_gap_rules(course)
    target = int(round(hazard_rate(n) * width / 1000.0))
    place_hazards(course, rng, hazard_kinds(n), target, lo + 1, hi - 1)

    pickups = [("leaf", 2)]
    if n >= 3:
        pickups += [("banana", 2), ("mushroom", 1), ("wing", 1), ("carrot", 1)]
    if n >= 5:
        pickups += [("stone", max(1, 2 * stage_kills(n)))]
    if n >= 7:
        pickups += [("morph2", 1)]
    if n >= 12:
        pickups += [("morph3", 1)]
    if n >= 10 and n % 5 == 0:
        pickups += [("boss", 1)]
    place_pickups(course, rng, pickups, lo + 1, hi - 1)

    need = stage_need(n)
    gems = 1 + n // 10
    # Whole ordinary rows first for the perfects, then anything.
    perfect_rows = 2 * stage_perfects(n) + 2
    for _ in range(perfect_rows):
        place_arrays(course, rng, sum(coins_of(s) for s in course.arrays) + 1, lo, hi, ROW_SLOTS)
    placed = place_arrays(course, rng, need, lo, hi, ROW_SLOTS + BLOCK_SLOTS, gems=gems)
    assert placed >= need, (n, placed, need)
    # The fixes below draw from generators of their own, so a stage that needs
    # none stays as it was laid.
    clear_power_runs(course, random.Random(n * 7919 + 1), lo + 1, hi - 1)
    if n > OUTRUN_STAGE:
        space_gourds(course, random.Random(n * 7919 + 2), lo + 1, hi - 1)
    clear_snail_runs(course, random.Random(n * 7919 + 3), lo + 1, hi - 1)
    return course


# A power pickup starts the wolf's self-steered mode (8 s, the jump button gone);
# until its first planned jump it takes only jumps one jump reaches, so the first
# take-off ahead of the pickup within that reach must not be a two-column gap.
POWER_REACH = 18  # columns: 8 s at 562 px/s, and some
POWER_KINDS = (IDX["wing"], IDX["apple"])


def pickup_room(course, c):
    """Flat ground with room for one more object and no hazard on or beside it."""
    return (course.flat(c) and len(course.objects[c]) < 6
            and not any(c + d in course.hazard_cols for d in (-1, 0, 1)))


def blocked(course, c):
    """A stump or a rock stands on column c."""
    return any((w & 4095) - 2000 in (IDX["stump"], IDX["rock"]) for w in course.objects[c])


def first_take_off(course, c):
    """The first gap (1 or 2 by width) or stump/rock (0) after column c within the reach, or None."""
    for k in range(c + 1, min(course.ncols(), c + 1 + POWER_REACH)):
        if course.ground[k] == 0:
            return 2 if k + 1 < course.ncols() and course.ground[k + 1] == 0 else 1
        if blocked(course, k):
            return 0
    return None


def clear_power_runs(course, rng, lo, hi):
    for c in range(course.ncols()):
        words = [w for w in course.objects[c] if (w & 4095) - 2000 in POWER_KINDS]
        if not words or first_take_off(course, c) != 2:
            continue
        spots = [k for k in range(lo, hi) if pickup_room(course, k) and not course.busy[k]
                 and first_take_off(course, k) != 2]
        assert spots, "no room for a power pickup"
        k = rng.choice(spots)
        for w in words:
            course.objects[c].remove(w)
            course.put(k, w & 4095, course.top(k) + 60)
        course.busy[k] = True


# A snail crawls to and fro over its stretch of ground and turns at its ends; one
# standing at the near edge of a two-column gap leaves no room to take off for the
# double jump that gap needs. A stretch with a snail ends elsewhere.
def stretch_end(course, c):
    """The first column right of c that ends c's stretch: a gap, a step, a stump or a rock."""
    k = c + 1
    while k < course.ncols() and course.ground[k] == course.ground[c] and not blocked(course, k):
        k += 1
    return k


def ends_in_two_gap(course, c):
    k = stretch_end(course, c)
    return k + 1 < course.ncols() and course.ground[k] == 0 and course.ground[k + 1] == 0


def clear_snail_runs(course, rng, lo, hi):
    snail = 2000 + IDX["snail"]
    for c in range(course.ncols()):
        words = [w for w in course.objects[c] if (w & 4095) == snail]
        if not words or not ends_in_two_gap(course, c):
            continue
        spots = [k for k in range(lo, hi) if course.flat(k) and not course.objects[k]
                 and not any(k + d in course.hazard_cols for d in (-2, -1, 0, 1, 2)) and not ends_in_two_gap(course, k)]
        assert spots, "no room for a snail"
        free = [k for k in spots if not any(course.busy[k + d] for d in (-1, 0, 1))]
        k = rng.choice(free or spots)
        for w in words:
            course.objects[c].remove(w)
        course.hazard_cols.discard(c)
        course.hazard(k, "snail")
        course.hazards -= 1  # moved, not added
        course.busy[k - 1] = course.busy[k + 1] = True


# From stage 26 most chasers run faster than a new hero: the course hands out a
# gourd at least every GOURD_SPACING columns, so that a run without items can keep
# it off.
OUTRUN_STAGE = 25
GOURD_SPACING = 16


def space_gourds(course, rng, lo, hi):
    last = lo - 1
    for c in range(lo, hi):
        if any((w & 4095) - 2000 == IDX["stone"] for w in course.objects[c]):
            last = c
        elif c - last >= GOURD_SPACING:
            spots = [k for k in range(last + 1, c + 1) if pickup_room(course, k)]
            assert spots, ("no room for a gourd", last, c)
            late = [k for k in spots if k >= last + GOURD_SPACING // 2] or spots
            free = [k for k in late if not course.busy[k]]
            k = rng.choice(free or late)
            course.pickup(k, "stone")
            last = k


def stage_xml(n, course, width, comment):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!-- Generated by tools/gen_course.py: %s -->\n'
            '<level>\n  <stage width="%d" height="720" startSpeed="530" normalSpeed="530" accelerate="0"'
            ' maxSpeed="530" gravity="-3884.76" jumpHeight1="248" jumpHeight2="173">\n  <grids>\n%s  </grids>\n'
            '  </stage>\n</level>\n' % (comment, width, course.rows_xml(width)))


# ------------------------------------------------------------------ chunks


def make_chunk(cid):
    if 2201 <= cid <= 2206:
        # The ramp: each ordered chunk holds at least the hazards of the one before.
        level = cid - 2200
        wanted = 1 + (level - 1) * 3 // 5
        for seed in range(500):
            course = make_chunk_seeded(cid, cid * 1000 + seed)
            if course.hazards == wanted:
                return course
        raise AssertionError("no ramp chunk %d" % cid)
    return make_chunk_seeded(cid, cid)


def make_chunk_seeded(cid, seed):
    rng = random.Random(seed)
    cave = 2301 <= cid <= 2304
    if 2201 <= cid <= 2206:
        level = cid - 2200       # a ramp: 1 .. 6
        ncols = 8 + (level - 1) * 8 // 5
    elif cave:
        level = 5
        ncols = 12 + 2 * (cid - 2301) // 2
    else:
        level = 2 + (cid - 2101) % 5
        ncols = rng.randint(8, 16)
    course = Course(ncols)
    course.arrays = []
    lo, hi = 2, ncols - 2
    if cave:
        # High ground inside, one step up and one down at the ends.
        for k in range(lo, hi):
            course.ground[k] = 3
        if ncols >= 14:
            course.ground[ncols // 2] = 0
            course.hazards += 1
    else:
        profile(course, rng, lo, hi, gap_rate=0.2 + 0.05 * level, two_gap_share=0.08 * level,
                step_rate=0.4, start=2, run=(3, 6))
        # The chunk ends on middle ground before its clear columns.
        if course.ground[hi - 1] != 2:
            course.ground[hi - 1] = 2
    for k in list(range(0, lo)) + list(range(hi, ncols)):
        course.ground[k] = 2
    fix_gap_rules(course)
    kinds = [("stump", 6), ("rock", 3), ("snail", 3), ("crow", 2), ("frog", 2)]
    target = course.hazards + max(1, int(round(ncols * TILE / 1000.0 * (0.25 + 0.08 * level))))
    place_hazards(course, rng, kinds, target, lo + 1, hi - 1)
    if cid % 3 == 0:
        for _ in range(60):
            c = rng.randrange(lo, hi)
            if course.ground[c] and not course.busy[c]:
                course.pickup(c, "bossslot" if cid % 2 else "bossslot2", 60)
                break
    place_pickups(course, rng, [("leaf", 1), ("banana", 1), ("stone", 1 if cid % 2 else 0),
                                ("carrot", 1 if cid % 4 == 0 else 0), ("meat", 1 if cid % 4 == 1 else 0)],
                  lo, hi)
    place_arrays(course, rng, 30 + 6 * level, lo, hi, ROW_SLOTS + BLOCK_SLOTS, gems=1 if cid % 5 == 0 else 0)
    # The bonus entries and power pickups come last, from a generator of their own,
    # so the rest of each chunk stays as it was laid.
    bonus = CHUNK_BONUS.get(cid, [])
    if bonus:
        place_bonus(course, random.Random(cid * 7919), bonus, lo, hi)
    return course


# Bonus entries and power pickups of the endless run (the stages have one of each per
# 25000 to 60000 px). The planner lays a random chunk every second chunk (each of the
# 11 about once in 22 chunks, ~66000 px) and a cave every 23850 px of other chunks
# (each of the 4 about once in 100000 px), so one random and one cave chunk per kind
# give one per ~40000 px. Versus builds the mushrooms only.
CHUNK_BONUS = {
    2103: ["mushroom"], 2302: ["mushroom"],
    2106: ["wing"], 2303: ["wing"],
    2102: ["morph2"], 2301: ["morph2"],
    2110: ["morph3"], 2304: ["morph3"],
}


def place_bonus(course, rng, kinds, lo, hi):
    """One pickup of each kind on a free ground column, else on one with no hazard beside it."""
    for kind in kinds:
        ground = [c for c in range(lo, hi) if course.ground[c] and len(course.objects[c]) < 6]
        free = [c for c in ground if not course.busy[c]]
        clear = [c for c in ground if not any(c + d in course.hazard_cols for d in (-1, 0, 1))]
        assert free or clear, (kind, "no room")
        c = rng.choice(free or clear)
        # Beside, not on, a pickup the column already holds.
        course.put(c, 2000 + IDX[kind], course.top(c) + 60, 96 if course.objects[c] else 0)
        course.busy[c] = True


def fix_gap_rules(course):
    """Fills gaps that break the rules after the ends were set: closer than two ground
    columns to the previous gap, wider than two columns, or two columns leading up."""
    n = course.ncols()
    c = 0
    last_gap_end = -10
    while c < n:
        if course.ground[c] != 0:
            c += 1
            continue
        start = c
        while c < n and course.ground[c] == 0:
            c += 1
        width = c - start
        before = course.ground[start - 1] if start > 0 else 2
        after = course.ground[c] if c < n else before
        if start - last_gap_end < 2 or width > 2 or c >= n or start == 0:
            for k in range(start, c):
                course.ground[k] = before
            course.hazards -= 1
            continue
        if width == 2 and after > before:
            course.ground[start + 1] = after
        last_gap_end = c


# ------------------------------------------------------------------ shop

SHOP = [("knife", 200), ("peach", 300), ("gourd", 500), ("elixir", 800),
        ("watermelon", 400), ("pear", 400), ("ambrosia", 600), ("wing", 500)]


def store_plist():
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<!-- Generated by tools/gen_course.py -->\n'
           '<plist version="1.0">\n<dict>\n  <key>numOfItems</key>\n  <integer>%d</integer>\n' % len(SHOP)]
    for n, (name, price) in enumerate(SHOP, start=1):
        out.append('  <key>item_%d_name</key>\n  <string>%s</string>\n  <key>item_%d_price</key>\n'
                   '  <integer>%d</integer>\n  <key>item_%d_costType</key>\n  <integer>0</integer>\n'
                   % (n, name, n, price, n))
    out.append("</dict>\n</plist>\n")
    return "".join(out)


# ------------------------------------------------------------------ main


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    os.makedirs(XMLS, exist_ok=True)
    os.makedirs(CONFIGS, exist_ok=True)
    written = set()
    for slot, (file_id, rows) in enumerate(PATTERNS):
        if rows is None or file_id in written:
            continue
        assert len(rows) <= 5 and all(len(r) == len(rows[0]) <= 16 for r in rows)
        write(os.path.join(CONFIGS, "stage%d.plist" % file_id), pattern_plist(rows))
        written.add(file_id)
    small = sum(1 for s in range(28) if coins_of(s) < 20)
    assert small >= 14, small
    write(os.path.join(CONFIGS, "store.plist"), store_plist())

    blocks = {}
    for n in range(1, NUM_STAGES + 1):
        course = make_stage(n)
        width = course.ncols() * TILE
        blocks.setdefault((n - 1) // 5, []).append(course.hazards * 1000.0 / width)
        write(os.path.join(XMLS, "%d_stage.xml" % n), stage_xml(n, course, width, "stage %d" % n))
    means = [sum(v) / len(v) for _, v in sorted(blocks.items())]
    print("hazards per 1000 px by block:", " ".join("%.2f" % m for m in means))
    assert all(a <= b for a, b in zip(means, means[1:])), means
    for cid in list(range(2101, 2112)) + list(range(2201, 2207)) + list(range(2301, 2305)):
        course = make_chunk(cid)
        width = course.ncols() * TILE
        write(os.path.join(XMLS, "%d_stage.xml" % cid), stage_xml(cid, course, width, "chunk %d" % cid))
    print("wrote %d patterns, the shop rows, %d stages and 21 chunks" % (len(written), NUM_STAGES))


if __name__ == "__main__":
    main()
