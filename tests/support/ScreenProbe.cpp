/*
 * Turns the node tree into questions a test can ask: which scene counts, which nodes are visible,
 * which widgets take a touch and which are not covered. The walks share one rule, that a hidden
 * node hides its whole subtree, and one order, parent before children and siblings in list order.
 * A tap by name joins these steps: top scene, visible node, centre, touch.
 */
#include "support/ScreenProbe.h"

#include "platform/input/TouchEvent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/FadeTransition.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widget.h"

pf::Scene* ScreenProbe::topScene()
{
    pf::Scene* running = pf::Engine::getInstance()->getRunningScene();
    // During a fade the running scene is the transition itself, so the screen being opened is
    // taken from it. The cast of a null scene gives null, which is then returned as it is.
    if (auto* fade = dynamic_cast<pf::FadeTransition*>(running))
        return fade->getInScene();
    return running;
}

pf::Node* ScreenProbe::findVisible(pf::Node* root, const std::string& name)
{
    // Ends the walk of this branch, so a visible child of a hidden parent is never found.
    if (root == nullptr || !root->isVisible())
        return nullptr;
    if (root->getName() == name)
        return root;
    for (pf::Node* child : root->getChildren()) {
        if (pf::Node* found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

namespace {

void collectPressable(pf::Node* node, std::vector<pf::Widget*>& out)
{
    if (node == nullptr || !node->isVisible())
        return;
    auto* widget = dynamic_cast<pf::Widget*>(node);
    // A widget that fails this test is left out, but its children are still visited and may be
    // collected.
    if (widget != nullptr && widget->isTouchEnabled() && widget->isEnabled())
        out.push_back(widget);
    for (pf::Node* child : node->getChildren())
        collectPressable(child, out);
}

} // namespace

std::vector<pf::Widget*> ScreenProbe::pressable(pf::Node* root)
{
    std::vector<pf::Widget*> widgets;
    collectPressable(root, widgets);
    return widgets;
}

std::vector<pf::Widget*> ScreenProbe::reachable(pf::Node* root)
{
    const std::vector<pf::Widget*> widgets = pressable(root);
    const pf::Size screen = pf::Engine::getInstance()->getVisibleSize();
    std::vector<pf::Widget*> reached;
    // The list is in tree order, so a higher index is taken as drawn later and lying on top.
    for (size_t i = 0; i < widgets.size(); ++i) {
        const pf::Size& size = widgets[i]->getContentSize();
        const pf::Vec2 centre = centreOf(widgets[i]);
        // A centre exactly on the screen's edge still counts as on screen; a widget without area
        // does not count, nor does one whose own hit test refuses its centre.
        if (size.width <= 0.0f || size.height <= 0.0f || centre.x < 0.0f || centre.y < 0.0f ||
            centre.x > screen.width || centre.y > screen.height || !widgets[i]->hitTest(centre))
            continue;
        bool covered = false;
        // With a button at index 0 and a full-screen backdrop at index 1, the button is covered
        // and dropped while the backdrop stays. A touch-enabled child over its parent's centre
        // covers the parent in the same way.
        for (size_t j = i + 1; j < widgets.size() && !covered; ++j)
            covered = widgets[j]->hitTest(centre);
        if (!covered)
            reached.push_back(widgets[i]);
    }
    return reached;
}

pf::Vec2 ScreenProbe::centreOf(const pf::Node* node)
{
    const pf::Size& size = node->getContentSize();
    // The point is local to the node: a 200 x 80 node gives (100, 40) before conversion, so its
    // position and its ancestors' count only through the conversion.
    return node->convertToWorldSpace(pf::Vec2(size.width * 0.5f, size.height * 0.5f));
}

void ScreenProbe::tap(const pf::Vec2& at)
{
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouch(pf::TouchPhase::BEGAN, 0, at);
    dispatcher->dispatchTouch(pf::TouchPhase::ENDED, 0, at);
}

// True means that the touch was sent, not that this node took it: the node need not be a widget,
// and another may cover it.
bool ScreenProbe::tapNamed(const std::string& name)
{
    pf::Node* node = findVisible(topScene(), name);
    if (node == nullptr)
        return false;
    tap(centreOf(node));
    return true;
}
