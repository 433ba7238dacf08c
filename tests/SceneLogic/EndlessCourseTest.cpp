// The endless course as the game lays it from the shipped chunks: a real
// TerrainInfinity slid over twenty minutes of running builds every pickup the
// chunks carry (the side's own power pickups, none of them in versus), and a
// real endless run flown by the pilot enters the rainbow run.
#include "SceneLogic/RunFixture.h"

#include "RunDriver.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/TerrainInfinity.h"
#include "data/GlobalData.h"
#include "objects/NpcBase.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Twenty minutes at the normal speed of 530 px/s.
constexpr float kTwentyMinutes = 20.0f * 60.0f * 530.0f;

struct tagCOURSE_CASE
{
    const char* name;
    bool wolf;
    int mode;
    std::vector<int> built;    // NPC types that must appear
    std::vector<int> missing;  // NPC types that must not
};

class EndlessCourseTest : public RunFixture
{
protected:
    void TearDown() override
    {
        BrakmoorSceneLayer::bonusRunMaker() = nullptr;
        RunFixture::TearDown();
    }
    // NPC type -> how many objects of it the terrain built over `distance`.
    std::map<int, int> slide(float distance)
    {
        start(pf::Scene::create());
        PhysicsScene physics;
        TerrainInfinity* terrain = TerrainInfinity::create();
        EXPECT_NE(terrain, nullptr);
        if (terrain == nullptr)
            return {};
        terrain->initPhysicsBody(physics.getWorld());
        pf::Engine::getInstance()->getRunningScene()->addChild(terrain);
        std::set<std::pair<int, int>> seen;  // (type, x) of every object built
        for (float d = 0.0f; d < distance; d += 128.0f) {
            GlobalData::getInstance()->setDistance(d);
            terrain->update(kFrame);
            for (NpcBase* npc : terrain->getNpcs())
                seen.insert({npc->getType(), static_cast<int>(npc->getPositionX())});
            pf::Engine::getInstance()->step(0.0f);
        }
        terrain->removeFromParent();
        std::map<int, int> built;
        for (const auto& object : seen)
            ++built[object.first];
        return built;
    }
};

TEST_F(EndlessCourseTest, TwentyMinutesOfCourseBuildEveryPickupOfTheChunks)
{
    // 3 mushroom, 5 stump, 6 snail, 7 stone, 9 banana, 11 leaf, 13 crow, 15 rock,
    // 16 frog, 21 boss; 8 apple / 17 wing and 12 meat / 10 carrot by side; 19, 20 forms.
    const std::vector<int> common = {3, 5, 6, 7, 9, 11, 13, 15, 16, 21};
    const tagCOURSE_CASE cases[] = {
        {"rabbit endless", false, GlobalData::GAME_MODE_INFINITY, {17, 10, 19, 20}, {8, 12}},
        {"wolf endless", true, GlobalData::GAME_MODE_INFINITY, {8, 12, 19, 20}, {17, 10}},
        {"rabbit versus", false, GlobalData::GAME_MODE_VERSUS, {}, {8, 10, 12, 17, 19, 20}},
    };
    for (const tagCOURSE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalData* data = GlobalData::getInstance();
        data->setWolfPlayer(c.wolf);
        data->setGameMode(c.mode);
        data->setUnlockedItemNames({"peach", "gourd"});
        pf::Random::seed(77);
        const std::map<int, int> built = slide(kTwentyMinutes);
        std::string all;
        for (const auto& entry : built)
            all += std::to_string(entry.first) + "x" + std::to_string(entry.second) + " ";
        std::vector<int> wanted = common;
        wanted.insert(wanted.end(), c.built.begin(), c.built.end());
        for (int type : wanted)
            EXPECT_GT(built.count(type) ? built.at(type) : 0, 0) << "type " << type << " never built: " << all;
        for (int type : c.missing)
            EXPECT_EQ(built.count(type), 0u) << "type " << type << " built: " << all;
        // About one mushroom per 40000 px, as the stages have them.
        const int mushrooms = built.count(3) ? built.at(3) : 0;
        EXPECT_GE(mushrooms, 5) << all;
        EXPECT_LE(mushrooms, 40) << all;
    }
}

TEST_F(EndlessCourseTest, AnEndlessRunEntersTheRainbowRunOnEachSide)
{
    std::vector<std::pair<int, bool>> asked;
    BrakmoorSceneLayer::bonusRunMaker() = [&asked](int kind, bool wolf) -> pf::Scene* {
        asked.emplace_back(kind, wolf);
        return nullptr;
    };
    for (int code : {5, 6}) {
        SCOPED_TRACE(code);
        asked.clear();
        RunDriver driver;
        RunDriver::tagRUN run;
        run.sceneCode = code;
        run.seed = 5;
        ASSERT_TRUE(driver.start(run));
        auto rainbow = [&asked] {
            for (const auto& entry : asked) {
                if (entry.first != 1)
                    return true;
            }
            return false;
        };
        while (driver.gameSeconds() < 20.0f * 60.0f && !rainbow())
            driver.frame();
        ASSERT_TRUE(rainbow()) << "no rainbow run in 20 minutes";
        EXPECT_EQ(asked.back().second, code == 6);
        std::printf("side %d: rainbow run asked after %.0f s of game time\n", code, driver.gameSeconds());
    }
}

}  // namespace
