// The guide hand overlay: the point summed up to the content node, no second
// lift of the same target, the way back on close, and a fresh overlay after it.
#include "screens/MetaScreenTest.h"

#include "SceneLayerBase.h"
#include "platform/nodes/Sprite.h"
#include "screens/GuideOverlay.h"

namespace {

class GuideScreen : public SceneLayerBase
{
public:
    static GuideScreen* create()
    {
        auto* layer = new GuideScreen();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

TEST_F(MetaScreenTest, TheGuideLiftsOnceAndPutsTheTargetBack)
{
    GuideScreen* screen = GuideScreen::create();
    show(screen);
    pf::Sprite* holder = pf::Sprite::create();
    holder->setPosition(100.0f, 50.0f);
    screen->getContentNode()->addChild(holder);
    pf::Sprite* target = pf::Sprite::create();
    target->setPosition(30.0f, 20.0f);
    holder->addChild(target, 7);

    GuideOverlay guide(screen);
    EXPECT_TRUE(guide.open(target, &GuideOverlay::kLevelUpButton, nullptr));
    ASSERT_NE(guide.getOverlay(), nullptr);
    EXPECT_EQ(target->getParent(), guide.getOverlay());
    EXPECT_EQ(target->getPosition(), pf::Vec2(130.0f, 70.0f));
    EXPECT_EQ(guide.getHand()->getPosition(), pf::Vec2(130.0f, -50.0f));
    EXPECT_FLOAT_EQ(guide.getHand()->getRotation(), 180.0f);

    // Again with the same target: nothing is lifted twice, the overlay stays.
    EXPECT_FALSE(guide.open(target, &GuideOverlay::kLevelUpButton, nullptr));
    EXPECT_EQ(target->getPosition(), pf::Vec2(130.0f, 70.0f));

    guide.close();
    EXPECT_EQ(guide.getOverlay(), nullptr);
    EXPECT_EQ(target->getParent(), holder);
    EXPECT_EQ(target->getPosition(), pf::Vec2(30.0f, 20.0f));
    EXPECT_EQ(target->getLocalZOrder(), 7);
    guide.close();  // closing when closed does nothing

    EXPECT_TRUE(guide.open(nullptr, nullptr, nullptr)) << "a later open builds a new overlay";
    EXPECT_EQ(guide.getTarget(), nullptr);
}

} // namespace
