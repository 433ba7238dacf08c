// The settings pushed over home: the switches act 0.05 s after the tap and
// persist; the about tab replaces the sound tab; close is one pop.
#include "screens/MetaScreenTest.h"

#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "foundation/UserSetting.h"
#include "hud/IconButton.h"
#include "platform/ui/CheckBox.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "screens/AboutPanel.h"
#include "screens/ChooseMode.h"
#include "screens/LoginReward.h"
#include "screens/SoundSetting.h"

#include <algorithm>

namespace {

// Drives the settings layers by taps on the running scene and reads the outcome from GlobalData,
// UserSetting and the list of played audio files. Each test calls openSettings first, because
// sound is null until then. A tap on a switch is followed by frames(2) before its effect is
// checked, as the switch acts with a delay.
class SettingsTest : public MetaScreenTest
{
protected:
    void SetUp() override
    {
        MetaScreenTest::SetUp();
        LoginReward::s_bFirstTime = false;
        LoginReward::s_iCurDay = 9;
        GlobalData::setGuideFlags(0x5);
        home = ChooseMode::create();
        show(home);
    }
    void openSettings()
    {
        tap(1216.0f, 656.0f);
        stepFor(1.1f);
        ASSERT_EQ(pf::Engine::getInstance()->getSceneCount(), 2u);
        sound = find<SoundSetting>(running());
        ASSERT_NE(sound, nullptr);
    }
    static int clicks()
    {
        // Kept in a local so that begin and end belong to the same vector.
        const std::vector<std::string> files = playedFiles();
        return static_cast<int>(std::count(files.begin(), files.end(), "Audio/click.ogg"));
    }
    ChooseMode* home = nullptr;
    SoundSetting* sound = nullptr;
};

TEST_F(SettingsTest, MusicOffStopsTheTrackAndStaysOff)
{
    ASSERT_TRUE(menuTrackPlaying());
    openSettings();
    ASSERT_TRUE(sound->getMusicSwitch()->isSelected());
    tap(473.6f, 504.0f);
    EXPECT_FALSE(sound->getMusicSwitch()->isSelected());
    EXPECT_EQ(GlobalData::getInstance()->getEnableMusic(), 1) << "not before 0.05 s";
    // At 30 frames a second one frame is 0.033 s, still short of the delay; two make 0.067 s.
    frames(2);
    EXPECT_EQ(GlobalData::getInstance()->getEnableMusic(), 0);
    EXPECT_FALSE(menuTrackPlaying());

    tap(1216.0f, 656.0f);  // close
    frames(2);
    EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), 1u);
    // The default of -1 is neither on nor off, so a key that was never written fails here instead
    // of passing as off.
    EXPECT_EQ(UserSetting::getInstance()->getIntegerForKey("enableMusic", -1), 0);

    // Back on: the menu track starts.
    openSettings();
    // openSettings has pointed sound at the layer of the newly pushed scene, so this shows that a
    // fresh layer starts from the stored value.
    EXPECT_FALSE(sound->getMusicSwitch()->isSelected());
    tap(473.6f, 504.0f);
    frames(2);
    EXPECT_EQ(GlobalData::getInstance()->getEnableMusic(), 1);
    EXPECT_TRUE(menuTrackPlaying());
}

TEST_F(SettingsTest, SoundSwitchConfirmsWhenOnAndSilencesWhenOff)
{
    openSettings();
    tap(473.6f, 360.0f);
    frames(2);
    EXPECT_EQ(GlobalData::getInstance()->getEnableSound(), 0);
    // Counted after the sound went off, so the clicks of the earlier taps cannot blur the
    // comparison.
    const int before = clicks();
    tap(473.6f, 504.0f);  // the music switch's click is not played any more
    EXPECT_EQ(clicks(), before);
    tap(473.6f, 360.0f);
    frames(2);
    EXPECT_EQ(GlobalData::getInstance()->getEnableSound(), 1);
    const std::vector<std::string> files = playedFiles();
    EXPECT_NE(std::find(files.begin(), files.end(), "Audio/skarrowSuccess.ogg"), files.end());
}

TEST_F(SettingsTest, AboutThenCloseIsOnePopAndHelpAndMoreCannotBeTouched)
{
    openSettings();
    EXPECT_FALSE(sound->getHelpTab()->isVisible());
    EXPECT_EQ(sound->getMoreTab()->getParent(), nullptr);
    EXPECT_FLOAT_EQ(sound->getSoundTab()->getScaleX(), 1.2f);
    tap(1270.0f - 100.0f, 72.0f);
    frames(2);
    // Still two scenes: had the about tab been pushed on top, there would be three, and the single
    // close below would leave two.
    ASSERT_EQ(pf::Engine::getInstance()->getSceneCount(), 2u);
    AboutPanel* about = find<AboutPanel>(running());
    ASSERT_NE(about, nullptr);
    EXPECT_FLOAT_EQ(about->getAboutTab()->getScaleX(), 1.2f);
    // Where the help tab would be: nothing happens.
    tap(1270.0f - 100.0f, 0.2f * 720.0f + 30.0f);
    frames(2);
    EXPECT_NE(find<AboutPanel>(running()), nullptr);
    tap(1216.0f, 656.0f);
    frames(2);
    EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), 1u);
    EXPECT_NE(find<ChooseMode>(running()), nullptr);
}

} // namespace
