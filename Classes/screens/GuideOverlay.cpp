/*
 * Moves one control of a screen into a modal overlay and later puts it back. open builds the
 * overlay on first use, remembers the target's parent, position and z-order, and reparents it
 * above backdrop and hand; close reverses this from the saved values. The saved fields are
 * meaningful only while m_target is set, and both nodes are retained for exactly that time.
 */
#include "screens/GuideOverlay.h"

#include "SceneLayerBase.h"
#include "data/GlobalData.h"
#include "platform/ui/Button.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "screens/ScreenParts.h"

// For a target at (300, 200) the hand starts at (120, 200) and swings to (60, 200) and back.
const GuideOverlay::tagHAND_PLACE GuideOverlay::kHomeStage = {-90.0f, pf::Vec2(-180.0f, 0.0f), pf::Vec2(-60.0f, 0.0f),
                                                              false};
const GuideOverlay::tagHAND_PLACE GuideOverlay::kRankButton = {-90.0f, pf::Vec2(-110.0f, 0.0f),
                                                               pf::Vec2(-60.0f, 0.0f), true};
const GuideOverlay::tagHAND_PLACE GuideOverlay::kCarouselArrow = {180.0f, pf::Vec2(0.0f, -160.0f),
                                                                  pf::Vec2(0.0f, 60.0f), true};
const GuideOverlay::tagHAND_PLACE GuideOverlay::kLevelUpButton = {180.0f, pf::Vec2(0.0f, -120.0f),
                                                                  pf::Vec2(0.0f, 60.0f), true};

GuideOverlay::~GuideOverlay()
{
    // Destruction only drops the references; unlike close it does not move the target home.
    if (m_target != nullptr)
        m_target->release();
    if (m_targetParent != nullptr)
        m_targetParent->release();
}

pf::Vec2 GuideOverlay::pointInContent(const pf::Node* node, const pf::Node* top)
{
    pf::Vec2 point;
    // Adds positions only, so scale or rotation of an ancestor is not counted. A node at (30, 10)
    // in a parent at (200, 100) directly below top gives (230, 110).
    for (const pf::Node* n = node; n != nullptr && n != top; n = n->getParent())
        point = point + n->getPosition();
    return point;
}

bool GuideOverlay::open(pf::Node* target, const tagHAND_PLACE* place, const Emphasis& emphasis,
                        const pf::Vec2* fixedPoint)
{
    bool created = false;
    if (m_overlay == nullptr) {
        m_overlay = pf::Sprite::create();
        m_screen->getPanelRoot()->addChild(m_overlay);
        const pf::Size screen(GlobalData::sScreenWidth, GlobalData::sScreenHeight);
        if (pf::Button* backdrop =
                ScreenParts::makeBackdrop(screen, pf::Vec2(screen.width * 0.5f, screen.height * 0.5f), 216))
            m_overlay->addChild(backdrop);
        m_hand = ScreenParts::addSprite(m_overlay, "Images/ui/btnGuide.png", pf::Vec2(0.0f, 0.0f));
        created = true;
    }
    // A lifted target has the overlay as its parent; saving its place again would overwrite its
    // real home. Without a parent there is no place to return to.
    if (target == nullptr || target->getParent() == m_overlay || target->getParent() == nullptr)
        return created;
    // A new target while one is lifted: the old one goes home first.
    if (m_target != nullptr) {
        // With m_overlay hidden, close only returns the old target and leaves backdrop and hand
        // standing for the new one.
        pf::Node* overlay = m_overlay;
        m_overlay = nullptr;
        close();
        m_overlay = overlay;
    }
    m_target = target;
    m_targetParent = target->getParent();
    // The references keep the target alive while it has no parent, and keep the parent available
    // for close.
    m_target->retain();
    m_targetParent->retain();
    m_targetPosition = target->getPosition();
    m_nTargetZOrder = target->getLocalZOrder();

    // Must be worked out before the target is detached, because it walks up the parent chain.
    const pf::Vec2 point = fixedPoint != nullptr ? *fixedPoint : pointInContent(target, m_screen->getContentNode());
    if (place != nullptr && m_hand != nullptr) {
        if (place->stopsHand)
            m_hand->stopAllActions();
        m_hand->setRotation(place->rotation);
        m_hand->setPosition(point + place->offset);
        pf::EaseSineInOut* swing = pf::EaseSineInOut::create(pf::MoveBy::create(0.5f, place->swing));
        // Each swing is followed by its reverse, so the hand does not drift however long it
        // repeats.
        m_hand->runAction(pf::RepeatForever::create(pf::Sequence::create(swing, swing->reverse(), nullptr)));
    }
    target->removeFromParentAndCleanup(false);
    target->setPosition(point);
    // Runs after the position is set, so it may adjust that too.
    if (emphasis)
        emphasis(target);
    // Added last, so it draws above the backdrop and the hand.
    m_overlay->addChild(target);
    return created;
}

void GuideOverlay::close()
{
    if (m_target != nullptr && m_targetParent != nullptr) {
        m_target->removeFromParentAndCleanup(false);
        m_target->setPosition(m_targetPosition);
        // Parent, z-order and position are restored here; other changes made by the emphasis are
        // not undone.
        m_targetParent->addChild(m_target, m_nTargetZOrder);
    }
    if (m_target != nullptr)
        m_target->release();
    if (m_targetParent != nullptr)
        m_targetParent->release();
    m_target = nullptr;
    m_targetParent = nullptr;
    if (m_overlay != nullptr) {
        // The hand is a child of the overlay and goes with it, so both pointers are cleared
        // together.
        m_overlay->removeFromParentAndCleanup(true);
        m_overlay = nullptr;
        m_hand = nullptr;
    }
}
