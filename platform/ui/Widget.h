// Base of the touchable widgets (Button, CheckBox): one touch at a time through a
// scene-graph touch listener, a hit test in world coordinates, enabled (takes
// touches) and bright (look) kept apart, and touch and click callbacks.
//
// A touch is claimed when the widget is touch-enabled, enabled, visible with all its
// ancestors and hitTest() accepts the point; opacity plays no part. A claimed touch
// is swallowed by default, whether or not a callback is set. Release inside gives
// ENDED and then the click; release outside (or a cancel) gives CANCELED. The widget
// stays alive while its own callbacks run, even when they remove it.
#pragma once

#include "platform/scene/Node.h"

#include <functional>

namespace pf {

class Event;
class Touch;
class TouchListener;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Where state images come from: image files, or frames of the SpriteFrameCache.
    enum class TextureResType { LOCAL, PLIST };

    using TouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ClickCallback = std::function<void(Ref*)>;

    PF_CREATE(Widget)
    bool init() override;
    ~Widget() override;

    // Off by default on a bare Widget; Button and CheckBox turn it on.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Whether the widget takes touches (its look stays; see setBright).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // false shows the disabled look (where the widget has one).
    virtual void setBright(bool bright);
    bool isBright() const { return m_bright; }
    // Pressed: a claimed touch is over the widget.
    bool isHighlighted() const { return m_highlighted; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    // One callback each; a new one replaces the old, a null one clears it.
    void addTouchEventListener(const TouchCallback& callback) { m_touchCallback = callback; }
    void addClickEventListener(const ClickCallback& callback) { m_clickCallback = callback; }

    // Whether the world point lies on the widget: inside its content rectangle from
    // (0, 0), in its own coordinates (so mirroring, scale and rotation count).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    const Vec2& getTouchBeganPosition() const { return m_touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return m_touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return m_touchEndPosition; }

    void onEnter() override;
    // Off stage or paused, a widget hears no more of its touch: it lets go of it
    // (the pressed look goes) without telling the callbacks.
    void pause() override;

protected:
    Widget();

    // The touch listener's slots; overridable. Each runs with the widget retained.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // What a phase means once the widget has decided; they call the callbacks.
    virtual void pushDownEvent();  // BEGAN
    virtual void moveEvent();      // MOVED
    virtual void releaseUpEvent(); // ENDED, then the click
    virtual void cancelUpEvent();  // CANCELED

    // Look hooks, called when bright or pressed state changes.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // Calls the hook that matches the current bright and pressed state.
    void updateLook();
    void setHighlighted(bool highlighted);

private:
    void registerTouchListener();

    TouchListener* m_touchListener = nullptr; // retained for the widget's life
    TouchCallback m_touchCallback;
    ClickCallback m_clickCallback;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    Vec2 m_touchBeganPosition;
    Vec2 m_touchMovePosition;
    Vec2 m_touchEndPosition;
};

} // namespace pf
