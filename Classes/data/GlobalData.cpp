/*
 * Keeps the player's progress, settings, counters and run state in one object made on first use,
 * plus a block of statics, with the UserSetting store behind them. Construction runs in a fixed
 * order: screen metrics, shop rows, coin patterns, saved values, then first-start and new-day
 * rules. Cached fields wait in memory for flushUserData, while per-side values and records go
 * straight to the store under keys built on demand. Item counts are forwarded to a ModeData
 * inventory. The wolf or rabbit side selects the key suffix, so it must be set before a per-side
 * call. Jump speeds, pause flags and music handles live in the statics.
 */
#include "data/GlobalData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "JavaBridge.h"
#include "UserEvent.h"
#include "data/CoinArrayData.h"
#include "data/CounterMath.h"
#include "data/DataClock.h"
#include "data/LevelConfig.h"
#include "data/ModeData.h"
#include "data/StageConfigData.h"
#include "data/tagSHOP_CONFIG_ITEM.h"
#include "foundation/UserSetting.h"
#include "foundation/Utils.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/base/Log.h"

// installUniqueId looks its id up under this key, so a different key would make an existing
// install draw a new id.
const char* const GlobalData::kInstallIdKey = "installUniqueId";

GlobalData* GlobalData::s_pInstance = nullptr;
// Caches the answer of getUserUniqueId; empty means it has not been worked out yet. It and
// s_pInstance stand outside the macro list below, so resetForTests has to clear both by hand.
std::string GlobalData::s_strUserUid;

// Every other static with its start value, for the definitions below and for
// resetForTests. The screen metrics start as those of the 1280 x 720 design
// size; the constructor computes them again from the visible size. The last
// track kind starts as the rainbow one, neither menu nor run, so the first
// request for either always starts a track.
#define GLOBAL_DATA_STATICS(X)                           \
    X(float, sScreenWidth, 1280.0f)                      \
    X(float, sScreenHeight, 720.0f)                      \
    X(float, sHalfScreen, 640.0f)                        \
    X(float, sKeyPos1, 512.0f)                           \
    X(float, sKeyPos2, 128.0f)                           \
    X(float, sKeyPos3, -256.0f)                          \
    X(float, sKeyPos7, 704.0f)                           \
    X(float, sKeyPos8, 256.0f)                           \
    X(float, sKeyPos9, 1472.0f)                          \
    X(float, sKeyPosM, -1280.0f)                         \
    X(float, sKeyPosN, 2560.0f)                          \
    X(float, sLeftTH, -640.0f)                           \
    X(float, sRightTH, 1920.0f)                          \
    X(float, sRespawnY, 511.2f)                          \
    X(float, sGravity, -3884.76f)                        \
    X(float, sJumpHeight1, 248.0f)                       \
    X(float, sJumpHeight2, 173.0f)                       \
    X(float, sJumpSpeed1, 1388.11f)                      \
    X(float, sJumpSpeed2, 1159.36f)                      \
    X(float, normalSpeed, 530.0f)                        \
    X(float, basicSpeed, 530.0f)                         \
    X(float, rivalSpeed, 530.0f)                         \
    X(float, moveSpeed, 530.0f)                          \
    X(float, roleSpeed, 530.0f)                          \
    X(float, scrollingSpeed, 530.0f)                     \
    X(bool, sbWaitForFirstLanding, true)                 \
    X(bool, sbStageComplete, false)                      \
    X(bool, bRainbowMode, false)                         \
    X(float, rainbowDistance, 0.0f)                      \
    X(bool, sbAttractive, false)                         \
    X(bool, sbGobi, false)                               \
    X(pf::Node*, spPlayer, nullptr)                      \
    X(float, s_fDiedPosX, 0.0f)                          \
    X(unsigned, s_nPauseFlags, 0)                        \
    X(unsigned, s_nBgdMusicPauseFlags, 0)                \
    X(unsigned, s_nGuideFlags, 0)                        \
    X(int, s_nDieTimes, 0)                               \
    X(int, s_nLastDistance, 0)                           \
    X(int, s_iBgdAudioId, pf::kInvalidAudioId)           \
    X(int, s_iRainbowAudioId, pf::kInvalidAudioId)       \
    X(int, s_nLastBgdMusicKind, BGD_MUSIC_RAINBOW)       \
    X(int, numOfAllArrayConfigs, kNumOfArrayConfigSlots) \
    X(int, numOfCoinArrayConfigs, 28)                    \
    X(int, numOfGroundConfigs, 9)                        \
    X(int, numOfRainbowConfigs, 28 - 9)

// Turns a row such as X(float, sKeyPos1, 512.0f) into the definition float GlobalData::sKeyPos1 =
// 512.0f. A static added to the list gets its definition and its test reset from the same row, so
// the two cannot drift apart.
#define GLOBAL_DATA_DEFINE(type, name, start) type GlobalData::name = start;
GLOBAL_DATA_STATICS(GLOBAL_DATA_DEFINE)
#undef GLOBAL_DATA_DEFINE

CoinArrayData* GlobalData::allArrayConfigData[GlobalData::kNumOfArrayConfigSlots] = {};

namespace
{
// Also the fallback: playBackgroundMusic uses it for a kind that is neither the run nor the
// rainbow one.
const char* const kMenuTrack = "Audio/zhujiemian.mp3";
const char* const kRunTrack = "Audio/gogogo.mp3";
const char* const kRainbowTrack = "Audio/caihong.ogg";

// The event carries a pointer to a local int, so a listener must copy the number during the call
// and not keep the pointer. An empty name sends nothing, which lets the setters below share one
// path whether they have an event or not.
void sendIntEvent(const std::string& name, int value)
{
    if (name.empty())
        return;
    int newValue = value;  // valid only during the dispatch
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, &newValue);
}

UserSetting* store()
{
    return UserSetting::getInstance();
}

// These words are part of stored keys; changing one would cut the player off from the unlocks,
// levels and power already saved.
const char* sideWord(bool wolf)
{
    return wolf ? "wolf" : "rabbit";
}

// Builds for example "wolf_category2_level" from category 2, the wolf side and "level". Callers
// check the number with isCategory first, so no keys arise for categories that do not exist.
std::string categoryKey(int category, bool wolf, const char* what)
{
    char key[64];
    std::snprintf(key, sizeof key, "%s_category%d_%s", sideWord(wolf), category, what);
    return key;
}

// Categories count from 1. The 0 that a new store answers for an unset category is therefore
// refused.
bool isCategory(int category)
{
    return category >= 1 && category <= GlobalData::kNumOfCategories;
}
}  // namespace

// ---------------------------------------------------------------- creation

GlobalData* GlobalData::getInstance()
{
    if (!s_pInstance)
    {
        // The constructor publishes itself before its loaders call back in here.
        GlobalData* created = new GlobalData();
        // Stores the same address the constructor has already published; calls made during
        // construction take the return below and do not build a second object.
        s_pInstance = created;
    }
    return s_pInstance;
}

GlobalData::GlobalData()
{
    // The members start from their initialisers; the loaders below call back
    // into getInstance, so the instance is published first.
    s_pInstance = this;

    // The order counts. loadUserData makes the inventory and reads the counters, and initBasicData
    // then tests those counters and puts starting items into that inventory. The steps before
    // loadUserData must not touch item counts, as no inventory has been made by then.
    computeScreenMetrics();
    loadShopConfig();
    loadConfig();
    loadUserData();
    initBasicData();
}

// Frees memory but saves nothing: cached values changed since the last flushUserData are lost with
// the object.
GlobalData::~GlobalData()
{
    // All four slots hold the one inventory.
    delete m_pCurrentInventory;
    // The map owns its rows, so pointers handed out by getShopConfigItemByName end here as well.
    for (auto& entry : m_shopItems)
        delete entry.second;
}

void GlobalData::resetForTests()
{
    // Deleting null does nothing, so this also works before the first getInstance. The store is
    // not touched: the next instance loads whatever it still holds.
    delete s_pInstance;
    s_pInstance = nullptr;
    s_strUserUid.clear();
#define GLOBAL_DATA_RESET(type, name, start) name = start;
    // Comes after the delete and gives each listed static its start value again, including the
    // counts and audio ids.
    GLOBAL_DATA_STATICS(GLOBAL_DATA_RESET)
#undef GLOBAL_DATA_RESET
    deleteCoinPatterns();
}

void GlobalData::deleteCoinPatterns()
{
    // Slots that the load did not fill are null, which delete accepts. Setting each to null
    // afterwards lets this run again, as it does before a load and on a test reset, without
    // freeing a pattern twice.
    for (CoinArrayData*& slot : allArrayConfigData)
    {
        delete slot;
        slot = nullptr;
    }
}

void GlobalData::computeScreenMetrics()
{
    const pf::Size visible = pf::Engine::getInstance()->getVisibleSize();
    if (visible.width <= 0.0f || visible.height <= 0.0f)
    {
        // Zero metrics would put every unit at the origin; keep the design size's.
        pf::logError("GlobalData made before the view: set the view and its design resolution first; "
                     "the 1280 x 720 metrics stay in use");
        return;
    }
    // For the 1280 x 720 design size these formulas give the start values of the list above: 0.4 *
    // 1280 = 512 for sKeyPos1, 1280 + 192 = 1472 for sKeyPos9 and 0.71 * 720 = 511.2 for
    // sRespawnY. A changed formula needs its start value changed too.
    const float w = visible.width;
    const float h = visible.height;
    sScreenWidth = w;
    sScreenHeight = h;
    sHalfScreen = 0.5f * w;
    sKeyPos1 = 0.4f * w;
    sKeyPos2 = 0.1f * w;
    sKeyPos3 = -w * 0.2f;
    sKeyPos7 = 0.55f * w;
    sKeyPos8 = 0.2f * w;
    sKeyPos9 = w + 192.0f;
    sKeyPosM = -w;
    sKeyPosN = w + w;
    sLeftTH = -w * 0.5f;
    sRightTH = 1.5f * w;
    sRespawnY = 0.71f * h;
}

std::string GlobalData::installUniqueId()
{
    UserSetting* settings = store();
    // A stored id wins, so the random part below runs only while the key is still empty.
    std::string id = settings->getStringForKey(kInstallIdKey, "");
    if (!id.empty())
        return id;

    // 16 decimal digits from the system's entropy source: one id per install,
    // digits only like the fixed fallback id it replaces.
    std::random_device device;
    // The first digit avoids 0, so the id keeps its 16 digits even where it is read as a number.
    std::uniform_int_distribution<int> lead(1, 9);
    std::uniform_int_distribution<int> digit(0, 9);
    id.push_back(char('0' + lead(device)));
    while (id.size() < 16)
        id.push_back(char('0' + digit(device)));
    // Has to come before the saving below, which would otherwise not include the new id.
    settings->setStringForKey(kInstallIdKey, id);
    // Keep it across a crash before the next save: it is the server login.
    if (s_pInstance)
        s_pInstance->flushUserData();
    else
        settings->flush();
    return id;
}

std::string GlobalData::getUserUniqueId()
{
    // Works the id out once per process: first the host's answer, then the install id. Later calls
    // return the cached text.
    if (s_strUserUid.empty())
    {
        // The signature means no arguments and a Java String as result. No value at all leads to
        // the second log line; a value that is present but empty takes the first one and still
        // falls through to the install id.
        std::optional<std::string> hostId = JavaBridge::callString("getUniqueId", "()Ljava/lang/String;");
        if (hostId)
        {
            pf::logDebug("java层getMacID 函数存在;");
            s_strUserUid = *hostId;
        }
        else
        {
            pf::logDebug("java层getMacID 函数不存在;");
        }
        // An empty answer would log every such install in as the same player.
        if (s_strUserUid.empty())
            s_strUserUid = installUniqueId();
    }
    return s_strUserUid;
}

std::string GlobalData::makeMsgUniqueId()
{
    GlobalData* data = getInstance();
    // The id returned is the counter before its increase: at 41 the caller gets "41" and the
    // counter becomes 42. The top value needs its own branch because incrMsgIdCounter clamps: the
    // counter would stay at INT32_MAX and the same id would go out again and again.
    const int current = data->getMsgIdCounter();
    // Past the top of the range the numbers start again from the first id
    // rather than turn negative.
    if (current == INT32_MAX)
        data->setMsgIdCounter(kFirstMsgId);
    else
        data->incrMsgIdCounter(1);
    return std::to_string(current);
}

// ---------------------------------------------------------------- side and mode

void GlobalData::setWolfPlayer(bool wolf)
{
    if (wolf == m_bWolfPlayer)
        return;
    // From here sideKey gives the other suffix, so every per-side getter and setter works on the
    // other side's values.
    m_bWolfPlayer = wolf;
    // The current inventory depends on both side and mode, so either setter has to choose it
    // again.
    onChangeGameMode();
}

void GlobalData::setGameMode(int mode)
{
    if (mode == m_nGameMode)
        return;
    m_nGameMode = mode;
    onChangeGameMode();
}

// Slot layout: 0 is rabbit and 2 is wolf for a mode above zero; 1 is rabbit and 3 is wolf for zero
// or below. loadUserData puts the same inventory into all four, so the choice now leads to the
// same counts whichever slot it takes.
void GlobalData::onChangeGameMode()
{
    if (m_nGameMode > 0)
        m_pCurrentInventory = m_bWolfPlayer ? m_pInventorySlots[2] : m_pInventorySlots[0];
    else
        m_pCurrentInventory = m_bWolfPlayer ? m_pInventorySlots[3] : m_pInventorySlots[1];
}

// ---------------------------------------------------------------- shop rows, items, factors

tagSHOP_CONFIG_ITEM* GlobalData::getShopConfigItemByName(const std::string& name) const
{
    // The row stays owned by the map; a caller must not delete it or keep it across
    // loadShopConfig, which frees all rows. An unknown name gives null.
    auto found = m_shopItems.find(name);
    return found == m_shopItems.end() ? nullptr : found->second;
}

// Collects the row numbers from 1 to count that have at least one "item_<n>_" key, in rising order
// and once each.
std::vector<int> GlobalData::storeRowsIn(const pf::ValueMap& store, int count)
{
    static const std::string kPrefix = "item_";
    std::vector<int> rows;
    // The map is ordered, so all keys with the prefix stand together: lower_bound finds the first
    // and the loop stops at the first key without it.
    for (auto it = store.lower_bound(kPrefix); it != store.end() && it->first.compare(0, kPrefix.size(), kPrefix) == 0;
         ++it)
    {
        const std::string& key = it->first;
        const size_t underscore = key.find('_', kPrefix.size());
        if (underscore == std::string::npos)
            continue;
        // From "item_12_price" this cuts out "12": the prefix ends at position 5 and the next
        // underscore is at 7.
        const std::string digits = key.substr(kPrefix.size(), underscore - kPrefix.size());
        // Only the form "%d" names a row: no sign, no leading zero, no overflow.
        if (digits.empty() || digits.size() > 10 || digits[0] == '0' ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // At most ten digits are left, so the value fits a long long. Comparing with count before
        // the cast keeps a number too large for an int out of the list, and the refused leading
        // zero means n is at least 1.
        const long long n = std::stoll(digits);
        if (n <= count)
            rows.push_back(int(n));
    }
    // A row has several keys and so is pushed several times, and text order puts row 10 before row
    // 2. Sorting restores number order and brings equal numbers together, which unique needs.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void GlobalData::loadShopConfig()
{
    // A reload frees the old rows first, which ends every row pointer given out earlier.
    for (auto& entry : m_shopItems)
        delete entry.second;
    m_shopItems.clear();
    const pf::ValueMap shop = pf::FileSystem::getInstance()->getValueMapFromFile("Configs/store.plist");
    // A missing key reads as 0. A file without "numOfItems" thus gives count 0 and an empty shop.
    auto number = [&shop](const std::string& key) {
        auto found = shop.find(key);
        return found == shop.end() ? 0 : found->second.asInt();
    };
    // Takes ownership of the row. For a new name, operator[] makes a null slot and the delete does
    // nothing; for a repeated name the earlier row is freed and the later one takes its place.
    auto keepRow = [this](tagSHOP_CONFIG_ITEM* row) {
        tagSHOP_CONFIG_ITEM*& slot = m_shopItems[row->name];
        delete slot;
        slot = row;
    };
    const int count = number("numOfItems");
    const std::vector<int> rows = storeRowsIn(shop, count);
    for (int n : rows)
    {
        const std::string prefix = "item_" + std::to_string(n) + "_";
        auto name = shop.find(prefix + "name");
        const std::string itemName = name == shop.end() ? std::string() : name->second.asString();
        // The file counts rows from 1 and the index from 0, so "item_3_name" becomes the row with
        // index 2.
        keepRow(new tagSHOP_CONFIG_ITEM(itemName, number(prefix + "price"), n - 1, number(prefix + "costType")));
    }
    // Every row up to the count that the file lacks reads as an unnamed free
    // row; of those only the last could stay in the map.
    int lastMissing = count;
    // Steps back from the count over rows that are present. With count 6 and rows 1, 2, 5, 6 it
    // goes from 6 to 5 to 4 and stops there, since the next row is 2. With no gap it ends at 0 and
    // nothing is added.
    for (auto it = rows.rbegin(); it != rows.rend() && *it == lastMissing; ++it)
        --lastMissing;
    if (lastMissing >= 1)
    {
        // A row that is present but has no name sits under the empty key too. The higher index
        // wins, as it would if all rows were kept in number order; in the example the missing row
        // 4 has index 3 and replaces an unnamed row 2 with index 1.
        auto unnamed = m_shopItems.find(std::string());
        if (unnamed == m_shopItems.end() || unnamed->second->index < lastMissing - 1)
            keepRow(new tagSHOP_CONFIG_ITEM(std::string(), 0, lastMissing - 1, 0));
    }
}

void GlobalData::loadConfig()
{
    loadCoinPatternTable();
    LevelConfig::getInstance();
}

void GlobalData::loadCoinPatternTable()
{
    // The position in this table matters. The first 9 entries match numOfGroundConfigs, the next
    // 19 numOfRainbowConfigs, together the 28 of numOfCoinArrayConfigs; the seven gem files
    // follow. File 1214 stands in two places and is parsed into two separate objects, so each slot
    // can be deleted on its own.
    static const int kFiles[kNumOfArrayConfigSlots] = {
        1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109,  // first row
        1201, 1202, 1203, 1204, 1205, 1206, 1207, 1214,
        1209, 1210, 1211, 1212, 1214,
        1301, 1302, 1303, 1304, 1305, 1306,
        1501, 1502, 1503, 1504, 1505, 1506, 1507,  // gems
    };
    deleteCoinPatterns();
    int next = 0;
    for (int file : kFiles)
    {
        const pf::ValueMap plist =
            pf::FileSystem::getInstance()->getValueMapFromFile("Configs/stage" + std::to_string(file) + ".plist");
        auto data = plist.find("data");
        // A plist without a "data" map uses no slot: the later patterns move up by one and the
        // slots at the end stay null.
        if (data == plist.end() || data->second.getType() != pf::Value::Type::MAP)
            continue;
        // The slot owns the parsed pattern until deleteCoinPatterns frees it.
        allArrayConfigData[next++] = CoinArrayData::parseData(data->second.asValueMap());
    }
}

void GlobalData::makeItemDict(std::map<std::string, int>& dict)
{
    GlobalData* data = getInstance();
    // Entries the caller had in the map are dropped. The names below differ from those of the
    // counters: "watermelon" carries the apples and "knife" the leaves.
    dict.clear();
    dict["watermelon"] = data->getNumOfApples();
    dict["peach"] = data->getNumOfBananas();
    dict["pear"] = data->getNumOfCarrots();
    dict["knife"] = data->getNumOfLeaves();
    dict["ambrosia"] = data->getNumOfMeats();
    dict["elixir"] = data->getNumOfRevives();
    dict["gourd"] = data->getNumOfStones();
}

void GlobalData::updateRoleProp()
{
    // Works for the side being played: its chosen category gives the level, and both together give
    // the two factors from the level table.
    const bool wolf = getWolfPlayer();
    const int category = wolf ? getWolfCategory() : getRabbitCategory();
    const int level = getRoleCategoryLevel(category, wolf);
    LevelConfig* table = LevelConfig::getInstance();
    const int coinFactor = table->calcCoinFactor(category, level, wolf);
    const int speedFactor = table->calcSpeedFactor(category, level, wolf);
    // Both setters write under the current side's key and send their event even when the factor is
    // unchanged.
    setCoinFactor(coinFactor);
    setSpeedFactor(speedFactor);
}

void GlobalData::restartGame()
{
    // Both distances and the rainbow flag go back together, because getRightBorder uses the flag
    // to choose between the two. Music flags and run statistics are left as they are.
    rainbowDistance = 0.0f;
    bRainbowMode = false;
    setDistance(0.0f);
    setPauseFlags(0);
}

// ---------------------------------------------------------------- loading and saving

// The cached keys in the order loadUserData reads and flushUserData writes them.
#define GLOBAL_DATA_CACHED_KEYS(X)                       \
    X("infinityMode", m_nInfinityMode)                   \
    X("versusMode", m_nVersusMode)                       \
    X("numOfRevives", m_nNumOfRevives)                   \
    X("skipScenario", m_nSkipScenario)                   \
    X("loginTimes", m_nLoginTimes)                       \
    X("newbieProgress", m_nNewbieProgress)               \
    X("setupTimeStamp", m_nSetupTimeStamp)               \
    X("loginDayBits", m_nLoginDayBits)                   \
    X("enableMusic", m_nEnableMusic)                     \
    X("enableSound", m_nEnableSound)                     \
    X("msgIdCounter", m_nMsgIdCounter)                   \
    X("spiritTimeStamp", m_nSpiritTimeStamp)             \
    X("lastLoginDay", m_nLastLoginDay)                   \
    X("todayLoginTimes", m_nTodayLoginTimes)             \
    X("lastLoginRewardDay", m_nLastLoginRewardDay)       \
    X("todayLoginRewardTimes", m_nTodayLoginRewardTimes) \
    X("lastScenarioDay", m_nLastScenarioDay)             \
    X("todayScenarioTimes", m_nTodayScenarioTimes)       \
    X("lastWolfUnlockDay", m_nLastWolfUnlockDay)         \
    X("todayWolfUnlockTimes", m_nTodayWolfUnlockTimes)   \
    X("lastShopDay", m_nLastShopDay)                     \
    X("todayShopTimes", m_nTodayShopTimes)

// Read and written with the cached keys, and written at once by their setters too.
#define GLOBAL_DATA_ROLE_KEYS(X)           \
    X("rabbitLevel", m_nRabbitLevel)       \
    X("WolfLevel", m_nWolfLevel)           \
    X("rabbitCategory", m_nRabbitCategory) \
    X("wolfCategory", m_nWolfCategory)

void GlobalData::loadUserData()
{
    UserSetting* settings = store();
    // The store keeps an int; the cast back restores the same bits that setGuideFlags wrote.
    s_nGuideFlags = unsigned(settings->getIntegerForKey("GuideFlags", 0));
    s_nDieTimes = settings->getIntegerForKey("DieTimes", 0);

#define GLOBAL_DATA_LOAD(key, field) field = settings->getIntegerForKey(key, 0);
    // This pass also reads "spiritTimeStamp", with 0 as its default. The separate read further
    // down replaces that value and so must stay after this one.
    GLOBAL_DATA_CACHED_KEYS(GLOBAL_DATA_LOAD)
    GLOBAL_DATA_ROLE_KEYS(GLOBAL_DATA_LOAD)
#undef GLOBAL_DATA_LOAD
    // A store that never saw a refill has no stamp; -1 tells that apart from a
    // refill at midnight, so the first start refills whatever the hour.
    m_nSpiritTimeStamp = settings->getIntegerForKey("spiritTimeStamp", -1);

    // One inventory serves both sides and all modes. The destructor relies on this when it deletes
    // only the current one; separate inventories per slot would need their own deletes.
    ModeData* inventory = new ModeData("_ri");
    for (ModeData*& slot : m_pInventorySlots)
        slot = inventory;
    m_pCurrentInventory = inventory;
    onChangeGameMode();
}

// Writes what the plain cached setters have only kept in memory. Guide flags, die times, per-side
// values and records are absent because their setters write at once; the run statistics, costs and
// temporary coins have no key and end with the process.
void GlobalData::flushUserData()
{
    UserSetting* settings = store();
#define GLOBAL_DATA_SAVE(key, field) settings->setIntegerForKey(key, field);
    GLOBAL_DATA_CACHED_KEYS(GLOBAL_DATA_SAVE)
    GLOBAL_DATA_ROLE_KEYS(GLOBAL_DATA_SAVE)
#undef GLOBAL_DATA_SAVE

    const ModeData* saved[4] = {nullptr, nullptr, nullptr, nullptr};
    // Saves each distinct inventory once. With all four slots holding the same one, the first
    // round saves it and the other three skip it.
    int numSaved = 0;
    for (ModeData* slot : m_pInventorySlots)
    {
        if (!slot)
            continue;
        bool already = false;
        for (int i = 0; i < numSaved; ++i)
            already = already || saved[i] == slot;
        if (already)
            continue;
        slot->saveData();
        saved[numSaved++] = slot;
    }
}

void GlobalData::initBasicData()
{
    // Read once, so that on a first start the login and setup stamps are equal.
    const int now = DataClock::utcSeconds();
    setLoginTimeStamp(now);

    // A first start is told by loginTimes alone, and this function does not raise that counter.
    // The login has to be counted through incrLoginTimes and flushed, or the next start hands out
    // the starting items again.
    if (getLoginTimes() < 1)
    {
        setEnableMusic(1);
        setEnableSound(1);
        incrNumOfRevives(2);
        incrNumOfLeaves(1);
        setSetupTimeStamp(now);
    }
    // A new store answers 0, which is not used as a message id.
    if (getMsgIdCounter() < 1)
        setMsgIdCounter(kFirstMsgId);

    const int today = DataClock::dayNumber();
    // Any difference starts a new day, a clock set back included. The first login of the day
    // counts as 1, not 0.
    if (today != getLastLoginDay())
    {
        setLastLoginDay(today);
        setTodayLoginTimes(1);
    }
    else
    {
        incrTodayLoginTimes(1);
    }

    // applySideRules reads and writes through the current side, so the side is switched for each
    // call. The order leaves the rabbit side selected when the start is done.
    setWolfPlayer(true);
    applySideRules(today);
    setWolfPlayer(false);
    applySideRules(today);

    // Runs at every start; writing the unlocked mark again changes nothing. Other categories keep
    // what the store says.
    unlockRoleCategory(1, false);
    unlockRoleCategory(1, true);
    unlockRoleCategory(2, false);
    unlockRoleCategory(3, false);
    unlockRoleCategory(2, true);
    unlockRoleCategory(3, true);

    // Replaces the 0 of a new store, which isCategory would refuse. Levels get the same floor of 1
    // below, so updateRoleProp has a valid category and level to look up.
    if (getRabbitCategory() < 1)
        setRabbitCategory(1);
    if (getWolfCategory() < 1)
        setWolfCategory(1);

    for (bool wolf : {false, true})
    {
        for (int category = 1; category <= kNumOfCategories; ++category)
        {
            if (getRoleCategoryLevel(category, wolf) < 1)
                setRoleCategoryLevel(category, 1, wolf);
        }
    }

    setTempCategory(1);
    // Needs the stamp that loadUserData read: the -1 of a new store makes this first call fill the
    // power of every category.
    updatePhysicalPower();
}

void GlobalData::applySideRules(int today)
{
    // These four checks only lift a value that is below its floor, such as the 0 of a new store;
    // higher progress stays untouched.
    if (getUnlockedLevel() < 1)
        setUnlockedLevel(1);
    if (getStageLevel() < 1)
        setStageLevel(1);
    if (getCoinFactor() < 100)
        setCoinFactor(100);
    if (getSpeedFactor() < 100)
        setSpeedFactor(100);
    // The day is stamped together with its counters, so a second start on the same day keeps them.
    // Matches and kills have separate stamps and are reset independently.
    if (getLastVersusDay() != today)
    {
        setLastVersusDay(today);
        setTodayVersusTimes(0);
        setTodayVersusTimesReward(0);
    }
    if (getLastVersusKillDay() != today)
    {
        setLastVersusKillDay(today);
        setTodayVersusKills(0);
        setTodayVersusKillsReward(0);
    }
}

// Kept in a static and stored at once, as flushUserData does not include this key; setDieTimes
// works the same way.
void GlobalData::setGuideFlags(unsigned flags)
{
    s_nGuideFlags = flags;
    store()->setIntegerForKey("GuideFlags", int(flags));
}

void GlobalData::setDieTimes(int times)
{
    s_nDieTimes = times;
    store()->setIntegerForKey("DieTimes", times);
}

// ---------------------------------------------------------------- cached properties

namespace
{
// A cached setter: an equal value does nothing; a change is kept, written under
// `key` when there is one, then sent as the event (NULL_MSG sends nothing).
void setCached(int32_t& field, int value, const char* key, const std::string& eventName)
{
    if (field == value)
        return;
    // The field changes before the event goes out, so a listener that calls the getter sees the
    // new value. A listener that sets the same value again stops at the check above instead of
    // sending the event in a circle.
    field = value;
    if (key)
        store()->setIntegerForKey(key, value);
    sendIntEvent(eventName, value);
}
}  // namespace

// Such a value reaches the store only through flushUserData, and only if its field is in one of
// the key lists there. A new property meant to last needs a row in that list as well.
#define GD_CACHED_SETTER(Name, field, eventName) \
    void GlobalData::set##Name(int value) { setCached(field, value, nullptr, eventName); }
// Writes the key as soon as the value changes, so these survive without a flush.
#define GD_STORED_SETTER(Name, field, key, eventName) \
    void GlobalData::set##Name(int value) { setCached(field, value, key, eventName); }
// Goes through the setter, so an increase sends the same event as a set. The sum stops at the ends
// of the int range; adding 0, or adding more at the limit, changes nothing and sends nothing.
#define GD_INCR(Name, field) \
    void GlobalData::incr##Name(int n) { set##Name(addClamped(field, n)); }

GD_CACHED_SETTER(InfinityMode, m_nInfinityMode, UserEvent::UNLOCKED_INFINITY_MODE)
GD_CACHED_SETTER(VersusMode, m_nVersusMode, UserEvent::UNLOCKED_VERSUS_MODE)
GD_CACHED_SETTER(NumOfRevives, m_nNumOfRevives, UserEvent::CHANGE_NUM_OF_REVIVES)
GD_INCR(NumOfRevives, m_nNumOfRevives)
GD_CACHED_SETTER(SkipScenario, m_nSkipScenario, UserEvent::SKIP_SCENARIO_FLAG)
GD_CACHED_SETTER(LoginTimes, m_nLoginTimes, UserEvent::NULL_MSG)
GD_INCR(LoginTimes, m_nLoginTimes)
GD_CACHED_SETTER(LoginTimeStamp, m_nLoginTimeStamp, UserEvent::NULL_MSG)
GD_CACHED_SETTER(SetupTimeStamp, m_nSetupTimeStamp, UserEvent::NULL_MSG)
GD_CACHED_SETTER(LoginDayBits, m_nLoginDayBits, UserEvent::NULL_MSG)
GD_CACHED_SETTER(EnableMusic, m_nEnableMusic, UserEvent::NULL_MSG)
GD_CACHED_SETTER(EnableSound, m_nEnableSound, UserEvent::NULL_MSG)
GD_CACHED_SETTER(MsgIdCounter, m_nMsgIdCounter, UserEvent::NULL_MSG)
GD_INCR(MsgIdCounter, m_nMsgIdCounter)
GD_CACHED_SETTER(SpiritTimeStamp, m_nSpiritTimeStamp, UserEvent::NULL_MSG)

GD_CACHED_SETTER(LastLoginDay, m_nLastLoginDay, UserEvent::NULL_MSG)
GD_CACHED_SETTER(TodayLoginTimes, m_nTodayLoginTimes, UserEvent::NULL_MSG)
GD_INCR(TodayLoginTimes, m_nTodayLoginTimes)
GD_CACHED_SETTER(LastLoginRewardDay, m_nLastLoginRewardDay, UserEvent::NULL_MSG)
GD_CACHED_SETTER(TodayLoginRewardTimes, m_nTodayLoginRewardTimes, UserEvent::NULL_MSG)
GD_INCR(TodayLoginRewardTimes, m_nTodayLoginRewardTimes)
GD_CACHED_SETTER(LastScenarioDay, m_nLastScenarioDay, UserEvent::NULL_MSG)
GD_CACHED_SETTER(TodayScenarioTimes, m_nTodayScenarioTimes, UserEvent::NULL_MSG)
GD_INCR(TodayScenarioTimes, m_nTodayScenarioTimes)
GD_CACHED_SETTER(LastWolfUnlockDay, m_nLastWolfUnlockDay, UserEvent::NULL_MSG)
GD_CACHED_SETTER(TodayWolfUnlockTimes, m_nTodayWolfUnlockTimes, UserEvent::NULL_MSG)
GD_INCR(TodayWolfUnlockTimes, m_nTodayWolfUnlockTimes)
GD_CACHED_SETTER(LastShopDay, m_nLastShopDay, UserEvent::NULL_MSG)
GD_CACHED_SETTER(TodayShopTimes, m_nTodayShopTimes, UserEvent::NULL_MSG)
GD_INCR(TodayShopTimes, m_nTodayShopTimes)

GD_CACHED_SETTER(CostOfCoins, m_nCostOfCoins, UserEvent::COST_OF_COINS)
GD_INCR(CostOfCoins, m_nCostOfCoins)
GD_CACHED_SETTER(CostOfJewels, m_nCostOfJewels, UserEvent::COST_OF_JEWELS)
GD_INCR(CostOfJewels, m_nCostOfJewels)
GD_CACHED_SETTER(TempCoins, m_nTempCoins, UserEvent::NULL_MSG)
GD_INCR(TempCoins, m_nTempCoins)

GD_STORED_SETTER(RabbitLevel, m_nRabbitLevel, "rabbitLevel", UserEvent::CHANGE_PLAYER_LEVEL)
GD_STORED_SETTER(WolfLevel, m_nWolfLevel, "WolfLevel", UserEvent::CHANGE_PLAYER_LEVEL)
GD_STORED_SETTER(RabbitCategory, m_nRabbitCategory, "rabbitCategory", UserEvent::ROLE_CATEGORY)
GD_STORED_SETTER(WolfCategory, m_nWolfCategory, "wolfCategory", UserEvent::ROLE_CATEGORY)
GD_STORED_SETTER(TempCategory, m_nTempCategory, "tempCategory", UserEvent::NULL_MSG)

// ---------------------------------------------------------------- run statistics

GD_CACHED_SETTER(StatLeafOutput, m_nStatLeafOutput, UserEvent::NULL_MSG)
GD_INCR(StatLeafOutput, m_nStatLeafOutput)
GD_CACHED_SETTER(StatBananaOutput, m_nStatBananaOutput, UserEvent::NULL_MSG)
GD_INCR(StatBananaOutput, m_nStatBananaOutput)
GD_CACHED_SETTER(StatStoneOutput, m_nStatStoneOutput, UserEvent::NULL_MSG)
GD_INCR(StatStoneOutput, m_nStatStoneOutput)
GD_CACHED_SETTER(StatBossOutput, m_nStatBossOutput, UserEvent::NULL_MSG)
GD_INCR(StatBossOutput, m_nStatBossOutput)
GD_CACHED_SETTER(StatCarrotOutput, m_nStatCarrotOutput, UserEvent::NULL_MSG)
GD_INCR(StatCarrotOutput, m_nStatCarrotOutput)
GD_CACHED_SETTER(StatLv2Output, m_nStatLv2Output, UserEvent::NULL_MSG)
GD_INCR(StatLv2Output, m_nStatLv2Output)
GD_CACHED_SETTER(StatLv3Output, m_nStatLv3Output, UserEvent::NULL_MSG)
GD_INCR(StatLv3Output, m_nStatLv3Output)
GD_CACHED_SETTER(StatMushroomOutput, m_nStatMushroomOutput, UserEvent::NULL_MSG)
GD_INCR(StatMushroomOutput, m_nStatMushroomOutput)
GD_CACHED_SETTER(StatWingOutput, m_nStatWingOutput, UserEvent::NULL_MSG)
GD_INCR(StatWingOutput, m_nStatWingOutput)
GD_CACHED_SETTER(StatLeafCollect, m_nStatLeafCollect, UserEvent::NULL_MSG)
GD_CACHED_SETTER(StatBananaCollect, m_nStatBananaCollect, UserEvent::NULL_MSG)
GD_CACHED_SETTER(StatStoneCollect, m_nStatStoneCollect, UserEvent::NULL_MSG)
GD_CACHED_SETTER(StatBossCollect, m_nStatBossCollect, UserEvent::NULL_MSG)
GD_INCR(StatBossCollect, m_nStatBossCollect)
GD_CACHED_SETTER(StatCarrotCollect, m_nStatCarrotCollect, UserEvent::NULL_MSG)
GD_INCR(StatCarrotCollect, m_nStatCarrotCollect)
GD_CACHED_SETTER(StatLv2Collect, m_nStatLv2Collect, UserEvent::NULL_MSG)
GD_INCR(StatLv2Collect, m_nStatLv2Collect)
GD_CACHED_SETTER(StatLv3Collect, m_nStatLv3Collect, UserEvent::NULL_MSG)
GD_INCR(StatLv3Collect, m_nStatLv3Collect)
GD_CACHED_SETTER(StatMushroomCollect, m_nStatMushroomCollect, UserEvent::NULL_MSG)
GD_INCR(StatMushroomCollect, m_nStatMushroomCollect)
GD_CACHED_SETTER(StatWingCollect, m_nStatWingCollect, UserEvent::NULL_MSG)
GD_INCR(StatWingCollect, m_nStatWingCollect)
GD_CACHED_SETTER(StatLeafUse, m_nStatLeafUse, UserEvent::NULL_MSG)
GD_INCR(StatLeafUse, m_nStatLeafUse)
GD_CACHED_SETTER(StatBananaUse, m_nStatBananaUse, UserEvent::NULL_MSG)
GD_INCR(StatBananaUse, m_nStatBananaUse)
GD_CACHED_SETTER(StatStoneUse, m_nStatStoneUse, UserEvent::NULL_MSG)
GD_INCR(StatStoneUse, m_nStatStoneUse)
GD_CACHED_SETTER(StatReviveUse, m_nStatReviveUse, UserEvent::NULL_MSG)
GD_INCR(StatReviveUse, m_nStatReviveUse)
GD_CACHED_SETTER(StatCarrotUse, m_nStatCarrotUse, UserEvent::NULL_MSG)
GD_INCR(StatCarrotUse, m_nStatCarrotUse)
GD_CACHED_SETTER(StatWingUse, m_nStatWingUse, UserEvent::NULL_MSG)
GD_INCR(StatWingUse, m_nStatWingUse)
GD_CACHED_SETTER(StatBeginTime, m_nStatBeginTime, UserEvent::NULL_MSG)

#undef GD_CACHED_SETTER
#undef GD_STORED_SETTER
#undef GD_INCR

// ---------------------------------------------------------------- per-side properties

std::string GlobalData::sideKey(const std::string& key) const
{
    // "stageLevel" becomes "stageLevel_ws" for the wolf and "stageLevel_rs" for the rabbit. The
    // suffixes are part of the saved data and have to stay as they are.
    return key + (m_bWolfPlayer ? "_ws" : "_rs");
}

// The side alone chooses the key; the game mode plays no part. There is no cached copy, so the
// value goes to the store at once.
void GlobalData::set2ModePropInt(const std::string& key, int value)
{
    store()->setIntegerForKey(sideKey(key).c_str(), value);
}

int GlobalData::get2ModePropInt(const std::string& key, int defaultValue) const
{
    return store()->getIntegerForKey(sideKey(key).c_str(), defaultValue);
}

// Takes the key exactly as given. The value is shared by both sides unless the caller builds the
// side into the key, as the records below do.
void GlobalData::setUniquePropInt(const std::string& key, int value)
{
    store()->setIntegerForKey(key.c_str(), value);
}

int GlobalData::getUniquePropInt(const std::string& key, int defaultValue) const
{
    return store()->getIntegerForKey(key.c_str(), defaultValue);
}

// Unlike the cached setters, these have no check for an equal value: each set writes and sends the
// event. The getter asks the store every time and gives 0 for a key never written.
#define GD_SIDE_PROP(Name, key, eventName)                                  \
    int GlobalData::get##Name() const { return get2ModePropInt(key, 0); }   \
    void GlobalData::set##Name(int value)                                   \
    {                                                                       \
        set2ModePropInt(key, value);                                        \
        sendIntEvent(eventName, value);                                     \
    }
// Reads and writes the current side; the side must not change between the increase and the moment
// it is meant for.
#define GD_SIDE_INCR(Name) \
    void GlobalData::incr##Name(int n) { set##Name(addClamped(get##Name(), n)); }

// On the wolf side setStageLevel(4) writes 4 under "stageLevel_ws" and sends CHANGE_STAGE_LEVEL
// with 4; the rabbit's value stays as it was.
GD_SIDE_PROP(StageLevel, "stageLevel", UserEvent::CHANGE_STAGE_LEVEL)
GD_SIDE_PROP(UnlockedLevel, "unlockedLevel", UserEvent::CHANGE_UNLOCKED_LEVEL)
GD_SIDE_PROP(SpeedFactor, "speedFactor", UserEvent::CHANGE_SPEED_FACTOR)
GD_SIDE_PROP(CoinFactor, "coinFactor", UserEvent::CHANGE_COIN_FACTOR)
GD_SIDE_PROP(LastVersusDay, "lastVersusDay", UserEvent::NULL_MSG)
GD_SIDE_PROP(TodayVersusTimes, "todayVersusTimes", UserEvent::NULL_MSG)
GD_SIDE_INCR(TodayVersusTimes)
GD_SIDE_PROP(TodayVersusTimesReward, "todayVersusTimesReward", UserEvent::NULL_MSG)
GD_SIDE_INCR(TodayVersusTimesReward)
GD_SIDE_PROP(LastVersusKillDay, "lastVersusKillDay", UserEvent::NULL_MSG)
GD_SIDE_PROP(TodayVersusKills, "todayVersusKills", UserEvent::NULL_MSG)
GD_SIDE_INCR(TodayVersusKills)
GD_SIDE_PROP(TodayVersusKillsReward, "todayVersusKillsReward", UserEvent::NULL_MSG)
GD_SIDE_INCR(TodayVersusKillsReward)

#undef GD_SIDE_PROP
#undef GD_SIDE_INCR

// ---------------------------------------------------------------- inventory forwarders

#define GD_FWD_GET(Name) \
    int GlobalData::get##Name() const { return m_pCurrentInventory->get##Name(); }
#define GD_FWD_SET(Name) \
    void GlobalData::set##Name(int value) { m_pCurrentInventory->set##Name(value); }
#define GD_FWD_INCR(Name) \
    void GlobalData::incr##Name(int n) { m_pCurrentInventory->incr##Name(n); }
#define GD_FWD_ALL(Name) GD_FWD_GET(Name) GD_FWD_SET(Name) GD_FWD_INCR(Name)

GD_FWD_ALL(NumOfApples)
GD_FWD_ALL(NumOfBananas)
GD_FWD_ALL(NumOfCarrots)
GD_FWD_ALL(NumOfLeaves)
GD_FWD_ALL(NumOfMeats)
GD_FWD_ALL(NumOfStones)
GD_FWD_ALL(NumOfCoins)
GD_FWD_ALL(NumOfDeaths)
GD_FWD_ALL(NumOfKills)
GD_FWD_ALL(NumOfPerfects)
GD_FWD_GET(NumOfJewels)
GD_FWD_INCR(NumOfJewels)
GD_FWD_GET(NumOfHits)
GD_FWD_INCR(NumOfHits)
GD_FWD_GET(NumOfMushrooms)
GD_FWD_INCR(NumOfMushrooms)
GD_FWD_SET(NumOfRabbits)
GD_FWD_SET(NumOfWolves)
GD_FWD_INCR(NumOfWolves)

#undef GD_FWD_GET
#undef GD_FWD_SET
#undef GD_FWD_INCR
#undef GD_FWD_ALL

std::vector<std::string> GlobalData::getUnlockedItems() const
{
    // Like the forwarders above, this asks the inventory that onChangeGameMode chose last and
    // needs loadUserData to have run.
    return m_pCurrentInventory->getUnlockedItems();
}

void GlobalData::setUnlockedItemNames(std::vector<std::string> names)
{
    m_pCurrentInventory->setUnlockedItemNames(names);
}

// ---------------------------------------------------------------- role categories and power

void GlobalData::unlockRoleCategory(int category, bool wolf)
{
    // A number outside the range is ignored, so no stray key gets into the store.
    if (!isCategory(category))
        return;
    store()->setIntegerForKey(categoryKey(category, wolf, "unlocked").c_str(), 1);
}

bool GlobalData::isRoleCategoryUnlocked(int category, bool wolf) const
{
    if (!isCategory(category))
        return false;
    return store()->getIntegerForKey(categoryKey(category, wolf, "unlocked").c_str(), 0) != 0;
}

void GlobalData::setRoleCategoryLevel(int category, int level, bool wolf)
{
    if (!isCategory(category))
        return;
    // Only the category is checked; the level is stored as given.
    store()->setIntegerForKey(categoryKey(category, wolf, "level").c_str(), level);
}

int GlobalData::getRoleCategoryLevel(int category, bool wolf) const
{
    // 0 stands for no such category. Valid ones have at least level 1 once initBasicData has run.
    if (!isCategory(category))
        return 0;
    return store()->getIntegerForKey(categoryKey(category, wolf, "level").c_str(), 0);
}

void GlobalData::setPhysicalPower(int category, bool wolf, int value)
{
    if (!isCategory(category))
        return;
    // Callers may pass a sum or difference without checking it: -3 is stored as 0, and anything
    // above the maximum as the maximum.
    const int clamped = value < 0 ? 0 : (value > kMaxPhysicalPower ? kMaxPhysicalPower : value);
    store()->setIntegerForKey(categoryKey(category, wolf, "spirit").c_str(), clamped);
}

int GlobalData::getPhysicalPower(int category, bool wolf) const
{
    if (!isCategory(category))
        return 0;
    return store()->getIntegerForKey(categoryKey(category, wolf, "spirit").c_str(), 0);
}

bool GlobalData::updatePhysicalPower()
{
    const int secondOfDay = DataClock::localSecondsOfDay();
    const int stamp = getSpiritTimeStamp();
    // Compares clock hours, not elapsed time. A stamp of 3500 and a time of 3700 lie in hours 0
    // and 1, so 200 seconds are enough for a refill, while 7200 and 10799 are both in hour 2 and
    // give none. A negative stamp means no refill yet and skips the comparison.
    if (stamp >= 0 && secondOfDay / 3600 == stamp / 3600)
        return false;
    for (int category = 1; category <= kNumOfCategories; ++category)
    {
        setPhysicalPower(category, false, kMaxPhysicalPower);
        setPhysicalPower(category, true, kMaxPhysicalPower);
    }
    // Stamped after the refill so that further calls in this hour return false. The stamp is
    // cached and reaches the store with the next flushUserData.
    setSpiritTimeStamp(secondOfDay);
    return true;
}

// ---------------------------------------------------------------- speeds, distance, position

void GlobalData::calcJumpSpeeds(float stageNormalSpeed, float gravity, float jumpHeight1, float jumpHeight2)
{
    // The caller may give gravity with either sign; the static is kept negative, pointing down,
    // and the jump formula uses the size alone.
    const float g = std::fabs(gravity);
    sGravity = -g;
    sJumpHeight1 = jumpHeight1;
    sJumpHeight2 = jumpHeight2;
    // All six speeds start a stage equal, dropping whatever changes an earlier run made to them.
    normalSpeed = stageNormalSpeed;
    basicSpeed = normalSpeed;
    rivalSpeed = normalSpeed;
    moveSpeed = normalSpeed;
    roleSpeed = normalSpeed;
    scrollingSpeed = normalSpeed;

    // Take-off speed that just reaches the height: the square root of 2 * g * h. With g = 3884.76
    // and h = 248 the product is about 1926841 and the speed about 1388.11, the start value of
    // sJumpSpeed1.
    auto takeOff = [g](float height) {
        float p = std::fabs(height) * g;
        p = p + p;
        return float(std::sqrt(double(p)));
    };
    sJumpSpeed1 = takeOff(jumpHeight1);
    sJumpSpeed2 = takeOff(jumpHeight2);
}

void GlobalData::calcJumpSpeeds(const StageConfigData& stage)
{
    float speed = stage.normalSpeed;
    // Written as a negation so that not-a-number fails it too, along with zero and negative
    // speeds. The speed of the previous stage then stays, or 530 if there was none.
    if (!(speed > 0.0f))
    {
        pf::logWarn("stage normal speed %g is not a speed: keeping %g", double(speed), double(normalSpeed));
        speed = normalSpeed;
    }
    calcJumpSpeeds(speed, stage.gravity, stage.jumpHeight1, stage.jumpHeight2);
}

void GlobalData::setDistance(float distance)
{
    // Not a number counts as no distance too: the records turn it into an int.
    m_fDistance = distance > 0.0f ? distance : 0.0f;
}

float GlobalData::getRightBorder() const
{
    // The right screen edge in run coordinates: at distance 1000 on a screen 1280 wide it is 2280.
    // The bonus run has its own distance, so the flag decides which one counts.
    return (bRainbowMode ? rainbowDistance : m_fDistance) + sScreenWidth;
}

void GlobalData::setPlayerPosY(float y)
{
    m_fPlayerPosY = y;
    // The three bands meet without a jump: 60 * 180 / 720 is 15 and 800 * 180 / 720 is 200, the
    // two fixed values. In between, y = 400 gives 100. Changing a limit means changing its fixed
    // value as well.
    if (y < 60.0f)
        m_fVertPosY = 15.0f;
    else if (y < 800.0f)
        m_fVertPosY = y * 180.0f / 720.0f;
    else
        m_fVertPosY = 200.0f;
}

void GlobalData::saveDiedPosX()
{
    // Takes the normal run's distance, even while the rainbow distance is the one in use.
    s_fDiedPosX = getInstance()->getDistance();
}

// ---------------------------------------------------------------- pause and music flags, tracks

void GlobalData::setPauseFlags(unsigned flags)
{
    if (flags != s_nPauseFlags)
        s_nPauseFlags = flags;
}

void GlobalData::setPauseBits(unsigned mask)
{
    // Each bit is a pause reason of its own: after setting 1 and 2 the flags are 3, and clearing 1
    // leaves 2 standing.
    setPauseFlags(s_nPauseFlags | mask);
}

void GlobalData::clearPauseBits(unsigned mask)
{
    setPauseFlags(s_nPauseFlags & ~mask);
}

void GlobalData::setBackgroundMusicPauseFlags(unsigned flags)
{
    if (flags == s_nBgdMusicPauseFlags)
        return;
    // Kept before the id is checked, so the flags are remembered even while no track is playing.
    s_nBgdMusicPauseFlags = flags;
    // Acts on the track that belongs to the current mode. bRainbowMode therefore has to agree with
    // the track started last, or the call reaches the wrong one.
    const int id = bRainbowMode ? s_iRainbowAudioId : s_iBgdAudioId;
    if (id == pf::kInvalidAudioId)
        return;
    // The track resumes only when the last bit is gone; a change from one non-zero set to another
    // just pauses it again.
    if (flags != 0)
        pf::AudioEngine::pause(id);
    else
        pf::AudioEngine::resume(id);
}

void GlobalData::setBackgroundMusicPauseBits(unsigned mask)
{
    setBackgroundMusicPauseFlags(s_nBgdMusicPauseFlags | mask);
}

void GlobalData::clearBackgroundMusicPauseBits(unsigned mask)
{
    setBackgroundMusicPauseFlags(s_nBgdMusicPauseFlags & ~mask);
}

void GlobalData::playBackgroundMusic(int kind)
{
    const int invalid = pf::kInvalidAudioId;
    // Set directly and not through the setter, which would resume the old track just before it is
    // replaced.
    s_nBgdMusicPauseFlags = 0;
    // Happens for every kind, so asking for the rainbow track while it plays starts it from the
    // beginning.
    if (s_iRainbowAudioId != invalid)
    {
        pf::AudioEngine::stop(s_iRainbowAudioId);
        s_iRainbowAudioId = invalid;
    }
    if (kind == BGD_MUSIC_RAINBOW)
    {
        // The background track keeps its place and resumes after the bonus run.
        if (s_iBgdAudioId != invalid)
            pf::AudioEngine::pause(s_iBgdAudioId);
        // The leading :: picks the free function, since the member of the same name hides it
        // inside the class.
        s_iRainbowAudioId = ::playBackgroundMusic(kRainbowTrack, true);
        return;
    }
    // The rainbow kind has returned above and is not recorded here, so the last kind is still that
    // of the paused background track. Run, rainbow, run thus resumes the run track, while run,
    // rainbow, menu stops it and starts the other.
    if (kind != s_nLastBgdMusicKind)
    {
        if (s_iBgdAudioId != invalid)
            pf::AudioEngine::stop(s_iBgdAudioId);
        s_iBgdAudioId = invalid;
        s_nLastBgdMusicKind = kind;
    }
    // An id that is still valid means the same kind was paused or is playing. After
    // stopBackgroundMusic the id is invalid, so the same kind starts afresh.
    if (s_iBgdAudioId != invalid)
        pf::AudioEngine::resume(s_iBgdAudioId);
    else
        s_iBgdAudioId = ::playBackgroundMusic(kind == BGD_MUSIC_RUN ? kRunTrack : kMenuTrack, true);
    // Undoes a lower volume left by setBackgroundMusicVolume on a resumed track. The id is checked
    // again because starting a track may not have given one.
    if (s_iBgdAudioId != invalid)
        pf::AudioEngine::setVolume(s_iBgdAudioId, 1.0f);
}

void GlobalData::stopBackgroundMusic()
{
    const int invalid = pf::kInvalidAudioId;
    // Leaves both pause reasons set while nothing plays; playBackgroundMusic clears them again.
    s_nBgdMusicPauseFlags = BGD_MUSIC_PAUSE_APP | BGD_MUSIC_PAUSE_RUN;
    if (s_iRainbowAudioId != invalid)
    {
        pf::AudioEngine::stop(s_iRainbowAudioId);
        s_iRainbowAudioId = invalid;
    }
    if (s_iBgdAudioId != invalid)
    {
        pf::AudioEngine::stop(s_iBgdAudioId);
        s_iBgdAudioId = invalid;
    }
}

void GlobalData::setBackgroundMusicVolume(float volume, int kind)
{
    // Without a track the volume is dropped, not remembered for the next one.
    const int id = kind == BGD_MUSIC_RAINBOW ? s_iRainbowAudioId : s_iBgdAudioId;
    if (id != pf::kInvalidAudioId)
        pf::AudioEngine::setVolume(id, volume);
}

// ---------------------------------------------------------------- local records

namespace
{
// The side part goes into the format before the number, as the stored keys have it.
std::string recordKey(const char* format, const char* side, int number)
{
    // "stageLevel_%d_stars" with "_ws" and 12 gives "stageLevel_12_stars_ws". The joined text is
    // used as a format, so it must hold exactly one %d and the side part no percent sign.
    const std::string withSide = std::string(format) + side;
    char key[64];
    std::snprintf(key, sizeof key, withSide.c_str(), number);
    return key;
}
}  // namespace

int GlobalData::getLevelStars(int level) const
{
    // Uses the side being played, unlike the replay counters below, which are told the side.
    return getUniquePropInt(recordKey("stageLevel_%d_stars", m_bWolfPlayer ? "_ws" : "_rs", level), 0);
}

void GlobalData::setLevelStars(int level, int stars)
{
    const std::string key = recordKey("stageLevel_%d_stars", m_bWolfPlayer ? "_ws" : "_rs", level);
    // Only a better result is written: 2 stars after 3 leave the 3 in place.
    if (stars > getUniquePropInt(key, 0))
        setUniquePropInt(key, stars);
}

// A counter per level or mode number, kept in the store under the record key
// with its side part; incr adds with clamping.
#define GD_RECORD_COUNTER(Name, format, wolfSide, rabbitSide)                                \
    int GlobalData::get##Name(int number, bool wolf) const                                   \
    {                                                                                        \
        return getUniquePropInt(recordKey(format, wolf ? wolfSide : rabbitSide, number), 0); \
    }                                                                                        \
    void GlobalData::set##Name(int number, int times, bool wolf)                             \
    {                                                                                        \
        setUniquePropInt(recordKey(format, wolf ? wolfSide : rabbitSide, number), times);    \
    }                                                                                        \
    void GlobalData::incr##Name(int number, int n, bool wolf)                                \
    {                                                                                        \
        set##Name(number, addClamped(get##Name(number, wolf), n), wolf);                     \
    }

// The two counters have different side parts: level 3 of the wolf is "level3_replayTimes_ws", mode
// 3 is "mode3_replayTimes_w". Both forms are saved keys and must not be made alike.
GD_RECORD_COUNTER(LevelReplayTimes, "level%d_replayTimes", "_ws", "_rs")
GD_RECORD_COUNTER(ModeReplayTimes, "mode%d_replayTimes", "_w", "_r")

#undef GD_RECORD_COUNTER

void GlobalData::updateRecords()
{
    const int kWolfBit = 0x1000000;
    const int kDistanceBits = 0xFFFFFF;
    // A distance past the 24 record bits would spill into the side bit.
    const float figure = m_fDistance * 0.02f;
    // The limit is tested on the float, before the cast, because converting a float too large for
    // an int is undefined.
    const int distance = figure >= float(kDistanceBits) ? kDistanceBits : int(figure);
    const int record = (m_bWolfPlayer ? kWolfBit : 0) + distance;
    // Set for every run, whether or not it enters the ranking. Side and distance share one int: a
    // wolf run with figure 1000 is 16777216 + 1000 = 16778216.
    s_nLastDistance = record;

    int places[kNumOfRecords + 1];
    for (int i = 0; i < kNumOfRecords; ++i)
        places[i] = getUniquePropInt(recordKey("ranking_No%d", "", i + 1), 0);
    // The new record takes the extra place below the table, from where the loop moves it up.
    places[kNumOfRecords] = record;

    bool changed = false;
    // One upward pass is enough because the stored table is already in falling order. With 900,
    // 700, 500 and a new 800, it passes 500 and 700, stops under 900, and 500 ends in the extra
    // place.
    for (int k = kNumOfRecords; k >= 1; --k)
    {
        // The mask leaves out the side bit, which would otherwise put every wolf run above every
        // rabbit run. An equal distance does not swap, so the older record stays ahead and a run
        // of 0 does not enter an empty table.
        if ((places[k] & kDistanceBits) > (places[k - 1] & kDistanceBits))
        {
            const int swap = places[k];
            places[k] = places[k - 1];
            places[k - 1] = swap;
            changed = true;
        }
    }
    if (!changed)
        return;
    // Writes the table places alone, so the lowest entry, now in the extra place, drops out.
    // "ranking_No1" is the longest run.
    for (int i = 0; i < kNumOfRecords; ++i)
        setUniquePropInt(recordKey("ranking_No%d", "", i + 1), places[i]);
}
