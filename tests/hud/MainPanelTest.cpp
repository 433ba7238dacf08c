// The run HUD: kill counter by mode and side, the item-use mask with the locks,
// the jump phases and hint paths, the cooldown, the letterbox across the rainbow
// run, the counters' labels.
#include "hud/HudTest.h"

#include "AppDelegate.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "hud/IconButton.h"
#include "hud/MainPanel.h"
#include "hud/PropItemWrapper.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"

#include <string>
#include <vector>

namespace {

// Records what the HUD sends, in order, so the tests compare whole sequences and notice an extra
// event as well as a missing one. The HUD itself is a single shared object whose state carries
// over from test to test, which is why each test sets the data it depends on before attaching it.
class MainPanelTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        // This flag is global and the first hinted jump sets it, so it is cleared both before and
        // after each test.
        ISTEACH_JUMP = false;
        pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
        // An event without data is recorded as -1, which cannot be mistaken for one of the phases
        // 1 to 3.
        dispatcher->addCustomListener(UserEvent::JUMP, [this](pf::EventCustom* e) {
            jumps.push_back(e->getUserData() != nullptr ? *static_cast<int*>(e->getUserData()) : -1);
        });
        dispatcher->addCustomListener(UserEvent::USE_SKILL, [this](pf::EventCustom* e) {
            skills.push_back(*static_cast<int*>(e->getUserData()));
        });
        // Each listener captures its name by value, because the loop variable is gone by the time
        // an event arrives.
        for (const std::string& name : {UserEvent::RESUME_GAME, UserEvent::PAUSE_GAME, UserEvent::GUIDE_HIDE_ARROW})
            dispatcher->addCustomListener(name, [this, name](pf::EventCustom*) { sent.push_back(name); });
    }
    void TearDown() override
    {
        ISTEACH_JUMP = false;
        HudTest::TearDown();
    }
    // Puts the shared HUD on the test's scene as a new run would. It may still hang on an earlier
    // parent, and a node cannot have two, so it is taken off first. onAddedToStage then makes it
    // follow the current mode, side and flags; data set after this call may not show until the
    // next attach.
    MainPanel* attach()
    {
        MainPanel* hud = MainPanel::getInstance();
        hud->removeFromParentAndCleanup(false);
        m_scene->addChild(hud);
        hud->onAddedToStage();
        return hud;
    }
    std::vector<int> jumps;
    std::vector<int> skills;
    std::vector<std::string> sent;
};

TEST_F(MainPanelTest, OneHudMovesBetweenParents)
{
    MainPanel* hud = MainPanel::getInstance();
    EXPECT_EQ(hud, MainPanel::getInstance());
    pf::Node* first = pf::Node::create();
    pf::Node* second = pf::Node::create();
    m_scene->addChild(first);
    m_scene->addChild(second);
    first->addChild(hud);
    hud->removeFromParentAndCleanup(false);
    second->addChild(hud);
    EXPECT_EQ(hud->getParent(), second);
    // The HUD's own parent pointer is not enough: the first node must also have dropped it from
    // its children, or it would be held in two places.
    EXPECT_TRUE(first->getChildren().empty());
}

TEST_F(MainPanelTest, KillCounterFollowsModeAndSide)
{
    struct Row
    {
        int mode;
        bool wolf;
        const char* shown;
        float labelX;
        bool counterIsWolfIcon;
    };
    // A wolf counts rabbits in every mode. A rabbit sees the skull in modes 0 and 1 and the wolf
    // in mode 2, yet the counter's own icon is the wolf in all three, so in the skull rows the
    // counter holds an icon that is not visible.
    const Row rows[] = {
        {0, true, "rabbit", 504.0f, false}, {1, true, "rabbit", 504.0f, false}, {0, false, "skull", 484.0f, true},
        {1, false, "skull", 484.0f, true},  {2, true, "rabbit", 504.0f, false}, {2, false, "wolf", 484.0f, true},
    };
    for (const Row& row : rows) {
        GlobalData::getInstance()->setWolfPlayer(row.wolf);
        GlobalData::getInstance()->setGameMode(row.mode);
        MainPanel* hud = attach();
        const std::string tag = std::to_string(row.mode) + (row.wolf ? " wolf" : " rabbit");
        EXPECT_EQ(hud->getRabbitIcon()->isVisible(), std::string(row.shown) == "rabbit") << tag;
        EXPECT_EQ(hud->getWolfIcon()->isVisible(), std::string(row.shown) == "wolf") << tag;
        EXPECT_EQ(hud->getSkullIcon()->isVisible(), std::string(row.shown) == "skull") << tag;
        EXPECT_FLOAT_EQ(hud->getKillLabel()->getPositionX(), row.labelX) << tag;
        EXPECT_EQ(hud->getKillCounter()->getIcon(), row.counterIsWolfIcon ? hud->getWolfIcon() : hud->getRabbitIcon())
            << tag;
        EXPECT_EQ(hud->getDistanceLabel()->isVisible(), row.mode == 1) << tag;
        EXPECT_EQ(hud->getVersusTimeLabel()->isVisible(), row.mode == 2) << tag;
    }
}

TEST_F(MainPanelTest, DeathsAndKillsCountBySide)
{
    GlobalData::getInstance()->setWolfPlayer(false);
    GlobalData::getInstance()->setGameMode(0);
    MainPanel* hud = attach();
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    // For the rabbit side, a death event adds one and the kill event with its 3 is ignored, so the
    // counter shows 1.
    dispatcher->dispatchCustomEvent(UserEvent::CHANGE_NUM_OF_DEATHS);
    int three = 3;
    dispatcher->dispatchCustomEvent(UserEvent::GET_KILL_ANIMATION, &three);
    frames(2);
    EXPECT_FLOAT_EQ(hud->getKillCounter()->getShownNumber(), 1.0f);

    GlobalData::getInstance()->setWolfPlayer(true);
    GlobalData::getInstance()->setGameMode(1);
    hud = attach();
    dispatcher->dispatchCustomEvent(UserEvent::GET_KILL_ANIMATION, &three);
    dispatcher->dispatchCustomEvent(UserEvent::GET_KILL_ANIMATION);  // no data, no change
    frames(2);
    // Now the kill event's number counts. The 1 from the first half is not carried over, and the
    // event without data leaves the 3 as it is.
    EXPECT_FLOAT_EQ(hud->getKillCounter()->getShownNumber(), 3.0f);
}

TEST_F(MainPanelTest, DistanceAndVersusLabels)
{
    MainPanel* hud = attach();
    struct Row
    {
        float distance;
        const char* shown;
    };
    // The label shows full steps of 50: 249.9 / 50 is 4.998 and gives 4, while 50.0 and 50.7 both
    // give 1. Rounding to the nearest would turn the first into 5.
    for (const Row& row : {Row{249.9f, "4"}, Row{50.0f, "1"}, Row{50.7f, "1"}}) {
        GlobalData::getInstance()->setDistance(row.distance);
        hud->update(0.0f);
        EXPECT_EQ(hud->getDistanceLabel()->getString(), row.shown) << row.distance;
    }
    // Going past the end shows that the remaining time stops at 0 instead of turning negative.
    VersusData::getInstance()->update(181.0f);  // well past the end
    hud->update(0.0f);
    EXPECT_EQ(hud->getVersusTimeLabel()->getString(), "0");
}

TEST_F(MainPanelTest, MaskAndLocksDecideTheItemButtons)
{
    GlobalData::setGuideFlags(0x11);
    GlobalData* data = GlobalData::getInstance();
    // With two of each item in stock, a disabled button below cannot be put down to an empty
    // supply.
    data->setNumOfLeaves(2);
    data->setNumOfBananas(2);
    data->setNumOfStones(2);
    struct Row
    {
        std::vector<std::string> unlocked;
        bool peachOn;
        bool gourdOn;
    };
    for (const Row& row : {Row{{}, false, false}, Row{{"peach"}, true, false}, Row{{"peach", "gourd"}, true, true}}) {
        data->setUnlockedItemNames(row.unlocked);
        MainPanel* hud = attach();
        hud->clearUseItemBits(MainPanel::USE_ITEM_BITS_ALL);
        // 30 is 11110 in binary, so the lowest bit is still missing, and that single gap keeps all
        // three buttons off, whatever is unlocked. Setting 1 afterwards closes it. The knife then
        // comes on in every row; the peach and the gourd also need their unlock.
        hud->setUseItemBits(30);
        EXPECT_FALSE(hud->getKnifeButton()->isEnabled());
        EXPECT_FALSE(hud->getPeachButton()->isEnabled());
        EXPECT_FALSE(hud->getGourdButton()->isEnabled());
        hud->setUseItemBits(1);
        EXPECT_TRUE(hud->getKnifeButton()->isEnabled());
        EXPECT_EQ(hud->getPeachButton()->isEnabled(), row.peachOn);
        // A locked item is hidden as well as disabled, so its button gives no sign of itself.
        EXPECT_EQ(hud->getPeachButton()->isVisible(), row.peachOn);
        EXPECT_EQ(hud->getGourdButton()->isEnabled(), row.gourdOn);
        EXPECT_EQ(hud->getGourdButton()->isVisible(), row.gourdOn);
    }
}

TEST_F(MainPanelTest, ItemUseByButtonAndKey)
{
    GlobalData* data = GlobalData::getInstance();
    data->setNumOfLeaves(1);
    data->setNumOfBananas(1);
    data->setNumOfStones(0);
    MainPanel* hud = attach();
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    // Keys ignore the buttons' state (the peach is locked and hidden here).
    dispatcher->dispatchKey(pf::KeyCode::KEY_LEFT_ARROW, true);
    dispatcher->dispatchKey(pf::KeyCode::KEY_BACKSPACE, true);
    dispatcher->dispatchKey(pf::KeyCode::KEY_RIGHT_ARROW, true);  // no stones
    // The left arrow uses a banana and sends skill 9, backspace uses a leaf and sends 11. The
    // right arrow sends nothing, since the stock of stones is 0.
    EXPECT_EQ(skills, (std::vector<int>{9, 11}));
    EXPECT_EQ(data->getStatBananaUse(), 1);
    EXPECT_EQ(data->getStatLeafUse(), 1);

    // One cool-down covers all three item buttons: each gets a timer, and the knife press that
    // follows sends no skill, so the list stays at two.
    hud->setItemCoolDownTime(4.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(hud->getCoolDownTimer(i), nullptr);
    hud->useItemCallback(hud->getKnifeButton());
    EXPECT_EQ(skills.size(), 2u);
    // 125 frames are about 4.17 s, just past the cool-down of 4 s; the timers must be gone by
    // then, not merely at zero.
    frames(125);
    EXPECT_FLOAT_EQ(hud->getCoolDownTime(), 0.0f);
    EXPECT_EQ(hud->getCoolDownTimer(0), nullptr);
    // The rainbow run blocks item use too. Of the two presses only the one after the flag is
    // cleared adds an 11, which tells this block from the cool-down that has already ended.
    GlobalData::bRainbowMode = true;
    hud->useItemCallback(hud->getKnifeButton());
    GlobalData::bRainbowMode = false;
    hud->useItemCallback(hud->getKnifeButton());
    EXPECT_EQ(skills, (std::vector<int>{9, 11, 11}));
}

TEST_F(MainPanelTest, JumpPhasesByTouch)
{
    using Type = pf::Widget::TouchEventType;
    MainPanel* hud = attach();
    for (Type type : {Type::BEGAN, Type::MOVED, Type::ENDED, Type::CANCELED})
        hud->jumpCallback2(hud->getJumpButton(), type);
    // A cancelled touch releases the key (phase 2), as a lift does.
    EXPECT_EQ(jumps, (std::vector<int>{1, 3, 2, 2}));
    // The icon button centres this rectangle on its content, so its size alone decides how far the
    // touch area reaches.
    EXPECT_FLOAT_EQ(hud->getJumpButton()->getTouchRect().size.width, 360.0f);
}

TEST_F(MainPanelTest, TheFirstHintedTouchSendsPhaseOneTwice)
{
    using Type = pf::Widget::TouchEventType;
    GlobalData::setGuideFlags(0);
    MainPanel* hud = attach();
    // Bits 1 and 2 stand for the pause that holds the run during the hint. They are set by hand
    // here so the test can see the first touch clear them.
    GlobalData::setPauseBits(3);
    hud->guideJump1(true);
    EXPECT_EQ(hud->getGuideType(), MainPanel::HUD_GUIDE_JUMP);
    EXPECT_EQ(hud->getDimmer()->getParent(), hud);
    // While the hint lasts, the button is a direct child of the HUD like the dimmer, and it starts
    // from the middle of the screen.
    EXPECT_EQ(hud->getJumpButton()->getParent(), hud);
    EXPECT_EQ(hud->getJumpButton()->getPosition(), pf::Vec2(640.0f, 360.0f));
    // A move without a touch before it must be dropped, or the game would get phase 3 for a jump
    // that never began.
    hud->jumpCallback2(hud->getJumpButton(), Type::MOVED);  // before the first touch: nothing
    EXPECT_TRUE(jumps.empty());
    // Half a second is the middle of the fly-in of 1 s, so the touch comes while the button is
    // still moving.
    frames(15);
    hud->jumpCallback2(hud->getJumpButton(), Type::BEGAN);
    // A single touch sends phase 1 twice here, whereas a touch without a hint sends it once.
    EXPECT_EQ(jumps, (std::vector<int>{1, 1}));
    EXPECT_TRUE(ISTEACH_JUMP);
    EXPECT_FALSE(GlobalData::anyPauseBitSet(3));
    EXPECT_EQ(hud->getGuideType(), MainPanel::HUD_GUIDE_NONE);
    EXPECT_EQ(hud->getDimmer()->getParent(), nullptr);
    // The jump button is mirrored in its normal place, so the hint has to restore the sign of the
    // x scale as well as the size.
    EXPECT_FLOAT_EQ(hud->getJumpButton()->getScaleX(), -1.0f);
    EXPECT_FLOAT_EQ(hud->getJumpButton()->getScaleY(), 1.0f);
    EXPECT_EQ(sent, (std::vector<std::string>{UserEvent::RESUME_GAME, UserEvent::GUIDE_HIDE_ARROW}));
}

TEST_F(MainPanelTest, JumpHintPathsByCount)
{
    struct Row
    {
        unsigned count;
        bool arrowShownAtOnce;
        pf::Vec2 arrowStart;
        bool caption;
        pf::Vec2 captionAt;
    };
    // The count of hints already given picks the path. Only count 0 hides the arrow at first;
    // counts 1 and 2 start it at the right, the others above the middle; counts 1 and 4 have no
    // caption.
    const Row rows[] = {
        {0, false, pf::Vec2(640.0f, 500.0f), true, pf::Vec2(1094.0f, 80.0f)},
        {1, true, pf::Vec2(1180.0f, 240.0f), false, pf::Vec2()},
        {2, true, pf::Vec2(1180.0f, 240.0f), true, pf::Vec2(1140.0f, 70.0f)},
        {3, true, pf::Vec2(640.0f, 500.0f), true, pf::Vec2(1100.0f, 70.0f)},
        {4, true, pf::Vec2(640.0f, 500.0f), false, pf::Vec2()},
    };
    for (const Row& row : rows) {
        GlobalData::setGuideFlags(row.count);
        MainPanel* hud = attach();
        hud->guideJump1(true);
        ASSERT_NE(hud->getGuideArrow(), nullptr);
        EXPECT_EQ(hud->getGuideArrow()->isVisible(), row.arrowShownAtOnce) << row.count;
        EXPECT_EQ(hud->getGuideArrow()->getPosition(), row.arrowStart) << row.count;
        EXPECT_EQ(hud->getGuideText() != nullptr, row.caption) << row.count;
        // A failed EXPECT does not end the test, so the pointer is tested again before it is used.
        if (row.caption && hud->getGuideText() != nullptr) {
            EXPECT_EQ(hud->getGuideText()->getPosition(), row.captionAt) << row.count;
        }
        // 32 frames are about 1.07 s, just past the fly-in, so the arrow of count 0 has appeared
        // as well.
        frames(32);
        EXPECT_TRUE(hud->getGuideArrow()->isVisible()) << row.count;
        EXPECT_TRUE(hud->getJumpButton()->isEnabled()) << row.count;
        // Withdrawing the hint must remove the arrow; the HUD is shared, so a leftover would reach
        // the next row.
        hud->guideJump1(false);
        EXPECT_EQ(hud->getGuideArrow(), nullptr);
    }
}

TEST_F(MainPanelTest, ItemHintDimsOnlyTheFirstTime)
{
    // The lower hex digit counts jump hints and the next one item hints. 0x01 therefore means that
    // no item hint has been given yet, and 0x11 further down that one has.
    GlobalData::setGuideFlags(0x01);
    MainPanel* hud = attach();
    hud->guideUseItem(true);
    EXPECT_EQ(hud->getDimmer()->getParent(), hud);
    EXPECT_EQ(hud->getKnifeButton()->getPosition(), pf::Vec2(640.0f, 360.0f));
    EXPECT_FALSE(hud->getGuideArrow()->isVisible());
    frames(32);
    EXPECT_TRUE(hud->getGuideArrow()->isVisible());
    // A leaf is put in stock so that the press is a real use, which is what ends the hint.
    GlobalData::getInstance()->setNumOfLeaves(1);
    hud->useItemCallback(hud->getKnifeButton());
    EXPECT_EQ(hud->getGuideType(), MainPanel::HUD_GUIDE_NONE);
    // The knife's normal scale is 0.8, not 1, so the end of the hint has to restore the button's
    // own value.
    EXPECT_FLOAT_EQ(hud->getKnifeButton()->getScaleX(), 0.8f);
    EXPECT_EQ(hud->getDimmer()->getParent(), nullptr);

    GlobalData::setGuideFlags(0x11);
    hud->guideUseItem(true);
    EXPECT_EQ(hud->getDimmer()->getParent(), nullptr);
    // The later hint skips the dimming and the fly-in, so its arrow is visible without a frame
    // having to pass.
    EXPECT_TRUE(hud->getGuideArrow()->isVisible());
}

TEST_F(MainPanelTest, AnEndedHintPutsItsButtonBackHome)
{
    using Type = pf::Widget::TouchEventType;
    struct Row
    {
        bool jump;
        int framesBeforeUse;  // 1/30 s each: the fly-in takes 1 s
    };
    // Ten frames end the hint a third of the way into the fly-in, 45 frames half a second after
    // it. Both moments are tried for both buttons, since a running move and a finished one leave
    // the button in different places.
    const Row rows[] = {{true, 10}, {false, 10}, {true, 45}, {false, 45}};
    for (const Row& row : rows) {
        GlobalData::setGuideFlags(0);
        GlobalData::getInstance()->setNumOfLeaves(1);
        MainPanel* hud = attach();
        IconButton* button = row.jump ? hud->getJumpButton() : hud->getKnifeButton();
        // The home position has to be read before the hint starts, because the hint moves the
        // button to the middle at once.
        const pf::Vec2 home = button->getPosition();
        GlobalData::setPauseBits(3);
        row.jump ? hud->guideJump1(true) : hud->guideUseItem(true);
        ASSERT_EQ(button->getPosition(), pf::Vec2(640.0f, 360.0f));
        frames(row.framesBeforeUse);
        if (row.jump)
            hud->jumpCallback2(button, Type::BEGAN);
        else
            hud->useItemCallback(button);
        ASSERT_EQ(hud->getGuideType(), MainPanel::HUD_GUIDE_NONE) << row.jump << " " << row.framesBeforeUse;
        EXPECT_EQ(button->getPosition(), home) << row.jump << " " << row.framesBeforeUse;
        // 40 frames outlast whatever is left of the fly-in: after 10 frames, 20 would remain. A
        // move that was not stopped would pull the button away from home during this time.
        frames(40);
        EXPECT_EQ(button->getPosition(), home) << row.jump << " " << row.framesBeforeUse;
        // The touch that began above is ended by a lift, so the shared HUD does not enter the next
        // row with the jump still held.
        if (row.jump)
            hud->jumpCallback2(button, Type::ENDED);
    }
}

TEST_F(MainPanelTest, LetterboxHidesTheControlsAndSurvivesTheRainbowRun)
{
    GlobalData::setGuideFlags(0x11);
    MainPanel* hud = attach();
    hud->showSuperModeMask(true);
    EXPECT_EQ(hud->getSuperModeShowState(), 1);
    EXPECT_EQ(hud->getLetterbox()->getParent(), hud);
    EXPECT_FALSE(hud->getButtonContainer()->isVisible());
    // The bars slide in, which takes less than 12 frames (0.4 s). The top bar then rests with its
    // centre 45 below the upper edge of 720.
    frames(12);
    EXPECT_EQ(hud->getTopBar()->getPosition(), pf::Vec2(640.0f, 675.0f));
    // Inert while shown.
    hud->pauseCallback(nullptr);
    hud->jumpCallback2(hud->getJumpButton(), pf::Widget::TouchEventType::BEGAN);
    EXPECT_TRUE(jumps.empty());
    EXPECT_FALSE(GlobalData::anyPauseBitSet(7));

    GlobalData::bRainbowMode = true;
    // attach returns the same HUD, so hud stays valid. The rainbow run hides the letterbox and
    // reports state 0, yet the HUD has to remember that it was shown: the next attach without the
    // flag brings back state 1.
    attach();
    EXPECT_EQ(hud->getSuperModeShowState(), 0);
    EXPECT_FALSE(hud->getLetterbox()->isVisible());
    GlobalData::bRainbowMode = false;
    attach();
    EXPECT_EQ(hud->getSuperModeShowState(), 1);
    EXPECT_TRUE(hud->getLetterbox()->isVisible());

    hud->showSuperModeMask(false);
    EXPECT_EQ(hud->getSuperModeShowState(), 0);
    // The controls return at once, while the letterbox leaves the HUD only after sliding out,
    // hence the 12 frames before its parent is checked.
    EXPECT_TRUE(hud->getButtonContainer()->isVisible());
    frames(12);
    EXPECT_EQ(hud->getLetterbox()->getParent(), nullptr);
    hud->showSuperModeMask(false);  // while hidden: nothing
    EXPECT_EQ(hud->getLetterbox()->getParent(), nullptr);
}

TEST_F(MainPanelTest, PauseButtonSetsFlagsSeven)
{
    MainPanel* hud = attach();
    hud->pauseCallback(nullptr);
    // 7 sets the three lowest flags, 1 + 2 + 4, the same three that resuming from the pause menu
    // clears.
    EXPECT_EQ(GlobalData::getPauseFlags(), 7u);
    EXPECT_EQ(sent, (std::vector<std::string>{UserEvent::PAUSE_GAME}));
}

} // namespace
