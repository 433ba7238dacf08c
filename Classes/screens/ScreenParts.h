// Small builders the meta screens share: a sprite added only when its image is
// known, the touch-swallowing modal backdrop, a picture that covers the screen,
// and the endless pulse and bob of elements that invite a touch.
#pragma once

#include "platform/base/Types.h"

#include <string>

namespace pf {
class Button;
class Node;
class Sprite;
}

class ScreenParts
{
public:
    // A sprite of `image` at `position` added to `parent` at `z`; null (nothing
    // added) when the image is unknown or `parent` is null.
    static pf::Sprite* addSprite(pf::Node* parent, const std::string& image, const pf::Vec2& position, int z = 0);
    // "Images/ui/black.png" as a widget button without handler, stretched to
    // `size`, at `centre`, with `opacity`: it swallows every touch under it.
    static pf::Button* makeBackdrop(const pf::Size& size, const pf::Vec2& centre, int opacity);
    // A sprite of `image` scaled by the larger of w / width and h / height and
    // placed at (w/2, h/2); null when the image is unknown.
    static pf::Sprite* createCoverSprite(const std::string& image, float w, float h);
    // Scale by `factor` in `seconds` and back, both legs sine in-out, forever.
    static void pulseForever(pf::Node* node, float factor, float seconds);
    // Move by `delta` in `seconds` and back, both legs sine in-out, forever.
    static void bobForever(pf::Node* node, const pf::Vec2& delta, float seconds);
};
