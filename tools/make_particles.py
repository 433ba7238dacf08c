#!/usr/bin/env python3
"""Writes the particle files under Resources/Particles.

"BombRing.plist": the burst of a hero's form change, a one-shot ring. Rule: every
particle leaves the centre at the same speed in a random direction (so the living
ones form a ring), the emitter runs for 0.2 s and each particle lives 0.25 s, so the
whole burst is over within 0.45 s (at most 0.5 s); it shrinks and fades as it
spreads. The hero swaps the texture for its own star picture; the file names the
same picture so that the burst also shows on its own.

"scalewing.plist": the endless drift behind the failure panel's title. Rule: a
steady stream rises from a strip along the bottom edge (the emitter stands at
y 0, the strip is the screen wide), slowly, swaying, turning and fading out
before it reaches the top; the panel swaps the texture for its blue skull.

The files in Resources/ are what the game reads; this script is how they were made.
Run it from anywhere: python3 tools/make_particles.py
"""

import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Particles")

BOMB_RING = [
    ("maxParticles", "integer", 24),
    ("duration", "real", 0.2),
    ("emitterType", "integer", 0),
    ("angle", "real", 0),
    ("angleVariance", "real", 180),
    ("speed", "real", 480),
    ("speedVariance", "real", 0),
    ("gravityx", "real", 0),
    ("gravityy", "real", 0),
    ("radialAcceleration", "real", -600),
    ("radialAccelVariance", "real", 0),
    ("tangentialAcceleration", "real", 0),
    ("tangentialAccelVariance", "real", 0),
    ("particleLifespan", "real", 0.25),
    ("particleLifespanVariance", "real", 0),
    ("startParticleSize", "real", 40),
    ("startParticleSizeVariance", "real", 8),
    ("finishParticleSize", "real", 8),
    ("finishParticleSizeVariance", "real", 0),
    ("startColorRed", "real", 1),
    ("startColorGreen", "real", 0.9),
    ("startColorBlue", "real", 0.5),
    ("startColorAlpha", "real", 1),
    ("finishColorRed", "real", 1),
    ("finishColorGreen", "real", 0.6),
    ("finishColorBlue", "real", 0.2),
    ("finishColorAlpha", "real", 0),
    ("rotationStart", "real", 0),
    ("rotationEnd", "real", 180),
    ("sourcePositionVariancex", "real", 0),
    ("sourcePositionVariancey", "real", 0),
    ("positionType", "integer", 1),
    ("blendFuncSource", "integer", 770),
    ("blendFuncDestination", "integer", 1),
    ("textureFileName", "string", "Images/ui/stage/unlock/stars.png"),
]


SCALE_WING = [
    ("maxParticles", "integer", 40),
    ("duration", "real", -1),
    ("emitterType", "integer", 0),
    ("angle", "real", 90),
    ("angleVariance", "real", 15),
    ("speed", "real", 90),
    ("speedVariance", "real", 30),
    ("gravityx", "real", 0),
    ("gravityy", "real", 0),
    ("radialAcceleration", "real", 0),
    ("radialAccelVariance", "real", 0),
    ("tangentialAcceleration", "real", 0),
    ("tangentialAccelVariance", "real", 20),
    ("particleLifespan", "real", 5),
    ("particleLifespanVariance", "real", 1.5),
    ("startParticleSize", "real", 48),
    ("startParticleSizeVariance", "real", 16),
    ("finishParticleSize", "real", 24),
    ("finishParticleSizeVariance", "real", 8),
    ("startColorRed", "real", 1),
    ("startColorGreen", "real", 1),
    ("startColorBlue", "real", 1),
    ("startColorAlpha", "real", 0.9),
    ("finishColorRed", "real", 0.6),
    ("finishColorGreen", "real", 0.7),
    ("finishColorBlue", "real", 1),
    ("finishColorAlpha", "real", 0),
    ("rotationStart", "real", -20),
    ("rotationEnd", "real", 20),
    ("sourcePositionVariancex", "real", 640),
    ("sourcePositionVariancey", "real", 0),
    ("positionType", "integer", 1),
    ("blendFuncSource", "integer", 770),
    ("blendFuncDestination", "integer", 771),
    ("textureFileName", "string", "Images/ui/stage/blueSkull.png"),
]


def plist(entries):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
    for key, kind, value in entries:
        lines.append("    <key>%s</key><%s>%s</%s>" % (key, kind, value, kind))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def main():
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, "BombRing.plist"), "w", encoding="utf-8", newline="\n") as out:
        out.write(plist(BOMB_RING))
    with open(os.path.join(ROOT, "scalewing.plist"), "w", encoding="utf-8", newline="\n") as out:
        out.write(plist(SCALE_WING))


if __name__ == "__main__":
    main()
