// The base sprite of everything that listens to global events without being a
// screen: the game object, panels, widgets, world objects. Its managed listeners
// are suspended when its exit transition starts and registered anew when an
// enter transition finishes; the destructor removes them for good.
#pragma once

#include "foundation/CustomListenerList.h"
#include "platform/nodes/Sprite.h"

#include <string>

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

private:
    CustomListenerList m_customListeners;
};
