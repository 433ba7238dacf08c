// The pause menu's buttons by mode and tutorial state, its resume, and the quit
// confirmation's open state.
#include "hud/HudTest.h"

#include "UserEvent.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "hud/PausePanel.h"
#include "hud/QuitPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"
#include "platform/ui/Button.h"

#include <string>
#include <vector>

namespace {

// Keeps the names of the sent events in order, so a test can check what was sent and also that
// nothing else was.
class PauseQuitPanelTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
        // Each listener keeps its own copy of the name, since the loop variable does not live
        // until the event comes.
        for (const std::string& name : {UserEvent::RESUME_GAME, UserEvent::QUIT_PANEL_HIDE, UserEvent::RESTART_GAME})
            dispatcher->addCustomListener(name, [this, name](pf::EventCustom*) { sent.push_back(name); });
    }
    std::vector<std::string> sent;
};

TEST_F(PauseQuitPanelTest, ThePauseMenuFollowsModeAndTutorial)
{
    struct Row
    {
        const char* name;
        bool rainbow;
        unsigned guide;
        int mode;
        std::vector<std::pair<std::string, float>> centre;  // button and x at y 360
        bool edgeButtons;
    };
    // The rainbow run and the jump tutorial leave only the continue button, whatever the mode. The
    // two guide values differ in the lowest bit: 0x14 is still the tutorial, 0x15 is past it.
    // Otherwise the buttons stand 240 apart around x 640: three at 400, 640 and 880, two at 520
    // and 760.
    const std::vector<Row> rows = {
        {"rainbow run", true, 0x15, 0, {{"continue", 640.0f}}, false},
        {"jump tutorial", false, 0x14, 0, {{"continue", 640.0f}}, false},
        {"stage mode", false, 0x15, 0, {{"continue", 400.0f}, {"replay", 640.0f}, {"select", 880.0f}}, true},
        {"endless mode", false, 0x15, 1, {{"continue", 520.0f}, {"replay", 760.0f}}, true},
        {"versus mode", false, 0x15, 2, {{"continue", 520.0f}, {"replay", 760.0f}}, true},
    };
    for (const Row& row : rows) {
        // The flag, the guide state and the mode have to be set before create, because the panel
        // picks its buttons while it is being built.
        GlobalData::bRainbowMode = row.rainbow;
        GlobalData::setGuideFlags(row.guide);
        GlobalData::getInstance()->setGameMode(row.mode);
        PausePanel* panel = PausePanel::create();
        ASSERT_NE(panel, nullptr) << row.name;
        // Lowest, a dimmed backdrop over the whole screen takes stray touches.
        auto* backdrop = dynamic_cast<pf::Button*>(panel->getChildren().front());
        ASSERT_NE(backdrop, nullptr) << row.name;
        // 192 of 255 is about three quarters opaque, so the run stays visible behind the menu.
        EXPECT_EQ(backdrop->getOpacity(), 192) << row.name;
        EXPECT_EQ(backdrop->getPosition(), pf::Vec2(640.0f, 360.0f)) << row.name;
        for (const auto& button : row.centre) {
            pf::Node* node = panel->getChildByName(button.first);
            ASSERT_NE(node, nullptr) << row.name << " " << button.first;
            EXPECT_EQ(node->getPosition(), pf::Vec2(button.second, 360.0f)) << row.name << " " << button.first;
        }
        EXPECT_EQ(panel->getChildByName("select") != nullptr, row.centre.size() == 3) << row.name;
        EXPECT_EQ(panel->getChildByName("shop") != nullptr, row.edgeButtons) << row.name;
        EXPECT_EQ(panel->getChildByName("home") != nullptr, row.edgeButtons) << row.name;
        if (pf::Node* home = panel->getChildByName("home")) {
            EXPECT_EQ(home->getPosition(), pf::Vec2(64.0f, 720.0f - 64.0f));
        }
        // Counts the children so that an extra button under an unexpected name is noticed too.
        // Stage mode has 3 + 3 = 6 (backdrop, shop and home besides the centre), the rainbow run 1
        // + 1 = 2.
        EXPECT_EQ(panel->getChildrenCount(), row.centre.size() + (row.edgeButtons ? 3u : 1u)) << row.name;
    }
    // The flag is static and outlives this test, so it must not be left set for the ones that
    // follow.
    GlobalData::bRainbowMode = false;
}

TEST_F(PauseQuitPanelTest, ContinueClearsTheRunFlagsAndResumes)
{
    PausePanel* panel = PausePanel::create();
    GlobalData::setPauseFlags(0x1F);
    panel->resumeCallback(nullptr);
    // 0x1F is 11111 in binary. Continuing clears the lowest three flags and leaves 0x18, so pauses
    // held for other reasons survive.
    EXPECT_EQ(GlobalData::getPauseFlags(), 0x18u);
    EXPECT_EQ(sent, std::vector<std::string>({UserEvent::RESUME_GAME}));
}

TEST_F(PauseQuitPanelTest, ReplayRestartsWhenTheEnergyAllowsElseShowsThePrompt)
{
    GlobalData* data = GlobalData::getInstance();
    GlobalData::setGuideFlags(0x15);
    data->setGameMode(GlobalData::GAME_MODE_STAGE);
    PausePanel* panel = PausePanel::create();
    m_scene->addChild(panel);
    GlobalData::setPauseFlags(0x0F);
    panel->replayCallback(nullptr);
    EXPECT_FALSE(GlobalData::anyPauseBitSet(7));
    EXPECT_EQ(sent, std::vector<std::string>({UserEvent::RESTART_GAME}));

    // The endless mode with no energy left in this hour.
    DataClock::tagREADING reading;
    reading.utcSeconds = 1700000000;
    // 1700000000 % 86400 is 80000, or 22:13:20, so local time equals UTC. The clock stands still,
    // and no new hour can begin during the test.
    reading.localSecondsOfDay = 1700000000 % 86400;
    DataClock::setSourceForTests([reading] { return reading; });
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    // The update comes before the energy is set to 0; the other way round, it could fill the
    // energy up again for the hour just begun.
    data->updatePhysicalPower();
    const int category = data->getRabbitCategory();
    data->setPhysicalPower(category, false, 0);
    sent.clear();
    GlobalData::setPauseFlags(0x07);
    panel->replayCallback(nullptr);
    // The prompt is a holder on the panel with the picture as its only child.
    auto pictureOf = [](pf::Node* holder) -> pf::Sprite* {
        if (holder == nullptr || holder->getChildrenCount() != 1)
            return nullptr;
        return dynamic_cast<pf::Sprite*>(holder->getChildren().front());
    };
    pf::Node* prompt = panel->getEnergyPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getParent(), panel);
    pf::Sprite* picture = pictureOf(prompt);
    ASSERT_NE(picture, nullptr) << "no backdrop under the pause menu's prompt";
    EXPECT_EQ(picture->getPosition(), pf::Vec2(640.0f, 360.0f));
    EXPECT_FLOAT_EQ(picture->getScale(), 0.1f);
    // A refused replay must change nothing: no event goes out and the flags stay, so the player is
    // still in the pause menu.
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(GlobalData::getPauseFlags(), 0x07u) << "the run stays paused";
    panel->replayCallback(nullptr);
    EXPECT_NE(panel->getEnergyPrompt(), prompt) << "a new prompt replaces the old one";
    EXPECT_EQ(prompt->getParent(), nullptr);
    prompt = panel->getEnergyPrompt();
    picture = pictureOf(prompt);
    ASSERT_NE(picture, nullptr);
    // Within half a second the picture rises from y 360 to 560 and grows from 0.1 to full size.
    frames(15);
    EXPECT_NEAR(picture->getPositionY(), 560.0f, 0.5f);
    EXPECT_NEAR(picture->getScale(), 1.0f, 0.01f);
    // 15 + 57 frames are 2.4 s, still short of the 0.5 s of growth plus 2 s of rest. The 4 frames
    // after that bring it to about 2.53 s, and the prompt is gone.
    frames(57);
    EXPECT_EQ(panel->getEnergyPrompt(), prompt) << "it stays 2 s after growing";
    frames(4);
    EXPECT_EQ(panel->getEnergyPrompt(), nullptr);

    panel->replayCallback(nullptr);
    prompt = panel->getEnergyPrompt();
    ASSERT_NE(prompt, nullptr);
    panel->doAction1();
    EXPECT_EQ(panel->getEnergyPrompt(), nullptr);
    EXPECT_EQ(prompt->getParent(), nullptr) << "doAction1 ends the prompt at once";
}

TEST_F(PauseQuitPanelTest, PushKeepsTheFirstFlagsAndPopFollowsThem)
{
    EXPECT_EQ(QuitPanel::pushQuitPanel(7u), 7u);
    // The second push returns its own argument, but the stored flags stay at 7: only the push that
    // opens the panel decides what is remembered.
    EXPECT_EQ(QuitPanel::pushQuitPanel(0u), 0u);
    EXPECT_TRUE(QuitPanel::s_bHasQuitPanel);
    EXPECT_EQ(QuitPanel::s_nPauseFlags, 7u);

    // 11 is 1011 and the stored 7 is 0111; the 3 expected after the pop is what they have in
    // common. As flags remain, the run stays paused and only the hide event is sent.
    GlobalData::setPauseFlags(11);
    QuitPanel::popQuitPanel();
    EXPECT_EQ(GlobalData::getPauseFlags(), 3u);
    EXPECT_EQ(sent, std::vector<std::string>({UserEvent::QUIT_PANEL_HIDE}));
    EXPECT_FALSE(QuitPanel::s_bHasQuitPanel);
    // The stored flags go back to 0 with the open state, so the next push counts as a first one
    // again.
    EXPECT_EQ(QuitPanel::s_nPauseFlags, 0u);

    QuitPanel::popQuitPanel();  // none open: nothing
    EXPECT_EQ(sent.size(), 1u);

    // With 0 stored, nothing of the 11 is kept. No flag is left to hold the run, so this pop ends
    // with the resume event.
    QuitPanel::pushQuitPanel(0u);
    GlobalData::setPauseFlags(11);
    QuitPanel::popQuitPanel();
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);
    EXPECT_EQ(sent.back(), UserEvent::RESUME_GAME);
}

TEST_F(PauseQuitPanelTest, TheQuitPanelHasItsTwoChoices)
{
    QuitPanel* panel = QuitPanel::create();
    ASSERT_NE(panel, nullptr);
    // Backdrop, title, okay, cancel.
    ASSERT_EQ(panel->getChildrenCount(), 4u);
    // 0.35 and 0.65 of 1280 are 448 and 832, each 192 away from the middle at 640.
    EXPECT_EQ(panel->getChildren()[2]->getPosition(), pf::Vec2(0.35f * 1280.0f, 270.0f));
    EXPECT_EQ(panel->getChildren()[3]->getPosition(), pf::Vec2(0.65f * 1280.0f, 270.0f));
    EXPECT_EQ(panel->getChildren()[1]->getNumberOfRunningActions(), 2u) << "the title shakes";
    // The push has to come first: with no panel open, the flag would be false anyway and the check
    // after cancel would prove nothing.
    QuitPanel::pushQuitPanel(0u);
    panel->cancelCallback(nullptr);
    EXPECT_FALSE(QuitPanel::s_bHasQuitPanel);
}

} // namespace
