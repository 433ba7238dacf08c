// The sound tab of the settings: the music and sound-effect switches. A switch
// acts 0.05 s after the tap, reading its state then.
#pragma once

#include "screens/GameSettingBase.h"

class SceneWrapper;
namespace pf {
class CheckBox;
}

class SoundSetting : public GameSettingBase
{
public:
    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static SoundSetting* create();
    bool init() override;
    void onClickSettingBtnHandler(pf::Ref* sender) override;

    void onClickMusicCheckBoxHandler(pf::Ref* sender);
    void onClickSoundCheckBoxHandler(pf::Ref* sender);
    void delayMusicProc(float dt);
    void delaySoundProc(float dt);

    pf::CheckBox* getMusicSwitch() const { return m_musicSwitch; }
    pf::CheckBox* getSoundSwitch() const { return m_soundSwitch; }

protected:
    SoundSetting() = default;
    ~SoundSetting() override = default;

private:
    pf::CheckBox* m_musicSwitch = nullptr;
    pf::CheckBox* m_soundSwitch = nullptr;
};
