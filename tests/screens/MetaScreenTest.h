// Shared set-up of the meta screen tests: the screen fixture with a stepped
// engine, taps at design positions, an injected clock, recording scenes for the
// codes the meta screens leave to, and what the audio engine plays.
#pragma once

#include "shell/ScreenTest.h"

#include "platform/scene/Node.h"
#include "platform/base/Types.h"

#include <string>
#include <vector>

namespace pf {
class Scene;
}


class MetaScreenTest : public ScreenTest
{
protected:
    void SetUp() override;

    // A touch that begins and ends at `at` (world = design coordinates).
    static void tap(const pf::Vec2& at);
    static void tap(float x, float y) { tap(pf::Vec2(x, y)); }
    // A clock at `utc` in a zone `zoneOffset` seconds ahead of UTC.
    static void setClock(int utc, int zoneOffset = 0);
    // Codes 3 and 5 to 10 build empty recorded scenes.
    void recordRunCodes();
    static pf::Scene* running();
    // Is the menu track playing?
    static bool menuTrackPlaying();

    // The first child of `parent` (depth first) that is a T, or null.
    template <typename T>
    static T* find(pf::Node* parent)
    {
        if (parent == nullptr)
            return nullptr;
        for (pf::Node* child : parent->getChildren()) {
            if (T* hit = dynamic_cast<T*>(child))
                return hit;
            if (T* deeper = find<T>(child))
                return deeper;
        }
        return nullptr;
    }

    std::vector<int> m_built;  // scene codes built, in order
};
