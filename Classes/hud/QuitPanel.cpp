/*
 * Builds a modal exit confirmation and tracks, in two statics apart from any node, whether one is
 * open and which pause flags it was opened with. popQuitPanel reads those flags to choose between
 * going back to a game that was already paused and resuming play. Neither push nor pop adds or
 * removes a panel node; pop changes the pause flags and tells the rest of the program through an
 * event.
 */
#include "hud/QuitPanel.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "hud/IconButton.h"
#include "platform/actions/Delay.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"

#include <new>

bool QuitPanel::s_bHasQuitPanel = false;
unsigned QuitPanel::s_nPauseFlags = 0;

namespace {

const char* const kClickSound = "Audio/click.ogg";

// The dimmed backdrop that swallows every touch outside the panel's buttons.
pf::Button* makeBackdrop()
{
    pf::Button* backdrop = pf::Button::create("Images/ui/black.png");
    const pf::Size image = backdrop->getContentSize();
    // A size of zero would make the scale a division by zero, so the image then keeps its own
    // scale. A 64-wide image on a 1280-wide screen gets 20.
    if (image.width > 0.0f && image.height > 0.0f)
        backdrop->setScale(GlobalData::sScreenWidth / image.width, GlobalData::sScreenHeight / image.height);
    backdrop->setOpacity(192);
    backdrop->setZoomScale(0.2f);
    backdrop->setPosition(GlobalData::sScreenWidth * 0.5f, GlobalData::sScreenHeight * 0.5f);
    return backdrop;
}

IconButton* makeChoice(const char* normalIcon, const char* pressedIcon, float x)
{
    IconButton* button = IconButton::create("Images/ui/bgMainBt.png", "Images/ui/bgMainBt.png", "");
    button->setScale(0.7f);
    button->setPressedActionEnabled(true);
    button->setZoomScale(-0.2f);
    pf::Sprite* normal = pf::Sprite::create(normalIcon);
    pf::Sprite* pressed = pf::Sprite::create(pressedIcon);
    // Both icons get the same scale and place, so a press swaps the art without shifting it; an
    // icon that could not be created is skipped.
    for (pf::Sprite* icon : {normal, pressed}) {
        if (icon != nullptr) {
            icon->setScale(1.2f);
            icon->setPosition(205.0f, 72.0f);
        }
    }
    button->setIcon(normal, pressed);
    button->setPosition(x, 270.0f);
    return button;
}

} // namespace

QuitPanel* QuitPanel::create()
{
    auto* panel = new (std::nothrow) QuitPanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    // Reached with null after a failed allocation too, which delete ignores.
    delete panel;
    return nullptr;
}

unsigned QuitPanel::pushQuitPanel(unsigned flags)
{
    // A second push must not overwrite the flags: push(0) followed by push(8) keeps 0, so the
    // later pop still takes the resume branch.
    if (!s_bHasQuitPanel) {
        s_bHasQuitPanel = true;
        s_nPauseFlags = flags;
    }
    return flags;
}

void QuitPanel::popQuitPanel()
{
    if (!s_bHasQuitPanel)
        return;
    // The state is reset before the event goes out, so a listener that pushes or pops again finds
    // no confirmation open.
    s_bHasQuitPanel = false;
    const unsigned kept = s_nPauseFlags;
    s_nPauseFlags = 0;
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    if (kept != 0) {
        // Only the quit bit goes; any other pause bit still set keeps its hold on the game.
        GlobalData::clearPauseBits(GlobalData::PAUSE_BIT_QUIT);
        dispatcher->dispatchCustomEvent(UserEvent::QUIT_PANEL_HIDE);
    } else {
        GlobalData::setPauseFlags(0);
        dispatcher->dispatchCustomEvent(UserEvent::RESUME_GAME);
    }
}

void QuitPanel::resetForTests()
{
    s_bHasQuitPanel = false;
    s_nPauseFlags = 0;
}

bool QuitPanel::init()
{
    if (!SpriteBase::init())
        return false;
    const float width = GlobalData::sScreenWidth;
    // Added first, so that it lies beneath the title and both choices.
    addChild(makeBackdrop());

    if (pf::Sprite* title = pf::Sprite::create("Images/ui/textQuitConfirm.png")) {
        title->setAnchorPoint(pf::Vec2(0.5f, 0.0f));
        title->setPosition(640.0f, 400.0f);
        addChild(title);
        applyYoyoAction(title);
    }
    // The two choices sit evenly about the centre: at width 1280 they are at 448 and 832, each 192
    // from 640.
    IconButton* okay = makeChoice("Images/ui/btnOkay_normal.png", "Images/ui/btnOkay_down.png", 0.35f * width);
    okay->addClickEventListener([this](pf::Ref* sender) { okayCallback(sender); });
    addChild(okay);
    IconButton* cancel = makeChoice("Images/ui/btnCancel_normal.png", "Images/ui/btnCancel_down.png", 0.65f * width);
    cancel->addClickEventListener([this](pf::Ref* sender) { cancelCallback(sender); });
    addChild(cancel);
    return true;
}

void QuitPanel::okayCallback(pf::Ref* sender)
{
    // A null sender marks a call that came from no button, as from delayConfirmQuit, and stays
    // silent.
    if (sender != nullptr)
        playSoundEffect(kClickSound, false);
    ZorvaneGame::exitGame();
}

void QuitPanel::cancelCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    popQuitPanel();
}

bool QuitPanel::onTouchBegan(pf::Touch*, pf::Event*)
{
    return true;
}

void QuitPanel::onTouchEnded(pf::Touch*, pf::Event*) {}

void QuitPanel::applyYoyoAction(pf::Sprite* sprite)
{
    if (sprite == nullptr)
        return;
    const float step = 0.1f;
    // The four moves sum to zero, and so do the four turns below, so the title returns to its
    // place after each pass and never drifts. Both loops use the same wait and step length, which
    // keeps tilt and move in time.
    sprite->runAction(pf::RepeatForever::create(pf::Sequence::create(
        pf::Delay::create(1.5f),
        pf::Repeat::create(pf::Sequence::create(pf::MoveBy::create(step, pf::Vec2(-20.0f, -15.0f)),
                                                pf::MoveBy::create(step, pf::Vec2(20.0f, 15.0f)),
                                                pf::MoveBy::create(step, pf::Vec2(20.0f, -15.0f)),
                                                pf::MoveBy::create(step, pf::Vec2(-20.0f, 15.0f))),
                           3))));
    sprite->runAction(pf::RepeatForever::create(pf::Sequence::create(
        pf::Delay::create(1.5f),
        pf::Repeat::create(pf::Sequence::create(pf::RotateBy::create(step, -7.0f), pf::RotateBy::create(step, 7.0f),
                                                pf::RotateBy::create(step, 7.0f), pf::RotateBy::create(step, -7.0f)),
                           3))));
}

void QuitPanel::delayConfirmQuit(float)
{
    okayCallback(nullptr);
}
