// The intro comic (scene code 1): three panels arrive one after the other with
// sounds while a snail crawls along the bottom; after 6.4 s the screen hands
// over. The class also owns the routing after the home screen's loading.
#pragma once

#include "SceneLayerBase.h"

class SceneWrapper;
namespace pf {
class Ref;
}

class ScenarioScene : public SceneLayerBase
{
public:
    static constexpr float kTimeUnit = 0.8f;

    // A scene wrapper holding a new comic layer; null when it cannot be built.
    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static ScenarioScene* create();
    bool init() override;

    // After the home screen's loading: hero choice (3) once any guide flag is
    // set; on the very first start with the stage mode the rabbit side's
    // tutorial stage run (7); otherwise hero choice.
    static void nextScene();
    // The comic's end.
    void removeThis();
    virtual void onClickSkipBtn1Callback(pf::Ref* sender);
    void triggerSound1();
    void triggerSound2();
    void triggerSound3();

protected:
    ScenarioScene() = default;
    ~ScenarioScene() override = default;
};
