// The pieces the game test fixtures share: a temporary data folder, the design
// view the game data needs, the one reset that puts every game singleton and
// the engine back to their start state after a test, and the running screen.
#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

#include <string>

class GameTestSupport
{
public:
    // Deletes or resets, without saving, the game object, the server messaging, the
    // game data and its tables, the text tables, the settings store, the data clock,
    // the overlay and the sheet and skeleton pools, then the platform services, the
    // engine, the file system and the log. Each goes before what it may still use
    // while it is deleted. Call it from TearDown, before the data folder is removed.
    static void resetAll();

    // A new empty folder "/tmp/zorvane-<name>-XXXXXX", without a trailing "/"; the
    // empty text, with a test failure recorded, when it cannot be made.
    static std::string makeTempFolder(const std::string& name);
    // Removes such a folder and everything in it; errors are ignored, and a path
    // that makeTempFolder cannot have made is left alone.
    static void removeFolder(const std::string& path);

    // Gives the engine a 1280 x 720 show-all view. GlobalData reads its screen
    // metrics from it when made, so set it first.
    static void useDesignView();

    // The first child of `node` of type T, or null.
    template <class T>
    static T* firstChildOf(pf::Node* node)
    {
        if (node == nullptr)
            return nullptr;
        for (pf::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }
    // The running scene's first child of type T (a screen's layer), or null.
    template <class T>
    static T* runningLayer()
    {
        pf::Engine* engine = pf::Engine::peekInstance();
        return firstChildOf<T>(engine != nullptr ? engine->getRunningScene() : nullptr);
    }
};
