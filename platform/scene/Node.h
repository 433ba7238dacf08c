// The scene-graph node: a tree of retained children with a transform, a look
// (visibility, opacity, colour), lifecycle hooks, schedules and actions.
// Subclasses (Sprite, Layer, widgets…) override the virtual setters and hooks
// and must call the base version of every hook they override.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Types.h"
#include "platform/scene/Scheduler.h"

namespace pf {

class Action;
class RenderBackend;
class Scene;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    PF_CREATE(Node)
    virtual bool init();
    ~Node() override;

    // --- tree ---------------------------------------------------------------
    // The parent takes a reference. A null child, a child that already has a
    // parent, the node itself or one of its ancestors is refused (logged).
    // Children are kept sorted by z, equal z in insertion order. Adding to a
    // running parent runs the child's onEnter at once, and its
    // onEnterTransitionDidFinish too unless the parent is still between its own
    // onEnter and onEnterTransitionDidFinish (then that walk delivers it). Not
    // allowed on a node whose children are being drawn (refused).
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);

    // Removal from a running parent runs the child's onExitTransitionDidStart and
    // onExit at once. cleanup true also stops its actions, schedules and
    // listeners (recursively); false keeps them, so the node can be added
    // elsewhere and go on. The parent's reference is then dropped.
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Draw order: by z, equal z in insertion (or reorder) order.
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // Moves the child behind its new z peers.
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return m_localZOrder; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    // --- identity -----------------------------------------------------------
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    // Not owned.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // --- geometry -----------------------------------------------------------
    // The one virtual position setter: every other position setter routes here.
    // Overriders should add `using Node::setPosition;` to keep the float form.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y);
    void setPositionX(float x);
    void setPositionY(float y);
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    // (0,0) bottom-left .. (1,1) top-right of the content.
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // true: the local origin sits at the position (scale and rotation still pivot
    // on the anchor).
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    // Negative scales mirror.
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale; meaningful when both are equal.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise positive.
    void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    // The content rectangle in the parent's space (axis-aligned hull).
    virtual Rect getBoundingBox() const;
    // Kept until a geometry setter changes it.
    const AffineTransform& getNodeToParentTransform() const
    {
        return m_transformDirty ? refreshNodeToParentTransform() : m_transform;
    }
    AffineTransform getParentToNodeTransform() const;
    // Kept until a geometry setter of this node or an ancestor, or a change of
    // parent anywhere above, changes it. Valid until the next such change.
    const AffineTransform& getNodeToWorldTransform() const
    {
        return m_worldDirty ? refreshNodeToWorldTransform() : m_worldTransform;
    }
    AffineTransform getWorldToNodeTransform() const;
    // A node scaled to zero (itself or an ancestor) has no node space: the point
    // is then (NaN, NaN), inside no rectangle, so hit tests on it miss.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // --- look ---------------------------------------------------------------
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    // Own opacity times the displayed opacity of a cascading parent, / 255.
    uint8_t getDisplayedOpacity() const;
    // Whether this node's displayed opacity reaches its children (default true).
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    // Whether this node's displayed colour reaches its children (default false).
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // --- lifecycle ----------------------------------------------------------
    // Recursive over the children (a snapshot: children added by a hook get their
    // own hooks from addChild, children removed by a hook are skipped).
    // onEnter resumes this node's actions, schedules and listeners; onExit
    // pauses them. cleanup stops them for good.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    // Takes this node off the stage as a removal does: onExitTransitionDidStart
    // and onExit unless already run since the last onEnter, then cleanup when
    // asked (once). For the owners of nodes that have no parent (scenes, the
    // notification node, stencils).
    void exitStage(bool cleanup);

    // --- schedules (paused while the node is not running) -------------------
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // The node is kept alive while its callback runs, so the callback may remove
    // and release it.
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    // Fires repeat + 1 times (kRepeatForever: until unscheduled).
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    // Keyed callbacks and the update.
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // --- actions ------------------------------------------------------------
    // Starts the action on this node; returns it (null refused).
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // This node's actions, schedules and scene-graph listeners (not children's).
    // onExit pauses too. An override calls the base version.
    virtual void pause();
    virtual void resume();

    // --- drawing ------------------------------------------------------------
    // Draws this subtree when visible: children with z < 0, then draw(), then the
    // rest. The tree of a node being drawn must not change (addChild/removeChild
    // on it are refused meanwhile). parentOpacity and parentColor are what reaches
    // this node from above (the parent's displayed look when it cascades, else
    // opaque white); each node's look and transform are worked out once per visit.
    virtual void visit(RenderBackend& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                       const Color3B& parentColor);
    // Draws this node alone; the displayed look of the visit is getVisitOpacity()
    // and getVisitColor().
    virtual void draw(RenderBackend& renderer, const AffineTransform& nodeToWorld);
    // The opacity and colour a visit of this node hands its children.
    uint8_t getOpacityForChildren() const { return m_cascadeOpacity ? getDisplayedOpacity() : 255; }
    Color3B getColorForChildren() const { return m_cascadeColor ? getDisplayedColor() : Color3B::WHITE; }

protected:
    Node();
    bool isTreeLocked() const { return m_visiting > 0; }
    // The displayed look as cascaded by the visit under way; valid inside draw().
    uint8_t getVisitOpacity() const { return m_visitOpacity; }
    const Color3B& getVisitColor() const { return m_visitColor; }

private:
    void detachChild(Node* child, bool cleanup);
    AffineTransform computeNodeToParentTransform() const;
    const AffineTransform& refreshNodeToParentTransform() const;
    const AffineTransform& refreshNodeToWorldTransform() const;
    // Every geometry setter ends here.
    void transformChanged();
    // Marks the kept world transform of this subtree stale.
    void invalidateWorldTransform();
    // Lifecycle calls of the walks: each hook at most once per enter, exit-start
    // before exit before cleanup.
    static void enterChild(Node* child);
    static void finishEnterOf(Node* child);
    static void startExitOf(Node* child);
    static void exitChild(Node* child);
    static void cleanupChild(Node* child);
    // Calls `visit` on each child still attached, over a retained snapshot (so
    // hooks may edit the tree); with whileRunning, stops once this node is off stage.
    template <typename Visit>
    void walkChildren(bool whileRunning, Visit visit);
    void sortChild(Node* child);
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(const std::vector<Node*>& nodes);

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZOrder = 0;
    int m_tag = INVALID_TAG;
    std::string m_name;
    void* m_userData = nullptr;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_ignoreAnchorPointForPosition = false;
    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;
    // Node to world. Stale implies every descendant's is stale too.
    mutable AffineTransform m_worldTransform;
    mutable bool m_worldDirty = true;

    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::WHITE;
    bool m_cascadeOpacity = true;
    bool m_cascadeColor = false;
    uint8_t m_visitOpacity = 255;
    Color3B m_visitColor = Color3B::WHITE;

    bool m_running = false;
    // Between onEnterTransitionDidFinish and onExit.
    bool m_transitionFinished = false;
    // Hooks delivered since the last onEnter.
    bool m_exitStarted = false;
    bool m_exited = false;
    // onEnter was called by a walk that set the running state first.
    bool m_enterMarked = false;
    // Between cleanup and the next onEnter or addChild.
    bool m_cleanedUp = false;
    int m_visiting = 0;
};

} // namespace pf
