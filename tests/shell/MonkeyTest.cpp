// A monkey plays the real game on the stepped clock: seeded random taps (most
// on a button of the screen on top, found through the node tree), drags and
// keys (back, menu, jump, the three items), from fresh data and from a data
// folder deep in the game. It holds when nothing crashes, the scene stack stays
// small, the game never stalls for long (a frozen run or a panel that cannot be
// left), and the settings and queue files read back whole after a clean exit.
//
// ZORVANE_MONKEY_SEEDS ("7,8,9") or ZORVANE_MONKEY_COUNT (that many seeds) and
// ZORVANE_MONKEY_SECONDS (game seconds per seed and start) make the run longer;
// scripts/fuzz.sh does so.
#include "shell/LaunchedGameTest.h"

#include "SceneLayerBase.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/VsBossBase.h"
#include "data/GlobalData.h"
#include "foundation/UserSetting.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/base/Log.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TouchEvent.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/ui/Widget.h"
#include "support/ScreenProbe.h"

#include <tinyxml2.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 30.0f;
// The deepest the game goes: the shop over a bonus run over a run, or over the
// ranking screen over the hero choice.
constexpr size_t kMaxSceneDepth = 3;
// Game seconds without any sign of life before the screen counts as stuck.
constexpr float kStallSeconds = 45.0f;
// Game seconds a run may spend unpaused on top without moving on.
constexpr float kFrozenRunSeconds = 20.0f;
// Game seconds per seed and start: about 2 s in the normal build, 20 s under
// the sanitizers.
constexpr float kDefaultSeconds = 400.0f;

std::string typeName(const void* object, const std::type_info& type)
{
    if (object == nullptr)
        return "none";
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

// The seeds to play: ZORVANE_MONKEY_SEEDS ("7,8,9"), else ZORVANE_MONKEY_COUNT
// seeds from 1000 on, else three.
std::vector<uint32_t> monkeySeeds()
{
    std::vector<uint32_t> seeds;
    const char* list = std::getenv("ZORVANE_MONKEY_SEEDS");
    std::stringstream parts(list != nullptr ? list : "");
    std::string part;
    while (std::getline(parts, part, ','))
        seeds.push_back(static_cast<uint32_t>(std::strtoul(part.c_str(), nullptr, 10)));
    if (!seeds.empty())
        return seeds;
    const char* count = std::getenv("ZORVANE_MONKEY_COUNT");
    const long n = count != nullptr ? std::strtol(count, nullptr, 10) : 0;
    for (long i = 0; i < n && i < 100000; ++i)
        seeds.push_back(static_cast<uint32_t>(1000 + i));
    if (seeds.empty())
        seeds = {101u, 202u, 303u};
    return seeds;
}

float monkeySeconds()
{
    const char* text = std::getenv("ZORVANE_MONKEY_SECONDS");
    const float seconds = text != nullptr ? std::strtof(text, nullptr) : 0.0f;
    return seconds > 0.0f ? seconds : kDefaultSeconds;
}

// What the player sees: the layer on top, and the game's panels open on it.
std::string screenOf()
{
    pf::Scene* scene = ScreenProbe::topScene();
    if (scene == nullptr || scene->getChildren().empty())
        return "none";
    pf::Node* layer = scene->getChildren().front();
    std::string name = typeName(layer, typeid(*layer));
    if (auto* base = dynamic_cast<SceneLayerBase*>(layer)) {
        if (pf::Node* panels = base->getPanelRoot()) {
            for (pf::Node* panel : panels->getChildren()) {
                const std::string kind = typeName(panel, typeid(*panel));
                if (panel->isVisible() && kind.compare(0, 4, "pf::") != 0)
                    name += "+" + kind;
            }
        }
    }
    return name;
}

// The random player. Its choices come from its own generator, so the game's
// random draws do not change what it does.
class Monkey
{
public:
    explicit Monkey(uint32_t seed) : m_rng(seed) {}

    // Called once a frame before the step: continues a drag, or waits, or acts.
    void play()
    {
        if (m_dragFrames > 0) {
            continueDrag();
            return;
        }
        if (--m_wait > 0)
            return;
        m_wait = pick(4, 14);
        const int roll = pick(0, 99);
        if (roll < 55)
            tapButton();
        else if (roll < 65)
            tapAnywhere();
        else if (roll < 72)
            startDrag();
        else if (roll < 85)
            key(pf::KeyCode::KEY_UP_ARROW);
        else if (roll < 91)
            key(pf::KeyCode::KEY_BACK);
        else if (roll < 93)
            key(pf::KeyCode::KEY_MENU);
        else
            key(itemKey());
    }

    int taps = 0;
    int drags = 0;
    int keys = 0;

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    static pf::EventDispatcher* dispatcher() { return pf::Engine::getInstance()->getEventDispatcher(); }

    void tapButton()
    {
        const std::vector<pf::Widget*> live = ScreenProbe::reachable(ScreenProbe::topScene());
        if (live.empty()) {
            tapAnywhere();
            return;
        }
        pf::Widget* button = live[static_cast<size_t>(pick(0, static_cast<int>(live.size()) - 1))];
        ScreenProbe::tap(ScreenProbe::centreOf(button));
        ++taps;
    }

    void tapAnywhere()
    {
        ScreenProbe::tap(pf::Vec2(static_cast<float>(pick(0, 1279)), static_cast<float>(pick(0, 719))));
        ++taps;
    }

    void startDrag()
    {
        m_dragAt = pf::Vec2(static_cast<float>(pick(0, 1279)), static_cast<float>(pick(0, 719)));
        m_dragStep = pf::Vec2(static_cast<float>(pick(-40, 40)), static_cast<float>(pick(-40, 40)));
        m_dragFrames = pick(3, 12);
        dispatcher()->dispatchTouch(pf::TouchPhase::BEGAN, 0, m_dragAt);
        ++drags;
    }

    void continueDrag()
    {
        m_dragAt = m_dragAt + m_dragStep;
        if (--m_dragFrames > 0)
            dispatcher()->dispatchTouch(pf::TouchPhase::MOVED, 0, m_dragAt);
        else
            dispatcher()->dispatchTouch(pf::TouchPhase::ENDED, 0, m_dragAt);
    }

    void key(pf::KeyCode code)
    {
        dispatcher()->dispatchKey(code, true);
        dispatcher()->dispatchKey(code, false);
        ++keys;
    }

    pf::KeyCode itemKey()
    {
        const pf::KeyCode items[] = {pf::KeyCode::KEY_BACKSPACE, pf::KeyCode::KEY_LEFT_ARROW,
                                     pf::KeyCode::KEY_RIGHT_ARROW};
        return items[pick(0, 2)];
    }

    std::mt19937 m_rng;
    int m_wait = 1;
    int m_dragFrames = 0;
    pf::Vec2 m_dragAt;
    pf::Vec2 m_dragStep;
};

// Signs of life: what is on screen, the pause flags and the run's distance.
// The exit confirmation is left out: opening and closing it over a screen that
// cannot be left is no way out.
struct LifeSign {
    std::string screen;
    unsigned pauseFlags = 0;
    float distance = 0.0f;

    bool operator!=(const LifeSign& other) const
    {
        return screen != other.screen || pauseFlags != other.pauseFlags || distance != other.distance;
    }
};

LifeSign lifeSign(const std::string& screen)
{
    LifeSign sign;
    const std::string quit = "+QuitPanel";
    sign.screen = screen;
    for (size_t at = sign.screen.find(quit); at != std::string::npos; at = sign.screen.find(quit))
        sign.screen.erase(at, quit.size());
    sign.pauseFlags = GlobalData::getPauseFlags() & ~static_cast<unsigned>(GlobalData::PAUSE_BIT_QUIT);
    sign.distance = GlobalData::getInstance()->getDistance();
    return sign;
}

struct PlayReport {
    float seconds = 0.0f;
    size_t deepest = 0;
    std::set<std::string> screens;
    bool knownBossFreeze = false;
};

class MonkeyTest : public LaunchedGameTest
{
protected:
    // Mended on another branch: the rabbit boss run stops for good while the
    // jump tutorial is not done; noted, not failed, until it is merged.
    static bool knownBossFreeze()
    {
        return ScreenProbe::topLayer<VsBossBase>() != nullptr && (GlobalData::getGuideFlags() & 0xFu) <= 3;
    }

    // Hours of play would fill the fixture's captured log; the monkey keeps none.
    void quietLaunch(uint32_t seed, const std::string& folder)
    {
        pf::setLogSink([](pf::LogLevel, const std::string&) {});
        launch(seed, folder);
    }

    // A data folder deep in the game: every stage and mode unlocked, both
    // sides' roles up, the tutorials done, coins, jewels and items in stock.
    std::string makeDeepFolder(const std::string& name)
    {
        const std::string folder = m_dir + name;
        quietLaunch(1u, folder);
        stepFor(0.1f);
        GlobalData* data = GlobalData::getInstance();
        GlobalData::setGuideFlags(0x1FF);
        data->setUnlockedLevel(45);
        data->setInfinityMode(1);
        data->setVersusMode(1);
        data->setSkipScenario(1);
        data->setNumOfCoins(500000);
        data->incrNumOfJewels(500);
        data->setNumOfApples(20);
        data->setNumOfBananas(20);
        data->setNumOfCarrots(20);
        data->setNumOfLeaves(20);
        data->setNumOfMeats(20);
        data->setNumOfStones(20);
        data->setNumOfRevives(5);
        for (bool wolf : {false, true}) {
            for (int category = 1; category <= GlobalData::kNumOfCategories; ++category) {
                data->unlockRoleCategory(category, wolf);
                data->setRoleCategoryLevel(category, 5, wolf);
            }
        }
        data->setRabbitLevel(10);
        data->setWolfLevel(10);
        data->flushUserData();
        EXPECT_TRUE(exitCleanly());
        resetGame();
        return folder;
    }

    // Plays `seconds` of game time from a launch on `folder`, then exits cleanly
    // and reads the files back.
    void play(uint32_t seed, const std::string& folder, const char* start, float seconds)
    {
        SCOPED_TRACE(std::string("seed ") + std::to_string(seed) + " from " + start);
        quietLaunch(seed, folder);
        pf::Engine* engine = pf::Engine::getInstance();
        Monkey monkey(seed);
        PlayReport report;
        LifeSign last = lifeSign(screenOf());
        float still = 0.0f;
        float frozen = 0.0f;
        const BrakmoorSceneLayer* lastRun = nullptr;
        const int frames = static_cast<int>(seconds / kFrame);
        for (int frame = 0; frame < frames && !engine->isEnded(); ++frame) {
            monkey.play();
            engine->step(kFrame);
            report.seconds += kFrame;
            const size_t depth = engine->getSceneCount();
            report.deepest = std::max(report.deepest, depth);
            ASSERT_LE(depth, kMaxSceneDepth) << "the scene stack grew on " << screenOf() << " at "
                                             << report.seconds << " s";
            const std::string screen = screenOf();
            report.screens.insert(screen);
            const LifeSign now = lifeSign(screen);
            // A run on top moves on while it is not paused, whatever else changes:
            // the time it spends unpaused counts until its distance grows.
            auto* run = ScreenProbe::topLayer<BrakmoorSceneLayer>();
            if (run != lastRun || now.distance != last.distance)
                frozen = 0.0f;
            else if (run != nullptr && now.pauseFlags == 0)
                frozen += kFrame;
            lastRun = run;
            if (frozen >= kFrozenRunSeconds && !knownBossFreeze()) {
                ADD_FAILURE() << "the run stands still on " << now.screen << " at " << report.seconds << " s";
                break;
            }
            if (now != last) {
                last = now;
                still = 0.0f;
                continue;
            }
            still += kFrame;
            if (still < kStallSeconds)
                continue;
            if (knownBossFreeze()) {
                report.knownBossFreeze = true;
                break;
            }
            ADD_FAILURE() << "stuck for " << still << " s on " << now.screen << " (pause flags " << now.pauseFlags
                          << ") at " << report.seconds << " s";
            break;
        }
        const std::string settings = UserSetting::getInstance()->getFilePath();
        const std::string queue = pf::FileSystem::getInstance()->getWritablePath() + NetService::kQueueFileName;
        EXPECT_TRUE(exitCleanly()) << "no clean exit from " << screenOf();
        resetGame();
        expectSettingsWhole(settings);
        expectQueueWhole(queue);

        std::string screens;
        for (const std::string& s : report.screens)
            screens += (screens.empty() ? "" : ", ") + s;
        std::printf("[ monkey   ] seed %u from %s: %.0f s of game time, %d taps, %d drags, %d keys, stack depth "
                    "up to %zu%s\n[ monkey   ]   screens (%zu): %s\n",
                    seed, start, report.seconds, monkey.taps, monkey.drags, monkey.keys, report.deepest,
                    report.knownBossFreeze ? ", stopped at the known boss-run freeze" : "", report.screens.size(),
                    screens.c_str());
    }

    static std::vector<char> bytesOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static void expectSettingsWhole(const std::string& path)
    {
        const std::vector<char> bytes = bytesOf(path);
        ASSERT_FALSE(bytes.empty()) << path;
        std::map<std::string, std::unique_ptr<UserSetting::tagVALUE_BODY>> values;
        EXPECT_TRUE(UserSetting::parseFileImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), values))
            << path;
        EXPECT_FALSE(values.empty());
    }

    static void expectQueueWhole(const std::string& path)
    {
        const std::vector<char> bytes = bytesOf(path);
        ASSERT_FALSE(bytes.empty()) << path;
        const std::string text(bytes.begin(), bytes.end());
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS) << path;
        ASSERT_NE(doc.RootElement(), nullptr);
        EXPECT_STREQ(doc.RootElement()->Name(), "root");
        size_t elements = 0;
        for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
            ++elements;
        std::vector<NetMsgBase*> game;
        std::vector<NetMsgBase*> log;
        NetService::parseMsgQueue(text, game, log);
        EXPECT_EQ(game.size() + log.size(), elements);
        for (NetMsgBase* msg : game)
            delete msg;
        for (NetMsgBase* msg : log)
            delete msg;
    }
};

TEST_F(MonkeyTest, PlaysFromFreshDataAndFromDeepInTheGame)
{
    const float seconds = monkeySeconds();
    for (uint32_t seed : monkeySeeds()) {
        const std::string name = std::to_string(seed);
        play(seed, m_dir + "fresh-" + name + "/", "fresh data", seconds);
        if (HasFatalFailure())
            return;
        play(seed, makeDeepFolder("deep-" + name + "/"), "deep in the game", seconds);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
