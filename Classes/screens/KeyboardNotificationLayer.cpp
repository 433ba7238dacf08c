/*
 * Turns taps into keyboard focus and shifts the layer when the keyboard covers the chosen field. A
 * touch is remembered at its start and judged at its end; a tap is tested against each tracked
 * node, and the hit becomes the selected node. keyboardWillShow relies on that selection, which is
 * therefore set before the field asks for the keyboard.
 */
#include "screens/KeyboardNotificationLayer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/ui/TextField.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchListener.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Largest movement per axis that is still a tap: (5, 5) passes, (6, 0) does not.
constexpr int kTapSlop = 5;

} // namespace

KeyboardNotificationLayer::~KeyboardNotificationLayer()
{
    if (m_touchListener == nullptr)
        return;
    // The listener's callbacks capture this, so it must leave the dispatcher before the layer is
    // gone. Without an engine only the reference is left to drop.
    if (pf::Engine* engine = pf::Engine::peekInstance())
        engine->getEventDispatcher()->removeListener(m_touchListener);
    m_touchListener->release();
}

bool KeyboardNotificationLayer::init()
{
    if (!SceneLayerBase::init())
        return false;
    m_touchListener = pf::TouchListener::create();
    if (m_touchListener == nullptr)
        return false;
    m_touchListener->onTouchBegan = [this](pf::Touch* t, pf::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchEnded = [this](pf::Touch* t, pf::Event* e) { onTouchEnded(t, e); };
    m_touchListener->retain();
    pf::Engine::getInstance()->getEventDispatcher()->addNodeListener(m_touchListener, this);
    return true;
}

void KeyboardNotificationLayer::addTrackNode(pf::Node* node)
{
    // A duplicate would be clicked twice by one tap.
    if (node == nullptr || std::find(m_trackNodes.begin(), m_trackNodes.end(), node) != m_trackNodes.end())
        return;
    m_trackNodes.push_back(node);
}

void KeyboardNotificationLayer::onClickTrackNode(pf::Node* node, bool clicked)
{
    // Other kinds of node may be tracked and selected, but have no keyboard to take.
    pf::TextField* field = dynamic_cast<pf::TextField*>(node);
    if (field == nullptr)
        return;
    if (clicked) {
        pf::logDebug("KeyboardNotificationLayer: the text field takes the keyboard");
        field->attachWithIME();
    } else {
        pf::logDebug("KeyboardNotificationLayer: the text field lets the keyboard go");
        field->detachWithIME();
    }
}

pf::Rect KeyboardNotificationLayer::getRectInLayer(const pf::Node* node) const
{
    const pf::Size& size = node->getContentSize();
    const pf::Vec2 anchor(size.width * node->getAnchorPoint().x, size.height * node->getAnchorPoint().y);
    // Goes through world space, since the node may sit several levels below the layer. A 200 by 40
    // node whose anchor lands at (300, 100) gives x 200 to 400 and y 80 to 120.
    const pf::Vec2 centre = convertToNodeSpace(node->convertToWorldSpace(anchor));
    return pf::Rect(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f, size.width, size.height);
}

bool KeyboardNotificationLayer::onTouchBegan(pf::Touch* touch, pf::Event*)
{
    m_touchStart = touch->getLocation();
    // Accepting the touch is what brings the matching end event.
    return true;
}

void KeyboardNotificationLayer::onTouchEnded(pf::Touch* touch, pf::Event*)
{
    const pf::Vec2 end = touch->getLocation();
    const int dx = static_cast<int>(end.x - m_touchStart.x);
    const int dy = static_cast<int>(end.y - m_touchStart.y);
    // The differences were cut to whole numbers, so 5.9 still counts as 5. A drag leaves selection
    // and keyboard as they were.
    if (std::abs(dx) > kTapSlop || std::abs(dy) > kTapSlop) {
        m_touchStart = pf::Vec2(-1.0f, -1.0f);
        return;
    }
    const pf::Vec2 point = convertToNodeSpace(end);
    // A click may change the tracked list; walk a copy.
    const std::vector<pf::Node*> nodes = m_trackNodes;
    // Nodes that were not hit are told so too, which detaches them. A tap beside all of them keeps
    // the last selection.
    for (pf::Node* node : nodes) {
        const bool inside = getRectInLayer(node).containsPoint(point);
        if (inside)
            m_selectedNode = node;
        onClickTrackNode(node, inside);
    }
}

void KeyboardNotificationLayer::keyboardWillShow(pf::KeyboardNotificationInfo& info)
{
    pf::logDebug("KeyboardNotificationLayer: keyboard to (%.0f, %.0f, %.0f, %.0f)", info.end.origin.x,
                 info.end.origin.y, info.end.size.width, info.end.size.height);
    if (m_selectedNode == nullptr)
        return;
    const pf::Rect rect = getRectInLayer(m_selectedNode);
    if (!rect.intersectsRect(info.end))
        return;
    // Keyboard top 300 and node bottom 80 give 220, which puts the node's bottom exactly on the
    // keyboard's top; a repeated notice with the same frame then moves nothing further.
    const float d = info.end.getMaxY() - rect.getMinY();
    for (pf::Node* child : getChildren())
        child->setPositionY(child->getPositionY() + d);
}
