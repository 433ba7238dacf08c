// Shared set-up of the screen framework tests: the shell fixture with the design
// view and the game data made, helpers that put a screen layer on stage in its
// own scene wrapper, step frames, send events and read what the audio engine
// was asked to play.
#pragma once

#include "shell/ShellTest.h"

#include <string>
#include <vector>

class SceneLayerBase;
class SceneWrapper;
namespace pf {
class Engine;
class EventDispatcher;
class Json;
}

class ScreenTest : public ShellTest
{
protected:
    void SetUp() override;

    // A new scene wrapper holding `layer`, run (or replacing the running scene)
    // and stepped one frame so that the layer is on stage.
    SceneWrapper* show(SceneLayerBase* layer);
    static SceneWrapper* wrap(SceneLayerBase* layer);
    static void frames(int count, float dt = 1.0f / 30.0f);
    static pf::EventDispatcher* dispatcher();
    static void send(const std::string& name, void* userData = nullptr);
    // Delivers `replyText` (JSON, or "" for none) as the reply event `name`
    // would reach its listeners from the message service.
    static void sendReply(const std::string& name, const std::string& replyText);
    // Files the audio engine plays or played, in id order.
    static std::vector<std::string> playedFiles();
};
