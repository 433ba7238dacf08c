// The game-wide state: side and mode, currencies and inventory (through ModeData),
// unlocks, role progress, daily counters, records, run statistics, and the screen
// metrics, speeds, pause and music flags the world reads as statics. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Value.h"

class ModeData;
class CoinArrayData;
class StageConfigData;
struct tagSHOP_CONFIG_ITEM;
namespace pf {
class Node;
}

class GlobalData
{
public:
    enum GAME_MODE_ENUM
    {
        GAME_MODE_STAGE = 0,
        GAME_MODE_INFINITY = 1,
        GAME_MODE_VERSUS = 2,
    };
    // Bits of the pause flags.
    enum PAUSE_BIT_ENUM : unsigned
    {
        PAUSE_BIT_UPDATES = 1,  // the running world is frozen
        PAUSE_BIT_RUN = 2,      // only ever set and cleared together with bit 1
        PAUSE_BIT_PANEL = 4,    // the pause panel is wanted or open
        PAUSE_BIT_QUIT = 8,     // the quit confirmation is wanted or open
    };
    // Bits of the music pause flags: any set bit keeps the current track paused.
    enum BGD_MUSIC_PAUSE_ENUM : unsigned
    {
        BGD_MUSIC_PAUSE_APP = 1,
        BGD_MUSIC_PAUSE_RUN = 2,
    };
    // Track kinds of playBackgroundMusic.
    enum BGD_MUSIC_ENUM
    {
        BGD_MUSIC_MENU = 0,
        BGD_MUSIC_RUN = 1,
        BGD_MUSIC_RAINBOW = 2,
    };

    static constexpr int kNumOfCategories = 3;
    static constexpr int kMaxPhysicalPower = 1000;
    static constexpr int kFirstMsgId = 10000;
    static constexpr int kNumOfRecords = 5;
    static const char* const kInstallIdKey;  // settings key of the id made when the host has none

    // ---- Creation and identity ----
    // The instance, made on the first call. Only after the design resolution is
    // set: the screen metrics come from the engine's visible size at that moment.
    static GlobalData* getInstance();
    // Tests only: deletes the instance (and its inventory) without saving and
    // puts every static back to its start value.
    static void resetForTests();

    // The player id (the login at the game server): the host's getUniqueId when
    // the host has one, else an id made once for this install and kept in the
    // settings store. Cached after the first call.
    static std::string getUserUniqueId();
    // The request id counter as decimal text; the counter then goes up by one.
    static std::string makeMsgUniqueId();

    // ---- Side and mode ----
    bool getWolfPlayer() const { return m_bWolfPlayer; }
    // Stores a changed flag and reselects the inventory; an equal one does nothing.
    void setWolfPlayer(bool wolf);
    int getGameMode() const { return m_nGameMode; }
    void setGameMode(int mode);
    void onChangeGameMode();

    // ---- Shop rows and item counts ----
    // The shop row of an item name, or null. Rows are read by loadShopConfig.
    tagSHOP_CONFIG_ITEM* getShopConfigItemByName(const std::string& name) const;
    // Empties `dict` and fills it with the seven item names and their counts.
    static void makeItemDict(std::map<std::string, int>& dict);
    // The row numbers from 1 to `count`, ascending, for which the store
    // dictionary holds an "item_<n>_" key: what a row loop over the file's
    // "numOfItems" needs to visit, however large the count.
    static std::vector<int> storeRowsIn(const pf::ValueMap& store, int count);

    // ---- Role factors ----
    // Coin and speed factors of the side's chosen category at its level, from the grade table.
    void updateRoleProp();

    // ---- Run reset ----
    void restartGame();

    // ---- Loading and saving ----
    void loadUserData();
    void initBasicData();
    // Writes every cached value to the settings store, then the inventory saves
    // itself, which rewrites the settings file once.
    void flushUserData();
    void loadShopConfig();
    void loadConfig();

    static unsigned getGuideFlags() { return s_nGuideFlags; }
    static void setGuideFlags(unsigned flags);  // written to the store at once
    static int getDieTimes() { return s_nDieTimes; }
    static void setDieTimes(int times);  // written to the store at once

    // ---- Cached properties (setters: store a change, then send the event if any) ----
    int getInfinityMode() const { return m_nInfinityMode; }
    void setInfinityMode(int value);
    int getVersusMode() const { return m_nVersusMode; }
    void setVersusMode(int value);
    int getNumOfRevives() const { return m_nNumOfRevives; }
    void setNumOfRevives(int value);
    void incrNumOfRevives(int n);
    void setSkipScenario(int value);
    int getLoginTimes() const { return m_nLoginTimes; }
    void setLoginTimes(int value);
    void incrLoginTimes(int n);
    int getLoginTimeStamp() const { return m_nLoginTimeStamp; }
    void setLoginTimeStamp(int value);
    int getSetupTimeStamp() const { return m_nSetupTimeStamp; }
    void setSetupTimeStamp(int value);
    int getLoginDayBits() const { return m_nLoginDayBits; }
    void setLoginDayBits(int value);
    int getEnableMusic() const { return m_nEnableMusic; }
    void setEnableMusic(int value);
    int getEnableSound() const { return m_nEnableSound; }
    void setEnableSound(int value);
    int getMsgIdCounter() const { return m_nMsgIdCounter; }
    void setMsgIdCounter(int value);
    void incrMsgIdCounter(int n);
    // Local seconds of the day of the last power refill; -1 until the first refill.
    int getSpiritTimeStamp() const { return m_nSpiritTimeStamp; }
    void setSpiritTimeStamp(int value);

    int getLastLoginDay() const { return m_nLastLoginDay; }
    void setLastLoginDay(int day);
    void setTodayLoginTimes(int value);
    void incrTodayLoginTimes(int n);
    int getLastLoginRewardDay() const { return m_nLastLoginRewardDay; }
    void setLastLoginRewardDay(int day);
    void setTodayLoginRewardTimes(int value);
    void incrTodayLoginRewardTimes(int n);
    int getLastScenarioDay() const { return m_nLastScenarioDay; }
    void setLastScenarioDay(int day);
    void setTodayScenarioTimes(int value);
    void incrTodayScenarioTimes(int n);
    int getLastWolfUnlockDay() const { return m_nLastWolfUnlockDay; }
    void setLastWolfUnlockDay(int day);
    void setTodayWolfUnlockTimes(int value);
    void incrTodayWolfUnlockTimes(int n);
    int getLastShopDay() const { return m_nLastShopDay; }
    void setLastShopDay(int day);
    void setTodayShopTimes(int value);
    void incrTodayShopTimes(int n);

    // Currency spent in the current run (memory only).
    int getCostOfCoins() const { return m_nCostOfCoins; }
    void setCostOfCoins(int value);
    void incrCostOfCoins(int n);
    int getCostOfJewels() const { return m_nCostOfJewels; }
    void setCostOfJewels(int value);
    void incrCostOfJewels(int n);
    // Coins collected in the current run (memory only).
    int getTempCoins() const { return m_nTempCoins; }
    void setTempCoins(int value);
    void incrTempCoins(int n);

    // Written to the store at once when they change.
    int getRabbitLevel() const { return m_nRabbitLevel; }
    void setRabbitLevel(int level);
    int getWolfLevel() const { return m_nWolfLevel; }
    void setWolfLevel(int level);
    int getRabbitCategory() const { return m_nRabbitCategory; }
    void setRabbitCategory(int category);
    int getWolfCategory() const { return m_nWolfCategory; }
    void setWolfCategory(int category);
    int getTempCategory() const { return m_nTempCategory; }
    void setTempCategory(int category);

    // ---- Per-side properties: key + "_ws" (wolf side played) or "_rs", never cached ----
    // Setters write the store without comparing, then send their event (if any).
    void set2ModePropInt(const std::string& key, int value);
    int get2ModePropInt(const std::string& key, int defaultValue) const;
    void setUniquePropInt(const std::string& key, int value);
    int getUniquePropInt(const std::string& key, int defaultValue) const;

    int getStageLevel() const;
    void setStageLevel(int level);
    int getUnlockedLevel() const;
    void setUnlockedLevel(int level);
    int getSpeedFactor() const;
    void setSpeedFactor(int factor);
    int getCoinFactor() const;
    void setCoinFactor(int factor);
    int getLastVersusDay() const;
    void setLastVersusDay(int day);
    int getTodayVersusTimes() const;
    void setTodayVersusTimes(int value);
    void incrTodayVersusTimes(int n);
    int getTodayVersusTimesReward() const;
    void setTodayVersusTimesReward(int value);
    void incrTodayVersusTimesReward(int n);
    int getLastVersusKillDay() const;
    void setLastVersusKillDay(int day);
    int getTodayVersusKills() const;
    void setTodayVersusKills(int value);
    void incrTodayVersusKills(int n);
    int getTodayVersusKillsReward() const;
    void setTodayVersusKillsReward(int value);
    void incrTodayVersusKillsReward(int n);

    // ---- Forwarders to the current inventory ----
    int getNumOfApples() const;
    void setNumOfApples(int value);
    void incrNumOfApples(int n);
    int getNumOfBananas() const;
    void setNumOfBananas(int value);
    void incrNumOfBananas(int n);
    int getNumOfCarrots() const;
    void setNumOfCarrots(int value);
    void incrNumOfCarrots(int n);
    int getNumOfLeaves() const;
    void setNumOfLeaves(int value);
    void incrNumOfLeaves(int n);
    int getNumOfMeats() const;
    void setNumOfMeats(int value);
    void incrNumOfMeats(int n);
    int getNumOfStones() const;
    void setNumOfStones(int value);
    void incrNumOfStones(int n);
    int getNumOfCoins() const;
    void setNumOfCoins(int value);
    void incrNumOfCoins(int n);
    int getNumOfDeaths() const;
    void setNumOfDeaths(int value);
    void incrNumOfDeaths(int n);
    int getNumOfKills() const;
    void setNumOfKills(int value);
    void incrNumOfKills(int n);
    int getNumOfPerfects() const;
    void setNumOfPerfects(int value);
    void incrNumOfPerfects(int n);
    int getNumOfJewels() const;
    void incrNumOfJewels(int n);
    int getNumOfHits() const;
    void incrNumOfHits(int n);
    int getNumOfMushrooms() const;
    void incrNumOfMushrooms(int n);
    void setNumOfRabbits(int value);
    void setNumOfWolves(int value);
    void incrNumOfWolves(int n);
    std::vector<std::string> getUnlockedItems() const;
    void setUnlockedItemNames(std::vector<std::string> names);

    // ---- Role categories (1..3; others are ignored and read as 0 / false) ----
    void unlockRoleCategory(int category, bool wolf);
    bool isRoleCategoryUnlocked(int category, bool wolf) const;
    void setRoleCategoryLevel(int category, int level, bool wolf);
    int getRoleCategoryLevel(int category, bool wolf) const;
    // Stores the value clamped to 0..1000.
    void setPhysicalPower(int category, bool wolf, int value);
    int getPhysicalPower(int category, bool wolf) const;
    // Refills all six to 1000 when the local hour differs from the last
    // refill's, or when no refill was ever made; true when it refilled.
    bool updatePhysicalPower();

    // ---- Run speeds, jump constants and distance ----
    // Takes a stage's normal speed, gravity and jump heights: the gravity becomes
    // -|gravity|, the five derived speeds the normal speed, and each jump speed
    // sqrt(2 |h| g).
    static void calcJumpSpeeds(float stageNormalSpeed, float gravity, float jumpHeight1, float jumpHeight2);
    // The same with a stage's settings; a normal speed of 0 or less keeps the
    // current one (logged).
    static void calcJumpSpeeds(const StageConfigData& stage);
    float getDistance() const { return m_fDistance; }
    void setDistance(float distance);  // a negative (or not a number) distance stores 0
    float getRightBorder() const;
    void setPlayerPosY(float y);
    float getVertPosY() const { return m_fVertPosY; }
    static void saveDiedPosX();
    static float getDiedPosX() { return s_fDiedPosX; }

    // ---- Pause flags, music pause flags and background tracks ----
    static unsigned getPauseFlags() { return s_nPauseFlags; }
    static void setPauseFlags(unsigned flags);
    static void setPauseBits(unsigned mask);
    static void clearPauseBits(unsigned mask);
    static bool anyPauseBitSet(unsigned mask) { return (s_nPauseFlags & mask) != 0; }
    static unsigned getBackgroundMusicPauseFlags() { return s_nBgdMusicPauseFlags; }
    static void setBackgroundMusicPauseFlags(unsigned flags);
    static void setBackgroundMusicPauseBits(unsigned mask);
    static void clearBackgroundMusicPauseBits(unsigned mask);
    static void playBackgroundMusic(int kind);
    static void stopBackgroundMusic();
    static void setBackgroundMusicVolume(float volume, int kind);

    // ---- Run statistics (memory only, no events) ----
    int getStatLeafOutput() const { return m_nStatLeafOutput; }
    void setStatLeafOutput(int value);
    void incrStatLeafOutput(int n);
    int getStatBananaOutput() const { return m_nStatBananaOutput; }
    void setStatBananaOutput(int value);
    void incrStatBananaOutput(int n);
    int getStatStoneOutput() const { return m_nStatStoneOutput; }
    void setStatStoneOutput(int value);
    void incrStatStoneOutput(int n);
    int getStatBossOutput() const { return m_nStatBossOutput; }
    void setStatBossOutput(int value);
    void incrStatBossOutput(int n);
    int getStatCarrotOutput() const { return m_nStatCarrotOutput; }
    void setStatCarrotOutput(int value);
    void incrStatCarrotOutput(int n);
    int getStatLv2Output() const { return m_nStatLv2Output; }
    void setStatLv2Output(int value);
    void incrStatLv2Output(int n);
    int getStatLv3Output() const { return m_nStatLv3Output; }
    void setStatLv3Output(int value);
    void incrStatLv3Output(int n);
    int getStatMushroomOutput() const { return m_nStatMushroomOutput; }
    void setStatMushroomOutput(int value);
    void incrStatMushroomOutput(int n);
    int getStatWingOutput() const { return m_nStatWingOutput; }
    void setStatWingOutput(int value);
    void incrStatWingOutput(int n);
    int getStatLeafCollect() const { return m_nStatLeafCollect; }
    void setStatLeafCollect(int value);
    int getStatBananaCollect() const { return m_nStatBananaCollect; }
    void setStatBananaCollect(int value);
    int getStatStoneCollect() const { return m_nStatStoneCollect; }
    void setStatStoneCollect(int value);
    int getStatBossCollect() const { return m_nStatBossCollect; }
    void setStatBossCollect(int value);
    void incrStatBossCollect(int n);
    int getStatCarrotCollect() const { return m_nStatCarrotCollect; }
    void setStatCarrotCollect(int value);
    void incrStatCarrotCollect(int n);
    int getStatLv2Collect() const { return m_nStatLv2Collect; }
    void setStatLv2Collect(int value);
    void incrStatLv2Collect(int n);
    int getStatLv3Collect() const { return m_nStatLv3Collect; }
    void setStatLv3Collect(int value);
    void incrStatLv3Collect(int n);
    int getStatMushroomCollect() const { return m_nStatMushroomCollect; }
    void setStatMushroomCollect(int value);
    void incrStatMushroomCollect(int n);
    int getStatWingCollect() const { return m_nStatWingCollect; }
    void setStatWingCollect(int value);
    void incrStatWingCollect(int n);
    int getStatLeafUse() const { return m_nStatLeafUse; }
    void setStatLeafUse(int value);
    void incrStatLeafUse(int n);
    int getStatBananaUse() const { return m_nStatBananaUse; }
    void setStatBananaUse(int value);
    void incrStatBananaUse(int n);
    int getStatStoneUse() const { return m_nStatStoneUse; }
    void setStatStoneUse(int value);
    void incrStatStoneUse(int n);
    int getStatReviveUse() const { return m_nStatReviveUse; }
    void setStatReviveUse(int value);
    void incrStatReviveUse(int n);
    int getStatCarrotUse() const { return m_nStatCarrotUse; }
    void setStatCarrotUse(int value);
    void incrStatCarrotUse(int n);
    int getStatWingUse() const { return m_nStatWingUse; }
    void setStatWingUse(int value);
    void incrStatWingUse(int n);
    int getStatBeginTime() const { return m_nStatBeginTime; }
    void setStatBeginTime(int value);

    // ---- Local records ----
    int getLevelStars(int level) const;
    // Keeps the best: writes only stars above the stored value.
    void setLevelStars(int level, int stars);
    int getLevelReplayTimes(int level, bool wolf) const;
    void setLevelReplayTimes(int level, int times, bool wolf);
    void incrLevelReplayTimes(int level, int n, bool wolf);
    int getModeReplayTimes(int mode, bool wolf) const;
    void setModeReplayTimes(int mode, int times, bool wolf);
    void incrModeReplayTimes(int mode, int n, bool wolf);
    // Enters the current run into the five best records ("ranking_No1".."5").
    void updateRecords();
    static int getLastDistanceScore() { return s_nLastDistance; }

    // ---- Statics ----
    static GlobalData* s_pInstance;
    static std::string s_strUserUid;

    static float sScreenWidth;
    static float sScreenHeight;
    static float sHalfScreen;
    static float sKeyPos1;
    static float sKeyPos2;
    static float sKeyPos3;
    static float sKeyPos7;
    static float sKeyPos8;
    static float sKeyPos9;
    static float sKeyPosM;
    static float sKeyPosN;
    static float sLeftTH;
    static float sRightTH;
    static float sRespawnY;

    static float sGravity;
    static float sJumpHeight1;
    static float sJumpHeight2;
    static float sJumpSpeed1;
    static float sJumpSpeed2;
    static float normalSpeed;
    static float basicSpeed;
    static float rivalSpeed;
    static float moveSpeed;
    static float roleSpeed;
    static float scrollingSpeed;

    static bool sbWaitForFirstLanding;
    static bool sbStageComplete;
    static bool bRainbowMode;
    static float rainbowDistance;
    static bool sbAttractive;
    static bool sbGobi;
    // The player unit of the running world; the run layers retain and release it.
    static pf::Node* spPlayer;
    static float s_fDiedPosX;

    static unsigned s_nPauseFlags;
    static unsigned s_nBgdMusicPauseFlags;
    static unsigned s_nGuideFlags;
    static int s_nDieTimes;
    static int s_nLastDistance;
    static int s_iBgdAudioId;
    static int s_iRainbowAudioId;
    static int s_nLastBgdMusicKind;

    // The coin pattern table: slots below numOfCoinArrayConfigs are coin
    // patterns, the rest gem patterns. A slot without a pattern is null.
    static constexpr int kNumOfArrayConfigSlots = 35;
    static CoinArrayData* allArrayConfigData[kNumOfArrayConfigSlots];
    static int numOfAllArrayConfigs;
    static int numOfCoinArrayConfigs;
    static int numOfGroundConfigs;
    static int numOfRainbowConfigs;

private:
    GlobalData();
    ~GlobalData();
    GlobalData(const GlobalData&) = delete;
    GlobalData& operator=(const GlobalData&) = delete;

    void computeScreenMetrics();
    // Reads the 35 pattern files into the table in slot order; a file that is
    // missing or lacks a "data" dictionary fills no slot (later ones move up).
    void loadCoinPatternTable();
    static void deleteCoinPatterns();
    void applySideRules(int today);
    std::string sideKey(const std::string& key) const;
    static std::string installUniqueId();

    std::map<std::string, tagSHOP_CONFIG_ITEM*> m_shopItems;
    ModeData* m_pInventorySlots[4] = {nullptr, nullptr, nullptr, nullptr};
    ModeData* m_pCurrentInventory = nullptr;
    float m_fDistance = 0.0f;
    float m_fPlayerPosY = 0.0f;
    float m_fVertPosY = 0.0f;
    bool m_bWolfPlayer = false;
    int32_t m_nGameMode = GAME_MODE_STAGE;
    int32_t m_nInfinityMode = 0;
    int32_t m_nVersusMode = 0;
    int32_t m_nCostOfCoins = 0;
    int32_t m_nCostOfJewels = 0;
    int32_t m_nNumOfRevives = 0;
    int32_t m_nSkipScenario = 0;
    int32_t m_nLoginTimes = 0;
    int32_t m_nLoginTimeStamp = 0;
    int32_t m_nNewbieProgress = 0;
    int32_t m_nSetupTimeStamp = 0;
    int32_t m_nLoginDayBits = 0;
    int32_t m_nEnableMusic = 0;
    int32_t m_nEnableSound = 0;
    int32_t m_nMsgIdCounter = 0;
    int32_t m_nSpiritTimeStamp = -1;
    int32_t m_nLastLoginDay = 0;
    int32_t m_nTodayLoginTimes = 0;
    int32_t m_nLastLoginRewardDay = 0;
    int32_t m_nTodayLoginRewardTimes = 0;
    int32_t m_nLastScenarioDay = 0;
    int32_t m_nTodayScenarioTimes = 0;
    int32_t m_nLastWolfUnlockDay = 0;
    int32_t m_nTodayWolfUnlockTimes = 0;
    int32_t m_nLastShopDay = 0;
    int32_t m_nTodayShopTimes = 0;
    int32_t m_nTempCoins = 0;
    int32_t m_nStatLeafOutput = 0;
    int32_t m_nStatBananaOutput = 0;
    int32_t m_nStatStoneOutput = 0;
    int32_t m_nStatBossOutput = 0;
    int32_t m_nStatCarrotOutput = 0;
    int32_t m_nStatLv2Output = 0;
    int32_t m_nStatLv3Output = 0;
    int32_t m_nStatMushroomOutput = 0;
    int32_t m_nStatWingOutput = 0;
    int32_t m_nStatLeafCollect = 0;
    int32_t m_nStatBananaCollect = 0;
    int32_t m_nStatStoneCollect = 0;
    int32_t m_nStatBossCollect = 0;
    int32_t m_nStatCarrotCollect = 0;
    int32_t m_nStatLv2Collect = 0;
    int32_t m_nStatLv3Collect = 0;
    int32_t m_nStatMushroomCollect = 0;
    int32_t m_nStatWingCollect = 0;
    int32_t m_nStatLeafUse = 0;
    int32_t m_nStatBananaUse = 0;
    int32_t m_nStatStoneUse = 0;
    int32_t m_nStatReviveUse = 0;
    int32_t m_nStatCarrotUse = 0;
    int32_t m_nStatWingUse = 0;
    int32_t m_nStatBeginTime = 0;
    int32_t m_nRabbitLevel = 0;
    int32_t m_nWolfLevel = 0;
    int32_t m_nRabbitCategory = 0;
    int32_t m_nWolfCategory = 0;
    int32_t m_nTempCategory = 0;
};
