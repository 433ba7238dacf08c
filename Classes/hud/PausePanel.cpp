/*
 * Builds a menu whose buttons are chosen once, in init, and sends each click to its own handler.
 * The handlers share the pause bits and run data in GlobalData: they clear the bits first and only
 * then hand control on, by an event for resume and replay or by a scene change for the two exits.
 * Opening the shop leaves the pause bits as they are. The only state of the panel itself is the
 * pointer to the energy prompt, which a refused replay passes on and doAction1 uses to end it.
 */
#include "hud/PausePanel.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "foundation/Utils.h"
#include "hud/EnergyPrompt.h"
#include "hud/IconButton.h"
#include "hud/ModalBackdrop.h"
#include "hud/PanelParts.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/nodes/Sprite.h"
#include "screens/BrakmoorShop.h"

#include <new>

namespace {

const char* const kClickSound = "Audio/click.ogg";
constexpr unsigned kRunPauseBits = 7;
constexpr float kCentreY = 360.0f;

// Both button states use the same image, so a press shows only through the zoom. A missing icon
// image leaves a plain button that still works.
IconButton* makeMenuButton(const char* image, const char* iconImage, const pf::Vec2& iconPos, float iconScale)
{
    IconButton* button = IconButton::create(image, image, "");
    button->setPressedActionEnabled(true);
    button->setZoomScale(-0.2f);
    if (pf::Sprite* icon = pf::Sprite::create(iconImage)) {
        icon->setPosition(iconPos);
        icon->setScale(iconScale);
        button->setIcon(icon);
    }
    return button;
}

// Only stage mode has a level to report; each other mode reports 0.
int reportedLevel()
{
    GlobalData* data = GlobalData::getInstance();
    return data->getGameMode() == GlobalData::GAME_MODE_STAGE ? data->getStageLevel() : 0;
}

} // namespace

PausePanel* PausePanel::create()
{
    auto* panel = new (std::nothrow) PausePanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    // Deleting null does nothing, so this one path serves a failed allocation as well as a failed
    // init.
    delete panel;
    return nullptr;
}

bool PausePanel::init()
{
    if (!SpriteBase::init())
        return false;
    const float width = GlobalData::sScreenWidth;
    const float height = GlobalData::sScreenHeight;

    // Added first so that it lies below the buttons and gets only the touches they leave. An
    // opacity of 192 out of 255 is about 75 percent.
    if (pf::Button* backdrop = ModalBackdrop::create(192, width, height))
        addChild(backdrop);

    IconButton* resume = makeMenuButton("Images/ui/btnContinue.png", "Images/ui/btnContinue2.png",
                                        pf::Vec2(38.0f, -20.0f), 0.83f);
    resume->setScale(1.2f);
    resume->setName("continue");
    resume->addClickEventListener([this](pf::Ref* sender) { resumeCallback(sender); });
    addChild(resume);

    GlobalData* data = GlobalData::getInstance();
    // Only the low four bits of the guide flags count here: 0x14 gives 4 and leaves the continue
    // button alone on the panel, while 0x25 gives 5 and builds the full menu.
    if (GlobalData::bRainbowMode || (GlobalData::getGuideFlags() & 0xFu) <= 4) {
        resume->setPosition(640.0f, kCentreY);
        return true;
    }

    IconButton* replay = makeMenuButton("Images/ui/btnReplay.png", "Images/ui/btnReplay2.png",
                                        pf::Vec2(58.0f, -25.0f), 1.0f);
    replay->setName("replay");
    replay->addClickEventListener([this](pf::Ref* sender) { replayCallback(sender); });
    addChild(replay);

    if (data->getGameMode() == GlobalData::GAME_MODE_STAGE) {
        IconButton* select = makeMenuButton("Images/ui/btnSelect.png", "Images/ui/btnSelect2.png",
                                            pf::Vec2(65.0f, -14.0f), 1.0f);
        select->setName("select");
        select->addClickEventListener([this](pf::Ref* sender) { menuCallback(sender); });
        addChild(select);
        // Neighbours stand 240 apart around x = 640 in both layouts: 400, 640 and 880 for three
        // buttons, 520 and 760 for two.
        resume->setPosition(400.0f, kCentreY);
        replay->setPosition(640.0f, kCentreY);
        select->setPosition(880.0f, kCentreY);
    } else {
        resume->setPosition(520.0f, kCentreY);
        replay->setPosition(760.0f, kCentreY);
    }

    pf::Button* shop = pf::Button::create("Images/ui/mall/title.png");
    shop->setName("shop");
    shop->setPosition(60.0f, kCentreY);
    shop->addClickEventListener([this](pf::Ref* sender) { onClickShopBtnHandler(sender); });
    addChild(shop);

    addHomeButton(height, [this](pf::Ref* sender) { onClickHomeBtnHandler(sender); });
    return true;
}

void PausePanel::resumeCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // The bits are cleared before the event, so its listeners find them already down. The dispatch
    // stays last because the panel may be closed by it, and no member is touched afterwards.
    GlobalData::clearPauseBits(GlobalData::PAUSE_BIT_PANEL);
    GlobalData::clearPauseBits(kRunPauseBits);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESUME_GAME);
}

void PausePanel::replayCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    GlobalData* data = GlobalData::getInstance();
    ZorvaneGame::TalkingSDK_level_Failed(data->getGameMode(), reportedLevel(), 2);
    // A refusal returns with the pause bits still set, so the run stays paused under the prompt.
    if (!checkEnergyForNewGame()) {
        EnergyPrompt::show(this, 0, EnergyPrompt::energy(false), m_energyPrompt);
        return;
    }
    GlobalData::clearPauseBits(kRunPauseBits);
    // The data is restarted before the event goes out, so listeners rebuild the run from fresh
    // values.
    data->restartGame();
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESTART_GAME);
}

// The click sound comes from leaveForEntry; playing it here too would double it. The report is
// made first, while the mode and level of the run being left are still current.
void PausePanel::menuCallback(pf::Ref*)
{
    GlobalData::clearPauseBits(7);
    ZorvaneGame::TalkingSDK_level_Failed(GlobalData::getInstance()->getGameMode(), reportedLevel(), 2);
    PanelParts::leaveForEntry();
}

void PausePanel::onClickHomeBtnHandler(pf::Ref*)
{
    GlobalData::clearPauseBits(7);
    PanelParts::leaveForUpgrade();
}

void PausePanel::onClickShopBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    BrakmoorShop::pushWithFade();
}

// Claims a touch wherever it lands; the matching end handler has nothing to do.
bool PausePanel::onTouchBegan(pf::Touch*, pf::Event*)
{
    return true;
}

void PausePanel::onTouchEnded(pf::Touch*, pf::Event*) {}

void PausePanel::doAction1()
{
    EnergyPrompt::remove(m_energyPrompt);
}
