/*
 * Plays a short comic and then picks the scene that follows it. Init lays out the pictures and
 * gives each an action sequence with its own delay, all measured in kTimeUnit, so they run side by
 * side without knowing of each other. The snail's walk is the clock: its sequence lasts longest
 * and ends the comic through removeThis. The skip button takes the same exit, nextScene, where the
 * guide flags and the game mode decide the route.
 */
#include "ScenarioScene.h"

#include "SceneWrapper.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/ui/Button.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/EaseBounceOut.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"

#include <new>

namespace {

constexpr int kTutorialAnalyticsEvent = 105;

// A missing picture leaves an empty holder, so the comic's timing (and its end) stays.
pf::Sprite* comicSprite(const char* file)
{
    pf::Sprite* sprite = pf::Sprite::create(file);
    return sprite != nullptr ? sprite : pf::Sprite::create();
}

} // namespace

SceneWrapper* ScenarioScene::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    ScenarioScene* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

// Returns a layer only if init succeeded; a failed one is deleted before it reaches the
// autorelease pool.
ScenarioScene* ScenarioScene::create()
{
    auto* layer = new (std::nothrow) ScenarioScene();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void ScenarioScene::nextScene()
{
    // Guide flags other than 0 win over the game mode and lead straight to the role choice.
    if (GlobalData::getGuideFlags() != 0) {
        ZorvaneGame::changeScene(SCENE_SELECT_ROLE);
        return;
    }
    // Reached only with guide flags at 0. A mode below GAME_MODE_INFINITY leads to the tutorial
    // and is the one route that sends the analytics event; other modes go to the role choice.
    if (GlobalData::getInstance()->getGameMode() < GlobalData::GAME_MODE_INFINITY) {
        ZorvaneGame::TalkingSDK_ShiJian(kTutorialAnalyticsEvent);
        // The tutorial: a rabbit-side stage run, whatever side was chosen.
        ZorvaneGame::changeScene(SCENE_RABBIT_STAGE);
        return;
    }
    ZorvaneGame::changeScene(SCENE_SELECT_ROLE);
}

bool ScenarioScene::init()
{
    if (!SceneLayerBase::init())
        return false;
    const pf::Size& win = ZorvaneGame::getWinSize();
    const float t = kTimeUnit;
    pf::Node* content = getContentNode();

    pf::Sprite* first = comicSprite("Scenarios/Scenarios0.png");
    pf::Sprite* second = comicSprite("Scenarios/Scenarios1.png");
    pf::Sprite* third = comicSprite("Scenarios/Scenarios2.jpg");
    pf::Sprite* straw = comicSprite("Scenarios/straw.png");
    pf::Sprite* snail = comicSprite("Images/snail.png");
    const pf::Size s0 = first->getContentSize();
    const pf::Size s1 = second->getContentSize();
    const pf::Size s2 = third->getContentSize();
    const pf::Size ss = straw->getContentSize();
    const pf::Size sn = snail->getContentSize();
    // Bottom and top edge of the third picture when it is centered vertically; the rest of the
    // layout lines up with them. In a window 720 high with a picture 600 high they are 60 and 660.
    const float lower = (win.height - s2.height) * 0.5f;
    const float upper = (win.height + s2.height) * 0.5f;

    // Half the picture's size is added because the position is its center: the left edge lands at
    // 50 and the bottom edge on the lower line.
    first->setPosition(50.0f + s0.width * 0.5f, lower + s0.height * 0.5f);
    first->setOpacity(0);
    content->addChild(first);
    // The sound call comes first and takes no time, so the sound and the fade start together; the
    // fade is complete at 4 units.
    first->runAction(pf::Sequence::create(pf::Call::create([this] { triggerSound1(); }),
                                          pf::EaseSineIn::create(pf::FadeIn::create(4.0f * t))));

    const float x1 = 270.0f + s1.width * 0.5f;
    // Starts just above the window, with its bottom edge on the window's top edge, so it is out of
    // sight during the delay.
    second->setPosition(x1, win.height + s1.height * 0.5f);
    content->addChild(second);
    // Begins to fall at 3.5 units, while the first picture is still fading in, and lands at 4.5
    // with its top edge on the upper line.
    second->runAction(pf::Sequence::create(
        pf::Delay::create(3.5f * t), pf::Call::create([this] { triggerSound2(); }),
        pf::EaseBounceOut::create(pf::MoveTo::create(t, pf::Vec2(x1, upper - s1.height * 0.5f)))));

    // Waits just outside the right edge of the window, already at its final height, so the later
    // move is purely horizontal.
    third->setPosition(win.width + s2.width * 0.5f, win.height * 0.5f);
    content->addChild(third);
    // Slides in from 5 to 6 units and comes to rest with its left edge at 780; the back ease
    // carries it slightly past that point first.
    third->runAction(pf::Sequence::create(
        pf::Delay::create(5.0f * t), pf::Call::create([this] { triggerSound3(); }),
        pf::EaseBackOut::create(pf::MoveTo::create(t, pf::Vec2(780.0f + s2.width * 0.5f, win.height * 0.5f)))));

    straw->setPosition(win.width * 0.5f - ss.width * 0.25f, lower + ss.height * 0.5f);
    content->addChild(straw);

    snail->setFlippedX(true);
    // A center only a quarter of the height above the lower line puts the snail's bottom edge a
    // quarter of its height below it.
    snail->setPosition(0.35f * win.width, lower + sn.height * 0.25f);
    content->addChild(snail);
    // Walks from 0.35 to 0.60 of the width, 448 to 768 in a window 1280 wide, in 7 units and rests
    // for one more. The comic thus ends at 8 units, two after the third picture has landed. A
    // change to the other delays must stay within this time, or the scene changes before they
    // finish.
    snail->runAction(pf::Sequence::create(pf::MoveBy::create(7.0f * t, pf::Vec2(0.25f * win.width, 0.0f)),
                                          pf::Delay::create(t), pf::Call::create([this] { removeThis(); })));

    // With guide flags at 0 there is no button, so the comic runs to its end before the tutorial
    // can start.
    if (GlobalData::getGuideFlags() != 0) {
        pf::Button* skip = pf::Button::create("Images/ui/textSkip.png");
        skip->setName("skip");
        skip->setPressedActionEnabled(true);
        skip->setZoomScale(-0.2f);
        skip->setPosition(win.width - 160.0f, 64.0f);
        skip->addClickEventListener([this](pf::Ref* sender) { onClickSkipBtn1Callback(sender); });
        content->addChild(skip);
    }
    GlobalData::stopBackgroundMusic();
    return true;
}

void ScenarioScene::removeThis()
{
    nextScene();
}

void ScenarioScene::onClickSkipBtn1Callback(pf::Ref*)
{
    playSoundEffect("Audio/click.ogg", false);
    // Recorded only when the player skips; a comic that runs to its end leaves the setting alone.
    GlobalData::getInstance()->setSkipScenario(true);
    nextScene();
}

void ScenarioScene::triggerSound1()
{
    playSoundEffect("Audio/tangguo.ogg", false);
}

void ScenarioScene::triggerSound2()
{
    playSoundEffect("Audio/pelvorSuccess.ogg", false);
}

void ScenarioScene::triggerSound3()
{
    playSoundEffect("Audio/go.ogg", false);
}
