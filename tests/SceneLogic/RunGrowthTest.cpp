#include "WorldTestFixture.h"

#include "SceneLogic/CoreScene.h"
#include "data/GlobalData.h"
#include "RunDriver.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

#include <cstdio>
#include "objects/Coin.h"
#include <map>
#include <string>
#include <typeinfo>

using RunGrowthTest = WorldTest;

namespace {
void tally(const pf::Node* node, std::map<std::string, int>& out, const std::string& path, int depth)
{
    std::string key = path + "/" + typeid(*node).name();
    out[key]++;
    if (depth < 6)
        for (const pf::Node* c : node->getChildren())
            tally(c, out, key, depth + 1);
}
}

TEST_F(RunGrowthTest, Probe)
{
    RunDriver driver;
    ASSERT_TRUE(driver.start({5, 1, 1}));
    std::map<std::string, int> a, b;
    driver.play(60.0f);
    tally(pf::Engine::getInstance()->getRunningScene(), a, "", 0);
    driver.play(240.0f);
    tally(pf::Engine::getInstance()->getRunningScene(), b, "", 0);
    std::map<std::string,int> st;
    for (pf::Node* n : driver.scene()->getEffectLayer()->getChildren())
        if (auto* c = dynamic_cast<Coin*>(n))
            st[std::to_string(c->getTouchState()) + " vis=" + std::to_string(c->isVisible()) + " act=" + std::to_string(c->getNumberOfRunningActions()) + " ref=" + std::to_string(c->getReferenceCount())]++;
    for (auto& e : st) std::printf("%4d %s\n", e.second, e.first.c_str());
    for (auto& e : b)
        if (e.second != a[e.first])
            std::printf("%5d %5d %s\n", a[e.first], e.second, e.first.c_str());
}
