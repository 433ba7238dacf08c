// The base sprite of everything that listens to global events without being a
// screen: the game object, panels, widgets, world objects. Its managed listeners
// are suspended when its exit transition starts and registered anew when an
// enter transition finishes; the destructor removes them for good.
#pragma once

#include "foundation/CustomListenerList.h"
#include "platform/nodes/Sprite.h"

#include <functional>
#include <string>

namespace pf {
class Button;
}

class SpriteBase : public pf::Sprite
{
public:
    using Callback = CustomListenerList::Callback;

    // Registers at once; heard until suspended or removed. Game thread only.
    void listenToCustomEvent(const std::string& eventName, const Callback& callback);
    void enableAllCustomEventListeners(bool enable);
    // Safe inside one of the listeners' own callbacks.
    void removeAllCustomEventListeners();
    const CustomListenerList& getCustomListeners() const { return m_customListeners; }

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    SpriteBase() = default;
    ~SpriteBase() override;

    // Adds the "home" button, the mirrored next arrow, at the top-left corner of
    // a screen `height` high; a click calls `onClick`.
    pf::Button* addHomeButton(float height, const std::function<void(pf::Ref*)>& onClick);

private:
    CustomListenerList m_customListeners;
};
