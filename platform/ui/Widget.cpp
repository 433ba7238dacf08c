/*
 * Turns the four touch phases into a pressed look and callbacks. onTouchBegan decides whether a
 * touch is taken; the later phases test the point again where it matters and hand over to the
 * event methods, which call the callbacks. The look is updated before those run, so a callback
 * sees the new pressed state. Pressed and bright changes both go through updateLook, which picks
 * one hook.
 */
#include "platform/ui/Widget.h"

#include "platform/input/Touch.h"
#include "platform/input/TouchListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"

namespace pf {

Widget::Widget() = default;

Widget::~Widget()
{
    if (m_touchListener) {
        // The engine may already be gone when a widget dies; the reference taken in init is given
        // back either way.
        if (Engine* engine = Engine::peekInstance()) {
            engine->getEventDispatcher()->removeListener(m_touchListener);
        }
        m_touchListener->release();
    }
}

bool Widget::init()
{
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    m_touchListener = TouchListener::createForwarding(this, &Widget::onTouchBegan, &Widget::onTouchMoved,
                                                      &Widget::onTouchEnded, &Widget::onTouchCancelled);
    m_touchListener->retain();
    m_touchListener->setSwallowTouches(true);
    return true;
}

void Widget::registerTouchListener()
{
    // The check lets setTouchEnabled and onEnter both call this without registering the listener
    // twice.
    if (m_touchListener && !m_touchListener->isRegistered()) {
        Engine::getInstance()->getEventDispatcher()->addNodeListener(m_touchListener, this);
    }
}

void Widget::onEnter()
{
    Node::onEnter();
    // A cleanup (removal with cleanup) drops the node's listeners; a widget added
    // again must still take touches.
    if (m_touchEnabled) registerTouchListener();
}

void Widget::pause()
{
    Node::pause();
    setHighlighted(false);
}

void Widget::setTouchEnabled(bool enabled)
{
    // Before init there is no listener, so the call leaves m_touchEnabled as it was.
    if (enabled == m_touchEnabled || !m_touchListener) return;
    m_touchEnabled = enabled;
    if (enabled) {
        registerTouchListener();
    } else {
        Engine::getInstance()->getEventDispatcher()->removeListener(m_touchListener);
        setHighlighted(false);
    }
}

void Widget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // The listener stays registered: a touch already claimed goes on, but its release then counts
    // as outside and ends in CANCELED.
    if (!enabled) setHighlighted(false);
}

void Widget::setBright(bool bright)
{
    if (bright == m_bright) return;
    m_bright = bright;
    updateLook();
}

void Widget::setSwallowTouches(bool swallow)
{
    if (m_touchListener) m_touchListener->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const
{
    return m_touchListener && m_touchListener->isSwallowTouches();
}

void Widget::setHighlighted(bool highlighted)
{
    // onTouchMoved calls this for every move; returning early keeps the look hooks to real
    // changes.
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    updateLook();
}

void Widget::updateLook()
{
    // Not bright wins over pressed. m_highlighted is still kept, so turning bright again during a
    // press shows the pressed look.
    if (!m_bright) {
        onPressStateChangedToDisabled();
    } else if (m_highlighted) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

bool Widget::isVisibleInTree() const
{
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    const AffineTransform toWorld = getNodeToWorldTransform();
    // A scale of zero has no inverse, so such a widget can't be hit. Otherwise the point is
    // brought into local units: at scale 2, a point 150 to the right of the origin becomes 75,
    // inside a width of 100.
    if (!toWorld.isInvertible()) return false;
    const Size& size = getContentSize();
    const Vec2 local = toWorld.invert().apply(worldPoint);
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool Widget::onTouchBegan(Touch* touch, Event* /*event*/)
{
    m_touchBeganPosition = touch->getLocation();
    if (!m_touchEnabled || !m_enabled || !isVisibleInTree() || !hitTest(m_touchBeganPosition)) return false;
    setHighlighted(true);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* /*event*/)
{
    m_touchMovePosition = touch->getLocation();
    // Sliding off the widget drops the pressed look and sliding back restores it; the touch stays
    // claimed throughout.
    setHighlighted(m_enabled && hitTest(m_touchMovePosition));
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/)
{
    m_touchEndPosition = touch->getLocation();
    const bool inside = m_enabled && hitTest(m_touchEndPosition);
    setHighlighted(false);
    if (inside) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(Touch* touch, Event* /*event*/)
{
    m_touchEndPosition = touch->getLocation();
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::pushDownEvent()
{
    if (m_touchCallback) {
        const TouchCallback call = m_touchCallback; // the callback may replace itself
        call(this, TouchEventType::BEGAN);
    }
}

void Widget::moveEvent()
{
    if (m_touchCallback) {
        const TouchCallback call = m_touchCallback;
        call(this, TouchEventType::MOVED);
    }
}

void Widget::releaseUpEvent()
{
    if (m_touchCallback) {
        const TouchCallback call = m_touchCallback;
        call(this, TouchEventType::ENDED);
    }
    // Looked up only after the touch callback returns, so a click callback set or cleared during
    // ENDED already counts for this release.
    if (m_clickCallback) {
        const ClickCallback call = m_clickCallback;
        call(this);
    }
}

void Widget::cancelUpEvent()
{
    if (m_touchCallback) {
        const TouchCallback call = m_touchCallback;
        call(this, TouchEventType::CANCELED);
    }
}

} // namespace pf
