// Small builders the meta screens share: a sprite added only when its image is
// known, the touch-swallowing modal backdrop, a picture that covers the screen,
// the endless pulse and bob of elements that invite a touch, the scene that
// hosts a screen and the cells of name lists.
#pragma once

#include "SceneWrapper.h"
#include "platform/base/Types.h"
#include "platform/ui/TableView.h"

#include <string>
#include <vector>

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
    // The y of a list's scroll bar: `top` less `travel` times (offset / range + 1),
    // range being maxOffset - minOffset but at least 1, kept within [bottom, top].
    static float scrollbarY(float offset, float minOffset, float maxOffset, float top, float travel, float bottom);
    // A new scene wrapper holding a new `Layer` when both are made; the
    // wrapper alone (or null) otherwise.
    template <class Layer>
    static SceneWrapper* wrapLayer()
    {
        SceneWrapper* scene = SceneWrapper::create();
        Layer* layer = Layer::create();
        if (scene != nullptr && layer != nullptr)
            scene->addChild(layer);
        return scene;
    }
    // The `Cell` for row `idx` of `table`, dequeued or made anew, given
    // names[idx] when `idx` is in range.
    template <class Cell>
    static pf::TableViewCell* nameCell(pf::TableView* table, ssize_t idx, const std::vector<std::string>& names)
    {
        auto* cell = dynamic_cast<Cell*>(table->dequeueCell());
        if (cell == nullptr)
            cell = Cell::create();
        if (cell != nullptr && idx >= 0 && idx < static_cast<ssize_t>(names.size()))
            cell->setData(names[idx]);
        return cell;
    }
};
