/*
 * Builds the screen of a lost stage run and wires its three buttons. All the work sits in init,
 * which also reports the failure and plays a sound, so building a panel has effects beyond the
 * display. The title's drop hands over to its pulse through a callback, and the buttons either
 * restart the run by event or leave through PanelParts.
 */
#include "hud/FailedPanel.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "foundation/Utils.h"
#include "hud/ModalBackdrop.h"
#include "hud/PanelParts.h"
#include "platform/ui/Button.h"
#include "platform/actions/Call.h"
#include "platform/actions/EaseBounceOut.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveTo.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/TextureCache.h"

#include <new>

const char* const FailedPanel::kSkullParticles = "Particles/scalewing.plist";

namespace {
const char* const kClickSound = "Audio/click.ogg";
}

FailedPanel* FailedPanel::create()
{
    auto* panel = new (std::nothrow) FailedPanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    // A panel whose init failed was never put in the autorelease pool, so it is deleted directly;
    // deleting null does nothing.
    delete panel;
    return nullptr;
}

FailedPanel::~FailedPanel()
{
    // Gives back the reference that init took; it is null when the particle system could not be
    // made.
    if (m_skulls != nullptr) {
        m_skulls->release();
        m_skulls = nullptr;
    }
}

bool FailedPanel::init()
{
    if (!SpriteBase::init())
        return false;
    const float height = GlobalData::sScreenHeight;
    if (pf::Button* backdrop = ModalBackdrop::create(204))
        addChild(backdrop);

    m_skulls = pf::ParticleSystem::create(kSkullParticles);
    if (m_skulls != nullptr) {
        // The extra reference keeps getSkulls() valid even if the node leaves the tree before the
        // panel dies.
        m_skulls->retain();
        if (pf::Texture2D* skull = pf::TextureCache::getInstance()->addImage("Images/ui/stage/blueSkull.png"))
            m_skulls->setTexture(skull);
        m_skulls->setPosition(640.0f, 0.0f);
        addChild(m_skulls);
    }

    m_title = pf::Sprite::create("Images/ui/stage/textFailed.png");
    if (m_title != nullptr) {
        m_title->setPosition(640.0f, 820.0f);
        addChild(m_title);
        // The title falls 324 px, from y 820 to 496. The pulse waits for the callback, so it does
        // not start while the title is still bouncing.
        m_title->runAction(pf::Sequence::create(
            pf::EaseBounceOut::create(pf::MoveTo::create(0.7f, pf::Vec2(640.0f, 496.0f))),
            pf::Call::create([this] { doAction11(); })));
    }

    pf::Button* replay = pf::Button::create("Images/ui/btnReplay.png");
    replay->setName("replay");
    replay->setZoomScale(-0.15f);
    replay->setPressedActionEnabled(false);
    replay->setPosition(480.0f, 180.0f);
    replay->addClickEventListener([this](pf::Ref* sender) { onClickRestartBtnCallback(sender); });
    addChild(replay);

    pf::Button* select = pf::Button::create("Images/ui/btnSelect.png");
    select->setName("select");
    select->setZoomScale(-0.15f);
    select->setPressedActionEnabled(false);
    select->setPosition(800.0f, 180.0f);
    select->addClickEventListener([this](pf::Ref* sender) { onClickCloseBtnCallback(sender); });
    addChild(select);

    pf::Button* home = addHomeButton(height, [this](pf::Ref* sender) { onClickHomeBtnHandler(sender); });
    home->setPressedActionEnabled(false);

    // Sent once for each panel that gets this far, so a second panel for the same loss would count
    // as a second failure.
    ZorvaneGame::TalkingSDK_level_Failed(GlobalData::GAME_MODE_STAGE, GlobalData::getInstance()->getStageLevel(), 1);
    playSoundEffect("Audio/fuhuo.ogg", false);
    return true;
}

void FailedPanel::setDataItem(ConditionItem*) {}

void FailedPanel::doAction11()
{
    PanelParts::pulseTitle(m_title);
}

void FailedPanel::onClickRestartBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // Refreshes the energy; the stage mode always passes.
    checkEnergyForNewGame();
    // The game data is restarted before the event goes out, so listeners of RESTART_GAME find it
    // already renewed.
    GlobalData::getInstance()->restartGame();
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESTART_GAME);
}

void FailedPanel::onClickCloseBtnCallback(pf::Ref*)
{
    PanelParts::leaveForEntry();
}

void FailedPanel::onClickHomeBtnHandler(pf::Ref*)
{
    PanelParts::leaveForUpgrade();
}
