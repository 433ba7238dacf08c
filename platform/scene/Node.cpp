/*
 * Implements a tree of nodes in which each parent holds a reference to its children, with
 * lifecycle hooks, transforms, look, schedules and drawing. Tree edits pass through addChild() and
 * detachChild(), which call helpers such as enterChild() and exitChild(); these set flags on the
 * node so that edits nested inside hooks do not deliver a hook twice. Geometry setters mark cached
 * matrices stale, and they are recomputed on demand or in visit(). Timers, actions and listeners
 * live in the Engine's services, registered under the node, and are paused and resumed as it
 * leaves and enters the stage.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Action.h"
#include "platform/scene/ActionRunner.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/RenderBackend.h"
#include "platform/scene/Scene.h"

namespace pf {

namespace {

// These helpers ask the Engine on each call, so no pointer to a service is kept here.
Scheduler* scheduler()
{
    return Engine::getInstance()->getScheduler();
}

ActionRunner* actionRunner()
{
    return Engine::getInstance()->getActionRunner();
}

EventDispatcher* dispatcher()
{
    return Engine::getInstance()->getEventDispatcher();
}

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

} // namespace

Node::Node() = default;

Node::~Node()
{
    for (Node* child : m_children) {
        // A child that someone else retained outlives its parent, so its back pointer is cleared
        // and its world transform marked stale before the reference is dropped.
        child->m_parent = nullptr;
        child->invalidateWorldTransform();
        child->release();
    }
    m_children.clear();
    // Nothing may keep calling into a dead node.
    if (Engine* engine = Engine::peekInstance()) {
        engine->getScheduler()->unscheduleAllForTarget(this);
        engine->getActionRunner()->removeAllActionsFromTarget(this);
        engine->getEventDispatcher()->removeListenersForNode(this);
        engine->getEventDispatcher()->resumeListenersForNode(this); // forgets its pause
    }
}

bool Node::init()
{
    return true;
}

// --- tree -------------------------------------------------------------------

void Node::addChild(Node* child)
{
    // Keeps the z-order stored in the child, for example one set with setLocalZOrder() before it
    // had a parent.
    addChild(child, child ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (child) {
        child->m_tag = tag;
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child) {
        child->m_name = name;
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder)
{
    if (!child) {
        logError("Node::addChild: null child");
        return;
    }
    if (child->m_parent) {
        logError("Node::addChild: the child already has a parent; remove it from its parent first");
        return;
    }
    // Walks from this node up to the root. Finding the child on that path would mean a cycle, and
    // loops that follow m_parent upwards would not end.
    for (const Node* n = this; n; n = n->m_parent) {
        if (n == child) {
            logError("Node::addChild: a node cannot be added below itself");
            return;
        }
    }
    // visit() steps through m_children by index, so an insertion during it could shift the entry
    // being drawn and draw it twice.
    if (isTreeLocked()) {
        logError("Node::addChild: the node's children are being drawn; change the tree outside draw()");
        return;
    }
    // The parent's own reference, given back in detachChild() or in the destructor.
    child->retain();
    child->m_parent = this;
    child->invalidateWorldTransform();
    child->m_localZOrder = localZOrder;
    // Lets a child that was cleaned up on an earlier removal be cleaned up again on the next one.
    child->m_cleanedUp = false;
    sortChild(child);
    // Off stage nothing more happens now; the child is entered later by the walk in this node's
    // onEnter().
    if (m_running) {
        // The child's hooks may remove it, or take this node off its parent.
        retain();
        child->retain();
        enterChild(child);
        // During this node's own enter walk the child gets its finish hook from
        // that walk; a hook may also have removed the child again.
        if (m_transitionFinished && child->m_parent == this && m_running && child->m_running &&
            !child->m_transitionFinished) {
            finishEnterOf(child);
        }
        child->release();
        release();
    }
}

void Node::sortChild(Node* child)
{
    // Finds the first sibling with a larger z, so equal values keep the order of adding: a new 0
    // put into -1, 0, 2 lands after the old 0. The list has to be sorted already.
    auto it = std::upper_bound(m_children.begin(), m_children.end(), child->m_localZOrder,
                               [](int z, const Node* n) { return z < n->m_localZOrder; });
    m_children.insert(it, child);
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent) {
        // This may drop the last reference, so nothing may touch the node after the call.
        m_parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this) {
        return;
    }
    if (isTreeLocked()) {
        logError("Node::removeChild: the node's children are being drawn; change the tree outside draw()");
        return;
    }
    detachChild(child, cleanup);
}

// The order is exit-start, exit, cleanup, then removal from the list, so the hooks still see the
// parent. Without cleanup the child's timers, actions and listeners stay registered but paused,
// ready for a later addChild().
void Node::detachChild(Node* child, bool cleanup)
{
    // Keep both alive through the child's hooks. A hook may remove the child
    // again (or move it elsewhere): that nested removal then owns the rest of
    // the hooks, and each runs once.
    retain();
    child->retain();
    if (child->m_running && !child->m_exitStarted) {
        startExitOf(child);
    }
    if (child->m_parent == this && child->m_running && !child->m_exited) {
        exitChild(child);
    }
    if (child->m_parent == this && cleanup) {
        cleanupChild(child);
    }
    if (child->m_parent == this) {
        // Looked up only now, because an iterator taken before the hooks could have been
        // invalidated by them.
        auto it = std::find(m_children.begin(), m_children.end(), child);
        if (it != m_children.end()) {
            m_children.erase(it);
            child->m_parent = nullptr;
            child->invalidateWorldTransform();
            // Gives back the reference taken in addChild(); the temporary one above keeps the
            // child alive until the end.
            child->release();
        }
    }
    child->release();
    release();
}

// Takes a node off the stage without involving a parent, as FadeTransition does with the outgoing
// scene. A hook may drop the last other reference, hence the retain around both steps.
void Node::exitStage(bool cleanup)
{
    retain();
    if (m_running) {
        exitChild(this);
    }
    if (cleanup) {
        cleanupChild(this);
    }
    release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    if (isTreeLocked()) {
        logError("Node::removeAllChildren: the node's children are being drawn; change the tree outside draw()");
        return;
    }
    // Hooks may edit m_children, so the loop runs over a retained copy. A child that an earlier
    // hook moved away is skipped, and children added meanwhile stay.
    const std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->m_parent == this) {
            detachChild(child, cleanup);
        }
    }
    releaseAll(children);
}

// Looks at direct children, lowest z first; with duplicate tags the first match wins.
Node* Node::getChildByTag(int tag) const
{
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!child || child->m_parent != this) {
        return;
    }
    if (isTreeLocked()) {
        logError("Node::reorderChild: the node's children are being drawn; reorder outside draw()");
        return;
    }
    // The child leaves the list before its z changes, since sortChild() needs a sorted list to
    // search. The parent's reference carries over and no hooks run. Even an unchanged z moves the
    // child behind its equals, so it is drawn last among them.
    m_children.erase(std::find(m_children.begin(), m_children.end(), child));
    child->m_localZOrder = localZOrder;
    sortChild(child);
}

void Node::setLocalZOrder(int localZOrder)
{
    if (m_parent) {
        // Writing the field directly would leave the siblings unsorted.
        m_parent->reorderChild(this, localZOrder);
    } else {
        m_localZOrder = localZOrder;
    }
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->m_parent) {
        root = root->m_parent;
    }
    // Null when the topmost node is not a Scene, as in a subtree that has not been attached to
    // one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// The caller has to pass the result to releaseAll(), or the children leak.
std::vector<Node*> Node::retainedChildren() const
{
    std::vector<Node*> snapshot = m_children;
    for (Node* child : snapshot) {
        child->retain();
    }
    return snapshot;
}

void Node::releaseAll(const std::vector<Node*>& nodes)
{
    for (Node* node : nodes) {
        node->release();
    }
}

// --- geometry ---------------------------------------------------------------

void Node::setPosition(const Vec2& position)
{
    // Bodies set their node's position every frame, mostly to where it is.
    if (position == m_position) {
        return;
    }
    m_position = position;
    transformChanged();
}

void Node::setPosition(float x, float y)
{
    setPosition(Vec2(x, y));
}

void Node::setPositionX(float x)
{
    setPosition(Vec2(x, m_position.y));
}

void Node::setPositionY(float y)
{
    setPosition(Vec2(m_position.x, y));
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    m_anchorPoint = anchor;
    transformChanged();
}

Vec2 Node::getAnchorPointInPoints() const
{
    // An anchor of (0.5, 0.5) on a 200 x 100 node gives (100, 50).
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::ignoreAnchorPointForPosition(bool ignore)
{
    m_ignoreAnchorPointForPosition = ignore;
    transformChanged();
}

void Node::setContentSize(const Size& size)
{
    m_contentSize = size;
    transformChanged();
}

void Node::setScale(float scale)
{
    m_scaleX = scale;
    m_scaleY = scale;
    transformChanged();
}

void Node::setScale(float scaleX, float scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    transformChanged();
}

void Node::setScaleX(float scaleX)
{
    m_scaleX = scaleX;
    transformChanged();
}

void Node::setScaleY(float scaleY)
{
    m_scaleY = scaleY;
    transformChanged();
}

void Node::setRotation(float degrees)
{
    if (degrees == m_rotation) {
        return;
    }
    m_rotation = degrees;
    transformChanged();
}

const AffineTransform& Node::refreshNodeToParentTransform() const
{
    m_transform = computeNodeToParentTransform();
    m_transformDirty = false;
    return m_transform;
}

void Node::transformChanged()
{
    // The node's own matrix and the world matrices of its whole subtree go stale; the descendants'
    // matrices relative to their parents stay valid.
    m_transformDirty = true;
    invalidateWorldTransform();
}

void Node::invalidateWorldTransform()
{
    // A node whose cache is stale has stale descendants already: stop there.
    if (m_worldDirty) {
        return;
    }
    m_worldDirty = true;
    for (Node* child : m_children) {
        child->invalidateWorldTransform();
    }
}

AffineTransform Node::computeNodeToParentTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = m_position;
    if (m_ignoreAnchorPointForPosition) {
        // With this flag the position places the node's corner (0, 0): without scale or rotation,
        // the offset added here cancels the one subtracted below.
        origin += anchor;
    }
    float cosR = 1.0f;
    float sinR = 0.0f;
    if (m_rotation != 0.0f) {
        // At 90 degrees and scale 1 the matrix below takes (1, 0) to (0, -1).
        const float radians = m_rotation * kDegToRad;
        cosR = std::cos(radians);
        sinR = std::sin(radians);
    }
    // Clockwise rotation with y up: x' = x cos + y sin, y' = -x sin + y cos.
    AffineTransform t(cosR * m_scaleX, -sinR * m_scaleX, sinR * m_scaleY, cosR * m_scaleY, 0.0f, 0.0f);
    // The translation is chosen so that the anchor lands on origin. For a 200 x 100 node with
    // anchor (0.5, 0.5), scale 2 and position (300, 200), tx is 300 - 2 * 100 = 100 and ty is 200
    // - 2 * 50 = 100, so the node point (100, 50) maps to (300, 200).
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const
{
    // A scale of 0 leaves a matrix that has no inverse; the result is then up to
    // AffineTransform::invert().
    return getNodeToParentTransform().invert();
}

const AffineTransform& Node::refreshNodeToWorldTransform() const
{
    // Going through the parent's getter brings stale ancestors up to date first. A fresh node
    // therefore has no stale ancestor, which is what lets invalidateWorldTransform() stop early.
    m_worldTransform = m_parent ? getNodeToParentTransform().concat(m_parent->getNodeToWorldTransform())
                                : getNodeToParentTransform();
    m_worldDirty = false;
    return m_worldTransform;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Measured from the anchor instead of the corner: on a 200 x 100 node anchored at its centre,
    // the point (100, 50) becomes (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const
{
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    // The box is in the parent's space and leaves out the children: a 200 x 100 node turned by 90
    // degrees gives one of about 100 x 200.
    const AffineTransform t = getNodeToParentTransform();
    const Vec2 corners[4] = {t.apply(Vec2(0.0f, 0.0f)), t.apply(Vec2(m_contentSize.width, 0.0f)),
                             t.apply(Vec2(m_contentSize.width, m_contentSize.height)),
                             t.apply(Vec2(0.0f, m_contentSize.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// --- look -------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity)
{
    m_opacity = opacity;
}

uint8_t Node::getDisplayedOpacity() const
{
    unsigned value = m_opacity;
    // Climbs as long as each parent cascades; the first that does not ends the chain. The division
    // rounds down: 128 under a displayed 128 gives 64.
    if (m_parent && m_parent->m_cascadeOpacity) {
        value = value * m_parent->getDisplayedOpacity() / 255u;
    }
    return static_cast<uint8_t>(value);
}

void Node::setColor(const Color3B& color)
{
    m_color = color;
}

Color3B Node::getDisplayedColor() const
{
    if (!m_parent || !m_parent->m_cascadeColor) {
        return m_color;
    }
    // Each channel is scaled like the opacity, so a white parent leaves the colour as it is.
    const Color3B p = m_parent->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(m_color.r * p.r / 255u), static_cast<uint8_t>(m_color.g * p.g / 255u),
                   static_cast<uint8_t>(m_color.b * p.b / 255u));
}

// --- lifecycle --------------------------------------------------------------

// The walks mark a node before calling its hook, so that an edit made by the
// hook itself (before the base hook runs) already sees the hook as delivered.

void Node::enterChild(Node* child)
{
    child->m_running = true;
    // Tells the base onEnter() that the flags are set already, so that it does not overwrite what
    // an overriding hook changed before calling it.
    child->m_enterMarked = true;
    child->m_transitionFinished = false;
    child->m_exitStarted = false;
    child->m_exited = false;
    child->m_cleanedUp = false;
    child->onEnter();
}

void Node::finishEnterOf(Node* child)
{
    child->m_transitionFinished = true;
    child->onEnterTransitionDidFinish();
}

void Node::startExitOf(Node* child)
{
    child->m_exitStarted = true;
    child->onExitTransitionDidStart();
}

void Node::exitChild(Node* child)
{
    // A direct call of onExitTransitionDidStart(), such as FadeTransition makes, sets this flag
    // too, so the hook is not repeated here.
    if (!child->m_exitStarted) {
        startExitOf(child);
    }
    // Tested again because the exit-start hook may itself have taken the child off the stage.
    if (child->m_running && !child->m_exited) {
        child->m_exited = true;
        child->onExit();
    }
}

void Node::cleanupChild(Node* child)
{
    if (child->m_running && !child->m_exited) {
        exitChild(child);
    }
    // Makes a repeated cleanup do nothing. The flag is cleared by addChild(), entering, scheduling
    // and runAction(), each of which may leave something new to clean up.
    if (!child->m_cleanedUp) {
        child->m_cleanedUp = true;
        child->cleanup();
    }
}

void Node::onEnter()
{
    // There are two ways in. Through enterChild() the flags are set already and a hook may have
    // changed them since; on a direct call, as FadeTransition makes for the incoming scene, they
    // are set in the other branch.
    if (m_enterMarked) {
        m_enterMarked = false;
        if (!m_running) {
            return; // the node's own hook took it off the stage again
        }
    } else {
        m_running = true;
        m_transitionFinished = false;
        m_exitStarted = false;
        m_exited = false;
        m_cleanedUp = false;
    }
    // A child's hook may take this node off the stage (and drop the last other
    // reference to it): the walk then stops, and nothing is resumed.
    RefGuard self(this);
    // Children enter before this node resumes. One that an override added before calling this base
    // hook has entered through addChild() and is skipped.
    walkChildren(true, [](Node* child) {
        if (!child->m_running) {
            enterChild(child);
        }
    });
    if (m_running) {
        resume();
    }
}

void Node::onEnterTransitionDidFinish()
{
    RefGuard self(this);
    // Set before the walk: a child added by a hook during it is not in the walk's copy of the
    // list, and addChild() then sends it the finish hook itself.
    m_transitionFinished = true;
    walkChildren(true, [](Node* child) {
        if (child->m_running && !child->m_transitionFinished) {
            finishEnterOf(child);
        }
    });
}

void Node::onExitTransitionDidStart()
{
    RefGuard self(this);
    m_exitStarted = true;
    walkChildren(false, [](Node* child) {
        if (child->m_running && !child->m_exitStarted) {
            startExitOf(child);
        }
    });
}

void Node::onExit()
{
    RefGuard self(this);
    pause();
    // Cleared before the walk, so a child added by a hook from here on is not entered. For the
    // same reason the walk must not depend on this node running.
    m_running = false;
    m_exitStarted = true;
    m_exited = true;
    m_transitionFinished = false;
    // A child added during the exit-start walk gets its exit-start first.
    walkChildren(false, [](Node* child) {
        if (child->m_running && !child->m_exited) {
            exitChild(child);
        }
    });
}

void Node::cleanup()
{
    RefGuard self(this);
    // Also set here for direct calls. The children stay attached, so the subtree can be entered
    // again later.
    m_cleanedUp = true;
    stopAllActions();
    unscheduleAllCallbacks();
    // Covers this node's listeners; each child removes its own in the walk below.
    dispatcher()->removeListenersForNode(this);
    // A child still on stage (a nested removal cut its exit walk short) leaves it first.
    walkChildren(false, [](Node* child) { cleanupChild(child); });
}

template <typename Visit>
void Node::walkChildren(bool whileRunning, Visit visit)
{
    // Hooks may add, remove or reorder children while this copy is walked. A child that has left
    // is skipped and one added during the walk is not visited.
    const std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (whileRunning && !m_running) {
            // Leaves the loop and not the method, so that the references are still released.
            break;
        }
        if (child->m_parent == this) {
            visit(child);
        }
    }
    releaseAll(children);
}

// --- schedules --------------------------------------------------------------

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    m_cleanedUp = false;
    // Off stage the update is registered paused and waits for the resume() in onEnter().
    scheduler()->scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate()
{
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    if (!callback) {
        logError("Node::schedule: empty callback for key \"%s\"", key.c_str());
        return;
    }
    // The node outlives its own callback even when the callback releases it.
    auto guarded = [this, callback](float dt) {
        retain();
        callback(dt);
        // May delete the node, so nothing may follow it.
        release();
    };
    m_cleanedUp = false;
    scheduler()->schedule(guarded, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    scheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks()
{
    // Keeps the pause state: the node may be scheduled again.
    Scheduler* s = scheduler();
    // Read before the removal so that it can be put back afterwards.
    const bool paused = s->isTargetPaused(this);
    s->unscheduleAllForTarget(this);
    if (paused) {
        s->pauseTarget(this);
    }
}

bool Node::isScheduled(const std::string& key) const
{
    return scheduler()->isScheduled(key, const_cast<Node*>(this));
}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action) {
        logError("Node::runAction: null action");
        return nullptr;
    }
    // There is now something to clean up, even if cleanup() has run before.
    m_cleanedUp = false;
    actionRunner()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAction(Action* action)
{
    actionRunner()->removeAction(action);
}

void Node::stopAllActions()
{
    ActionRunner* runner = actionRunner();
    // The pause state is saved and restored around the removal, as in unscheduleAllCallbacks().
    const bool paused = runner->isTargetPaused(this);
    runner->removeAllActionsFromTarget(this);
    if (paused) {
        runner->pauseTarget(this);
    }
}

void Node::stopActionByTag(int tag)
{
    actionRunner()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return actionRunner()->getActionByTag(tag, const_cast<Node*>(this));
}

size_t Node::getNumberOfRunningActions() const
{
    return actionRunner()->getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::pause()
{
    // Pauses timers, actions and listeners together, for this node alone. On exit the children are
    // paused by their own onExit().
    scheduler()->pauseTarget(this);
    actionRunner()->pauseTarget(this);
    dispatcher()->pauseListenersForNode(this);
}

void Node::resume()
{
    scheduler()->resumeTarget(this);
    actionRunner()->resumeTarget(this);
    dispatcher()->resumeListenersForNode(this);
}

// --- drawing ----------------------------------------------------------------

void Node::visit(RenderBackend& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                 const Color3B& parentColor)
{
    // Hides the whole subtree as well; the opacity and colour kept from its last visit stay
    // unchanged.
    if (!m_visible) {
        return;
    }
    // Handed the parent's own world transform (or, at the root, the identity): the
    // kept one serves. Anything else (a render target's view) is worked out here.
    const AffineTransform* usual = m_parent ? &m_parent->m_worldTransform : &AffineTransform::IDENTITY;
    AffineTransform other;
    const AffineTransform* kept = &m_worldTransform;
    // Compares addresses, not values: a parent's visit passes on its own m_worldTransform by
    // reference when the kept one serves, so the same address means the cached chain applies.
    if (&parentToWorld != usual) {
        other = getNodeToParentTransform().concat(parentToWorld);
        kept = &other;
    } else if (m_worldDirty) {
        refreshNodeToWorldTransform();
    }
    const AffineTransform& toWorld = *kept;
    // Most of a tree is reached by full opacity and white.
    m_visitOpacity = parentOpacity == 255 ? m_opacity
                                          : static_cast<uint8_t>(unsigned(m_opacity) * parentOpacity / 255u);
    // The shortcuts change no result, since x * 255 / 255 is x. Otherwise a channel of 200 under a
    // parent's 128 becomes 100.
    m_visitColor = parentColor == Color3B::WHITE
        ? m_color
        : Color3B(static_cast<uint8_t>(m_color.r * parentColor.r / 255u),
                  static_cast<uint8_t>(m_color.g * parentColor.g / 255u),
                  static_cast<uint8_t>(m_color.b * parentColor.b / 255u));
    // A node that does not cascade hands on 255 and white, so its children show their own values,
    // in line with getDisplayedOpacity() and getDisplayedColor().
    const uint8_t childOpacity = m_cascadeOpacity ? m_visitOpacity : 255;
    const Color3B childColor = m_cascadeColor ? m_visitColor : Color3B::WHITE;
    // The child list must not change until the matching decrement, because the loops below step
    // through it by index. A count still works when visits of the same node nest.
    ++m_visiting;
    size_t i = 0;
    // Relies on the list being sorted by z: children at -2, 0 and 3 are drawn as -2, this node, 0,
    // 3, so negative ones lie behind it.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        m_children[i]->visit(renderer, toWorld, childOpacity, childColor);
    }
    draw(renderer, toWorld);
    for (; i < m_children.size(); ++i) {
        m_children[i]->visit(renderer, toWorld, childOpacity, childColor);
    }
    --m_visiting;
}

void Node::draw(RenderBackend&, const AffineTransform&) {}

} // namespace pf
