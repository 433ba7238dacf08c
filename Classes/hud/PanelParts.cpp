/*
 * Places sprites, starts two endless scale animations and swaps the whole scene stack for another
 * screen, for whichever panel asks. No state is kept between calls, so the functions can be used
 * in any order. The animations belong to the node they run on and end when that node's actions are
 * stopped.
 */
#include "hud/PanelParts.h"

#include "SceneWrapper.h"
#include "foundation/Utils.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Engine.h"
#include "screens/EntryScene.h"
#include "screens/UpgradePanel.h"

namespace {
const char* const kClickSound = "Audio/click.ogg";
} // namespace

pf::Sprite* PanelParts::addSprite(pf::Node* parent, const char* image, float x, float y, bool mirrored,
                                  const pf::Vec2& anchor)
{
    pf::Sprite* sprite = pf::Sprite::create(image);
    if (sprite == nullptr)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x, y);
    // The flip is around the anchor, so with an off-centre anchor the picture extends to the other
    // side of x.
    if (mirrored)
        sprite->setScaleX(-1.0f);
    parent->addChild(sprite);
    return sprite;
}

void PanelParts::swellForever(pf::Node* node)
{
    // ScaleBy multiplies the current scale and its reverse divides it again, so each round ends at
    // the node's own scale. One round lasts 2 x 0.4 + 1.4 = 2.2 s.
    pf::ScaleBy* grow = pf::ScaleBy::create(0.2f, 1.1f);
    node->runAction(pf::RepeatForever::create(pf::Sequence::create(
        pf::Repeat::create(pf::Sequence::create(pf::EaseSineOut::create(grow), pf::EaseSineIn::create(grow->reverse())), 2),
        pf::Delay::create(1.4f))));
}

void PanelParts::pulseTitle(pf::Node* title)
{
    if (title == nullptr)
        return;
    // Without this, a second call would leave two endless actions driving the same scale.
    title->stopAllActions();
    pf::ScaleBy* grow = pf::ScaleBy::create(0.8f, 1.15f);
    title->runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::EaseSineInOut::create(grow), pf::EaseSineInOut::create(grow->reverse()))));
}

void PanelParts::leaveForUpgrade()
{
    playSoundEffect(kClickSound, false);
    // If no scene can be made, the current screen stays, though the click has already sounded.
    if (SceneWrapper* scene = UpgradePanel::createScene())
        pf::Engine::getInstance()->replaceStack(scene);
}

void PanelParts::leaveForEntry()
{
    playSoundEffect(kClickSound, false);
    if (SceneWrapper* scene = EntryScene::createScene())
        pf::Engine::getInstance()->replaceStack(scene);
}
