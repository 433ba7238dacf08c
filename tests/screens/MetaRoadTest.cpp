// One walk along the meta screens from the logo: the login times out, home,
// the settings and back, the mode choice through loading, the hero choice with
// its shop, the upgrade screen, the stage selection with its daily shop and a
// stage start. The scene stack ends one deep.
#include "screens/MetaScreenTest.h"

#include "ComLogoScene.h"
#include "SceneWrapper.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "screens/BrakmoorShop.h"
#include "screens/ChooseMode.h"
#include "screens/EntryScene.h"
#include "screens/LoginReward.h"
#include "screens/SelectRole.h"
#include "screens/SoundSetting.h"
#include "screens/UpgradePanel.h"

#include <vector>

namespace {

class MetaRoadTest : public MetaScreenTest
{
protected:
    template <typename T>
    T* waitFor(float maxSeconds = 12.0f)
    {
        for (float t = 0.0f; t < maxSeconds; t += 1.0f / 30.0f) {
            if (T* layer = find<T>(running()))
                return layer;
            frames(1);
        }
        return find<T>(running());
    }
    static size_t depth() { return pf::Engine::getInstance()->getSceneCount(); }
};

TEST_F(MetaRoadTest, FromTheLogoToAStageRun)
{
    GlobalData* data = GlobalData::getInstance();
    data->setSetupTimeStamp(DataClock::utcSeconds() - 20 * 86400);  // past the login week
    GlobalData::setGuideFlags(0x5 | 0xC0000);  // the tutorial and the upgrade hints are done
    data->setLastShopDay(DataClock::dayNumber() - 1);
    data->setLastWolfUnlockDay(DataClock::dayNumber());
    ZorvaneGame::getInstance();
    ZorvaneGame::registerScene(SCENE_RABBIT_STAGE, [this] {
        m_built.push_back(SCENE_RABBIT_STAGE);
        return pf::Scene::create();
    });
    pf::Engine::getInstance()->runWithScene(ComLogoScene::createScene());

    // Nobody answers the login: home after 8 s.
    ChooseMode* home = waitFor<ChooseMode>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(LoginReward::s_iCurDay, 21);
    EXPECT_EQ(depth(), 1u);

    tap(1216.0f, 656.0f);  // settings, pushed with a fade
    ASSERT_NE(waitFor<SoundSetting>(2.0f), nullptr);
    EXPECT_EQ(depth(), 2u);
    tap(1216.0f, 656.0f);  // close
    ASSERT_EQ(waitFor<ChooseMode>(1.0f), home);
    EXPECT_EQ(depth(), 1u);

    tap(256.0f, 90.0f);  // the stage mode, through loading
    SelectRole* heroes = waitFor<SelectRole>();
    ASSERT_NE(heroes, nullptr);
    EXPECT_FALSE(data->getWolfPlayer()) << "a later visit of the day opens on the rabbit side";

    tap(1280.0f - 60.0f, 360.0f);  // the shop on the rabbit side's edge
    ASSERT_NE(waitFor<BrakmoorShop>(2.0f), nullptr);
    EXPECT_EQ(depth(), 2u);
    tap(140.0f + 810.0f, 50.0f + 480.0f);  // close
    ASSERT_EQ(waitFor<SelectRole>(1.0f), heroes);
    EXPECT_EQ(depth(), 1u);

    tap(640.0f, 120.0f);  // start
    ASSERT_NE(waitFor<UpgradePanel>(1.0f), nullptr);
    tap(0.55f * 1280.0f, 80.0f);  // to the stage selection
    ASSERT_NE(waitFor<EntryScene>(1.0f), nullptr);
    // The day's first entry pushes the shop without a fade.
    ASSERT_NE(waitFor<BrakmoorShop>(1.0f), nullptr);
    EXPECT_EQ(depth(), 2u);
    tap(140.0f + 810.0f, 50.0f + 480.0f);
    ASSERT_NE(waitFor<EntryScene>(1.0f), nullptr);
    stepFor(0.3f);
    EXPECT_EQ(depth(), 1u);

    tap(340.0f, 560.0f);  // stage 1
    for (int i = 0; i < 10 && m_built.empty(); ++i)
        frames(1);
    EXPECT_EQ(m_built, std::vector<int>{SCENE_RABBIT_STAGE});
    EXPECT_EQ(data->getStageLevel(), 1);
    EXPECT_EQ(depth(), 1u);
}

} // namespace
