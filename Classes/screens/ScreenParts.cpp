/*
 * Stateless helpers that create, size and animate nodes for several screens. The builders return
 * null when an image can't be loaded, and the two endless animations ignore a null node, so a
 * builder's result can be passed straight on to them.
 */
#include "screens/ScreenParts.h"

#include "platform/ui/Button.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"

#include <algorithm>

pf::Sprite* ScreenParts::addSprite(pf::Node* parent, const std::string& image, const pf::Vec2& position, int z)
{
    if (parent == nullptr)
        return nullptr;
    pf::Sprite* sprite = pf::Sprite::create(image);
    if (sprite == nullptr)
        return nullptr;
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

pf::Button* ScreenParts::makeBackdrop(const pf::Size& size, const pf::Vec2& centre, int opacity)
{
    pf::Button* backdrop = pf::Button::create("Images/ui/black.png");
    if (backdrop == nullptr)
        return nullptr;
    const pf::Size image = backdrop->getContentSize();
    // An image without a size keeps its own scale, which avoids a division by zero. The axes
    // stretch apart: 1280x720 over a 64x64 image gives 20 and 11.25.
    if (image.width > 0.0f && image.height > 0.0f)
        backdrop->setScale(size.width / image.width, size.height / image.height);
    backdrop->setZoomScale(0.2f);
    // The cast keeps only the low 8 bits, so opacity must be within 0 to 255; 256 would turn into
    // 0.
    backdrop->setOpacity(static_cast<uint8_t>(opacity));
    backdrop->setPosition(centre);
    return backdrop;
}

pf::Sprite* ScreenParts::createCoverSprite(const std::string& image, float w, float h)
{
    pf::Sprite* sprite = pf::Sprite::create(image);
    if (sprite == nullptr)
        return nullptr;
    const pf::Size size = sprite->getContentSize();
    // The larger ratio leaves no gap, and the other axis overflows: a 1000x720 image on 1280x720
    // gets 1.28 and is 921.6 high.
    if (size.width > 0.0f && size.height > 0.0f)
        sprite->setScale(std::max(w / size.width, h / size.height));
    sprite->setPosition(w * 0.5f, h * 0.5f);
    return sprite;
}

void ScreenParts::pulseForever(pf::Node* node, float factor, float seconds)
{
    if (node == nullptr)
        return;
    // The scaling is relative to the node's scale when the action starts, and the reverse leg
    // returns to it.
    pf::EaseSineInOut* grow = pf::EaseSineInOut::create(pf::ScaleBy::create(seconds, factor));
    node->runAction(pf::RepeatForever::create(pf::Sequence::create(grow, grow->reverse(), nullptr)));
}

void ScreenParts::bobForever(pf::Node* node, const pf::Vec2& delta, float seconds)
{
    if (node == nullptr)
        return;
    pf::EaseSineInOut* move = pf::EaseSineInOut::create(pf::MoveBy::create(seconds, delta));
    node->runAction(pf::RepeatForever::create(pf::Sequence::create(move, move->reverse(), nullptr)));
}

float ScreenParts::scrollbarY(float offset, float minOffset, float maxOffset, float top, float travel, float bottom)
{
    // With offsets from -1000 to 0, top 398, travel 366 and bottom 32, offset -1000 gives 398,
    // -500 gives 215 and 0 gives 32. An overscroll to -1100 would give 434.6 and is held at 398.
    // The minimum range of 1 keeps a list that can't scroll from dividing by zero.
    const float range = std::max(maxOffset - minOffset, 1.0f);
    return std::min(std::max(top - (offset / range + 1.0f) * travel, bottom), top);
}
