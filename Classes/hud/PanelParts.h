// Small builders and exits the run panels share.
#pragma once

#include "platform/base/Types.h"

namespace pf {
class Node;
class Sprite;
}

class PanelParts
{
public:
    // A sprite of `image` with `anchor` at (x, y), mirrored when asked, added to
    // `parent`; null (nothing added) when the image is unknown.
    static pf::Sprite* addSprite(pf::Node* parent, const char* image, float x, float y, bool mirrored,
                                 const pf::Vec2& anchor = pf::Vec2(0.5f, 0.5f));
    // Two quick swells of `node` by 1.1 (0.2 s out sine, 0.2 s back sine), then
    // 1.4 s of rest, forever.
    static void swellForever(pf::Node* node);
    // Stops what `title` runs, then scales it by 1.15 and back (0.8 s each leg,
    // sine in-out) forever; nothing for null.
    static void pulseTitle(pf::Node* title);
    // The click sound, then the upgrade screen (the entry screen) in place of
    // the whole scene stack when it can be made: a run covered by a pushed
    // bonus run goes with it.
    static void leaveForUpgrade();
    static void leaveForEntry();
};
