/*
 * Puts one check box in a running scene and works it in two ways: by touches sent through the
 * engine's event dispatcher, and by direct calls to its setters. A tap has to change the selection
 * and notify the listeners, while a setter has to change it without a notice. The remaining checks
 * tie the state to the visible images and the touch area to the background's size.
 */
#include "platform/ui/CheckBox.h"

#include "platform/nodes/Sprite.h"
#include "platform/nodes/Texture2D.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pf::CheckBox;
using pf::Engine;
using pf::TouchPhase;
using pf::Vec2;

namespace {

// The settings screen's switch: 180 x 90 images (image manifest).
const char* const kBackground = "Images/ui/btnSelected01.png";
const char* const kCross = "Images/ui/btnSelected02.png";
const Vec2 kPos(400.0f, 300.0f);

class CheckBoxTest : public EngineFixture {
protected:
    void SetUp() override
    {
        m_scene = runScene();
        m_box = CheckBox::create(kBackground, kBackground, kCross, kBackground, kBackground);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use m_box
        // without a null check.
        ASSERT_NE(m_box, nullptr);
        m_box->setPosition(kPos);
        m_scene->addChild(m_box);
    }

    void tap(const Vec2& down, const Vec2& up)
    {
        pf::EventDispatcher* d = Engine::getInstance()->getEventDispatcher();
        d->dispatchTouch(TouchPhase::BEGAN, 1, down);
        d->dispatchTouch(TouchPhase::ENDED, 1, up);
    }

    pf::Scene* m_scene = nullptr;
    CheckBox* m_box = nullptr;
};

TEST_F(CheckBoxTest, TapTogglesAndCallbacksSeeTheNewState)
{
    // Both listeners write to one log, so the final comparison proves the order between them as
    // well as the state each one read from the sender.
    std::vector<std::string> log;
    m_box->addEventListener([&log](pf::Ref* sender, CheckBox::EventType type) {
        const bool selected = static_cast<CheckBox*>(sender)->isSelected();
        log.push_back(std::string(type == CheckBox::EventType::SELECTED ? "selected" : "unselected") +
                      (selected ? ":on" : ":off"));
    });
    m_box->addClickEventListener([&log](pf::Ref* sender) {
        log.push_back(std::string("click") + (static_cast<CheckBox*>(sender)->isSelected() ? ":on" : ":off"));
    });

    tap(kPos, kPos);
    tap(kPos, kPos);
    EXPECT_EQ(log, (std::vector<std::string>{"selected:on", "click:on", "unselected:off", "click:off"}));
}

TEST_F(CheckBoxTest, ReleaseOutsideOrDisabledChangesNothing)
{
    int calls = 0;
    m_box->addEventListener([&calls](pf::Ref*, CheckBox::EventType) { ++calls; });
    // Half of the 180 wide image is 90, so the box ends at x 490 and a release at x 600 misses it.
    tap(kPos, Vec2(kPos.x + 200, kPos.y)); // released outside
    EXPECT_FALSE(m_box->isSelected());
    m_box->setEnabled(false);
    tap(kPos, kPos);
    EXPECT_FALSE(m_box->isSelected());
    EXPECT_EQ(calls, 0);
}

TEST_F(CheckBoxTest, SetSelectedIsSilentAndDrivesTheMark)
{
    int calls = 0;
    m_box->addEventListener([&calls](pf::Ref*, CheckBox::EventType) { ++calls; });
    EXPECT_FALSE(m_box->getRendererFrontCross()->isVisible());
    m_box->setSelected(true);
    EXPECT_TRUE(m_box->isSelected());
    EXPECT_TRUE(m_box->getRendererFrontCross()->isVisible());
    EXPECT_TRUE(m_box->getRendererBackground()->isVisible());
    EXPECT_EQ(calls, 0);

    // Not bright: the disabled parts show instead.
    m_box->setBright(false);
    EXPECT_FALSE(m_box->getRendererBackground()->isVisible());
    EXPECT_TRUE(m_box->getRendererBackgroundDisabled()->isVisible());
    EXPECT_TRUE(m_box->getRendererFrontCrossDisabled()->isVisible());
    EXPECT_FALSE(m_box->getRendererFrontCross()->isVisible());
    // Clearing the selection must also hide the disabled cross, the one on show while the box is
    // not bright.
    m_box->setSelected(false);
    EXPECT_FALSE(m_box->getRendererFrontCrossDisabled()->isVisible());
}

TEST_F(CheckBoxTest, HitAreaIsTheBackground)
{
    // The background's size is the image manifest's.
    const pf::Texture2D* background = pf::TextureCache::getInstance()->addImage(kBackground);
    ASSERT_NE(background, nullptr);
    const pf::Size size = background->getContentSize();
    // The probes below sit one unit either side of an edge, so the size must exceed 2 for them to
    // mean anything. With 180 x 90 the first is (489, 344), just inside the corner, and the second
    // is (491, 300), just past the right edge.
    ASSERT_GT(size.width, 2.0f);
    ASSERT_GT(size.height, 2.0f);
    EXPECT_EQ(m_box->getContentSize(), size);
    EXPECT_TRUE(m_box->hitTest(Vec2(kPos.x + size.width / 2 - 1, kPos.y + size.height / 2 - 1)));
    EXPECT_FALSE(m_box->hitTest(Vec2(kPos.x + size.width / 2 + 1, kPos.y)));
}

} // namespace
