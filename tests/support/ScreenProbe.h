// What a player sees and can press, read from the node tree: the scene on top
// (the inner scene of a running fade), the layers it holds, the widgets a tap
// would reach, and taps sent through the event dispatcher as a window's are.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "support/GameTestSupport.h"
#include "platform/scene/Scene.h"

namespace pf {
class Widget;
}

class ScreenProbe
{
public:
    // The running scene, or the scene a running fade brings in; null before the first frame.
    static pf::Scene* topScene();
    // The first direct child of the top scene that is a T, or null.
    template <class T>
    static T* topLayer()
    {
        return firstChildOf<T>(topScene());
    }
    // The first direct child of `node` that is a T; null for none or a null node.
    template <class T>
    static T* firstChildOf(pf::Node* node)
    {
        return GameTestSupport::firstChildOf<T>(node);
    }

    // The first node called `name` in a depth-first walk of `root` (itself
    // included) that is visible with all its ancestors; null when none is.
    static pf::Node* findVisible(pf::Node* root, const std::string& name);
    // The widgets under `root` that take a touch now (enabled, touch-enabled,
    // visible in the tree), in tree order.
    static std::vector<pf::Widget*> pressable(pf::Node* root);
    // Of those, the ones a tap on their centre would reach: the centre is on
    // screen and no widget drawn later (a modal backdrop, say) covers it.
    static std::vector<pf::Widget*> reachable(pf::Node* root);
    // The centre of `node`'s content in world (design) pixels.
    static pf::Vec2 centreOf(const pf::Node* node);

    // A touch that begins and ends at `at` in one go (touch id 0).
    static void tap(const pf::Vec2& at);
    // A tap on the centre of the visible node `name` under the top scene; false
    // (nothing sent) when there is none.
    static bool tapNamed(const std::string& name);
};
