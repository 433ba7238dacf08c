/*
 * Builds the music and sound-effect switches from the stored settings and writes changes back. A
 * tap only schedules a delayed step, and that step reads the switch, stores 1 or 0 in GlobalData
 * and starts or stops the audio. Because the state is read at that moment, quick repeated taps
 * settle on the last position.
 */
#include "screens/SoundSetting.h"

#include "SceneWrapper.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "foundation/TextConfig.h"
#include "foundation/Utils.h"
#include "hud/IconButton.h"
#include "platform/ui/CheckBox.h"
#include "platform/nodes/SystemLabel.h"
#include "screens/ScreenParts.h"

namespace {

constexpr float kSwitchDelay = 0.05f;

// Adds the switch and its caption to `parent`. The caption is anchored at its left edge 60 to the
// right of the switch centre, so its length does not shift it. Without a switch no caption is
// added, and the caller gets null.
pf::CheckBox* makeSwitch(pf::Node* parent, const pf::Vec2& at, bool on, const char* textKey)
{
    const char* const off = "Images/ui/btnSelected01.png";
    pf::CheckBox* box = pf::CheckBox::create(off, off, "Images/ui/btnSelected02.png", off, off);
    if (box == nullptr)
        return nullptr;
    box->setPosition(at);
    box->setSelected(on);
    parent->addChild(box);
    if (pf::SystemLabel* label = pf::SystemLabel::create(TextConfig::getText(textKey, ""), "", 48.0f)) {
        label->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
        label->setPosition(at + pf::Vec2(60.0f, 0.0f));
        parent->addChild(label);
    }
    return box;
}

} // namespace

SceneWrapper* SoundSetting::createScene()
{
    return ScreenParts::wrapLayer<SoundSetting>();
}

SoundSetting* SoundSetting::create()
{
    SoundSetting* layer = new SoundSetting();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SoundSetting::init()
{
    // The base init comes first, as the switches are placed in the content node it provides.
    if (!GameSettingBase::init())
        return false;
    const pf::Size& win = ZorvaneGame::getWinSize();
    GlobalData* data = GlobalData::getInstance();
    m_musicSwitch = makeSwitch(getContentNode(), pf::Vec2(0.37f * win.width, 0.7f * win.height),
                               data->getEnableMusic() > 0, "lblText010");
    m_soundSwitch = makeSwitch(getContentNode(), pf::Vec2(0.37f * win.width, 0.5f * win.height),
                               data->getEnableSound() > 0, "lblText011");
    if (m_musicSwitch != nullptr)
        m_musicSwitch->addEventListener([this](pf::Ref* s, pf::CheckBox::EventType) { onClickMusicCheckBoxHandler(s); });
    if (m_soundSwitch != nullptr)
        m_soundSwitch->addEventListener([this](pf::Ref* s, pf::CheckBox::EventType) { onClickSoundCheckBoxHandler(s); });
    if (getSoundTab() != nullptr)
        getSoundTab()->setScale(1.2f);
    return true;
}

void SoundSetting::onClickSettingBtnHandler(pf::Ref*)
{
    playSoundEffect("Audio/click.ogg", false);
}

void SoundSetting::onClickMusicCheckBoxHandler(pf::Ref*)
{
    playSoundEffect("Audio/click.ogg", false);
    // The timer is keyed by name. The two switches use different keys, so tapping both within the
    // delay leaves both steps pending.
    scheduleOnce([this](float dt) { delayMusicProc(dt); }, kSwitchDelay, "delayMusicProc");
}

void SoundSetting::onClickSoundCheckBoxHandler(pf::Ref*)
{
    // No click is played here, unlike the music switch; delaySoundProc gives the audible answer,
    // and only when effects are turned on.
    scheduleOnce([this](float dt) { delaySoundProc(dt); }, kSwitchDelay, "delaySoundProc");
}

void SoundSetting::delayMusicProc(float)
{
    // A missing switch counts as off.
    const bool on = m_musicSwitch != nullptr && m_musicSwitch->isSelected();
    GlobalData::getInstance()->setEnableMusic(on ? 1 : 0);
    if (on)
        GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_MENU);
    else
        GlobalData::stopBackgroundMusic();
}

void SoundSetting::delaySoundProc(float)
{
    const bool on = m_soundSwitch != nullptr && m_soundSwitch->isSelected();
    // Stored before the test sound below, so that sound is requested with effects already enabled.
    GlobalData::getInstance()->setEnableSound(on ? 1 : 0);
    if (on)
        playSoundEffect("Audio/skarrowSuccess.ogg", false);
}
