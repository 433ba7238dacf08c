#!/usr/bin/env python3
"""Writes the skeleton files under Resources/Spines: for every skeleton "<name>" a
"<name>.json" in the engine's skeleton format (animations with durations and optional
timed events, skin names) and a minimal "<name>.atlas" naming its texture page.

The files in Resources/ are what the game reads; this script is how they were made.
Run it from anywhere: python3 tools/make_skeletons.py
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Spines")

# Seconds; frame counts at 30 fps. Both heroes carry every animation a unit may be
# asked for, whichever side ends up playing it. A one-shot ends within its buff:
# turnhead and catch 0.56 s, throw 0.171 s (the boss run's throw; 0.57 s elsewhere),
# scare 0.3 s, tumble 0.6 s (a bitten hero tumbles at 0.3 s and is a ghost by 0.9 s),
# so no buff ends while its animation still runs. The unit code keeps the same
# limits in Classes/units/UnitAssets.h and a content test checks these files.
HERO_ANIMATIONS = [
    ("run", 16 / 30),
    ("rush", 12 / 30),
    ("jump", 15 / 30),
    ("roll", 14 / 30),
    ("fall", 15 / 30),
    ("impact", 18 / 30),
    ("idle", 30 / 30),
    ("happy", 24 / 30),
    ("laugh", 30 / 30),
    ("scare", 9 / 30),
    ("tumble", 18 / 30),
    ("hit", 24 / 30),
    ("caster", 18 / 30),
    ("fly", 18 / 30),
    ("turnhead", 16 / 30),
    ("throw", 5 / 30, [("release", 3 / 30)]),
    ("catch", 16 / 30),
    ("start", 36 / 30),
]

SKELETONS = [
    # name (path without extension), page size, animations, skins. Without art the
    # page's picture stands in for the whole figure, so a page is the figure's size.
    ("skarrow/sk", (128, 192), HERO_ANIMATIONS, ["default", "sk1", "sk2", "sk3"]),
    ("pelvor/pv", (128, 192), HERO_ANIMATIONS, ["default", "pv1", "pv2", "pv3"]),
    # shieldCrash ends within the 0.5 s after which the crashed shield is removed.
    ("shield/skeleton", (160, 160), [("shieldNormal", 15 / 30), ("shieldCrash", 15 / 30)], ["default"]),
    ("wuya/wuya", (96, 64), [("fly", 12 / 30)], ["default"]),
    ("qingwa/skeleton", (96, 96), [("idle", 30 / 30), ("jump", 12 / 30), ("fall", 12 / 30)], ["default"]),
]
for side in ("skdj", "pvdj"):
    for category in (1, 2, 3):
        name = "%s%d" % (side, category)
        SKELETONS.append(("portrait/%s/%s" % (name, name), (512, 512), [("IDLE", 48 / 30)], ["default"]))


def animation_json(entry):
    name, duration = entry[0], round(entry[1], 4)
    anim = {"name": name, "duration": duration}
    if len(entry) > 2:
        anim["events"] = [{"name": ev, "time": round(t, 4)} for ev, t in entry[2]]
    return anim


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    for name, (width, height), animations, skins in SKELETONS:
        base = os.path.basename(name)
        doc = {
            "name": base,
            "skins": skins,
            "animations": [animation_json(a) for a in animations],
        }
        write(os.path.join(ROOT, name + ".json"), json.dumps(doc, indent=2) + "\n")
        atlas = "\n%s.png\nsize: %d,%d\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n" % (
            base, width, height)
        write(os.path.join(ROOT, name + ".atlas"), atlas)


if __name__ == "__main__":
    main()
