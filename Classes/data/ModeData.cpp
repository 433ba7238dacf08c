/*
 * Keeps the player's counters and unlocked names in memory and moves them to and from UserSetting.
 * One macro list drives both loading and saving, while a second macro generates the setters and
 * incrementers, which all pass through store() to send change events. Counter changes stay in
 * memory until saveData runs; newly unlocked names trigger it themselves. The names live in a set,
 * which finds duplicates, and in a list, which keeps the order callers see, so both must be
 * updated together.
 */
#include "data/ModeData.h"

#include "UserEvent.h"
#include "data/CounterMath.h"
#include "foundation/UserSetting.h"
#include "foundation/Utils.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"

const char* const ModeData::kDefaultUnlockedItems = "knife,elixir";

// The stored counters: key (before the instance name) and field, in save order.
#define MODE_DATA_STORED_COUNTERS(X) \
    X("numOfApples", m_nApples)      \
    X("numOfBananas", m_nBananas)    \
    X("numOfCarrots", m_nCarrots)    \
    X("numOfLeaves", m_nLeaves)      \
    X("numOfMeats", m_nMeats)        \
    X("numOfStones", m_nStones)      \
    X("numOfCoins", m_nCoins)        \
    X("numOfJewels", m_nJewels)      \
    X("numOfRabbits", m_nRabbits)    \
    X("numOfWolves", m_nWolves)      \
    X("numOfDeaths", m_nDeaths)      \
    X("numOfKills", m_nKills)        \
    X("numOfPerfects", m_nPerfects)  \
    X("numOfHits", m_nHits)

ModeData::ModeData(const std::string& instanceName) : m_strName(instanceName)
{
    // Needs m_strName already set, because every key is built from it.
    loadData();
}

ModeData::~ModeData() = default;

std::string ModeData::keyOf(const char* key) const
{
    // With the instance name "A", "numOfCoins" becomes "numOfCoinsA", which keeps instances apart
    // in the shared store. Changing a key or the name makes the old values unreachable.
    return std::string(key) + m_strName;
}

void ModeData::loadData()
{
    UserSetting* store = UserSetting::getInstance();
#define MODE_DATA_LOAD(key, field) field = store->getIntegerForKey(keyOf(key).c_str(), 0);
    // Assigns the fields directly instead of calling setters, and a key not yet stored reads as 0.
    MODE_DATA_STORED_COUNTERS(MODE_DATA_LOAD)
#undef MODE_DATA_LOAD

    const std::string text = store->getStringForKey(keyOf("unlockedItems").c_str(), kDefaultUnlockedItems);
    std::vector<std::string> pieces;
    splitString(pieces, text, ",", true);
    // Cleared first so that a reload drops names that are no longer stored.
    m_unlockedSet.clear();
    m_unlockedSet.insert(pieces.begin(), pieces.end());
    m_unlockedList.assign(m_unlockedSet.begin(), m_unlockedSet.end());
}

void ModeData::saveData()
{
    UserSetting* store = UserSetting::getInstance();
#define MODE_DATA_SAVE(key, field) store->setIntegerForKey(keyOf(key).c_str(), field);
    MODE_DATA_STORED_COUNTERS(MODE_DATA_SAVE)
#undef MODE_DATA_SAVE

    std::string names;
    for (const std::string& name : m_unlockedSet)
    {
        // The comma is the separator, so a name containing one would come back as two.
        if (!names.empty())
            names += ",";
        names += name;
    }
    store->setStringForKey(keyOf("unlockedItems").c_str(), names);
    store->flush();
}

std::vector<std::string> ModeData::getUnlockedItems() const
{
    return m_unlockedList;
}

void ModeData::setUnlockedItemNames(const std::vector<std::string>& names)
{
    bool added = false;
    for (const std::string& name : names)
    {
        // insert reports whether the name is new, so repeats within the argument are added once.
        if (m_unlockedSet.insert(name).second)
        {
            // After loading elixir and knife, adding apple lists it last; the next load lists it
            // first, since saving goes through the sorted set.
            m_unlockedList.push_back(name);
            added = true;
        }
    }
    if (added)
        saveData();
}

void ModeData::store(int32_t& field, int value, const std::string& eventName)
{
    if (field == value)
        return;
    // Set before the event goes out, so a listener that calls the getter already sees the new
    // value.
    field = value;
    if (eventName.empty())
        return;
    // The event carries the address of this local, so a listener must copy the number and not keep
    // the pointer.
    int newValue = value;
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, &newValue);
}

// The incrementer goes through the setter, so adding 0, or adding to a counter already at its
// limit, sends no event.
#define MODE_DATA_COUNTER(Name, field, eventName)                 \
    void ModeData::set##Name(int value) { store(field, value, eventName); } \
    void ModeData::incr##Name(int n) { set##Name(addClamped(field, n)); }

MODE_DATA_COUNTER(NumOfApples, m_nApples, UserEvent::CHANGE_NUM_OF_APPLES)
MODE_DATA_COUNTER(NumOfBananas, m_nBananas, UserEvent::CHANGE_NUM_OF_BANANAS)
MODE_DATA_COUNTER(NumOfCarrots, m_nCarrots, UserEvent::CHANGE_NUM_OF_CARROTS)
MODE_DATA_COUNTER(NumOfLeaves, m_nLeaves, UserEvent::CHANGE_NUM_OF_LEAVESS)
MODE_DATA_COUNTER(NumOfMeats, m_nMeats, UserEvent::CHANGE_NUM_OF_MEATS)
MODE_DATA_COUNTER(NumOfStones, m_nStones, UserEvent::CHANGE_NUM_OF_STONES)
MODE_DATA_COUNTER(NumOfCoins, m_nCoins, UserEvent::CHANGE_NUM_OF_COINS)
MODE_DATA_COUNTER(NumOfJewels, m_nJewels, UserEvent::CHANGE_NUM_OF_JEWELS)
MODE_DATA_COUNTER(NumOfRabbits, m_nRabbits, UserEvent::CHANGE_NUM_OF_RABBITS)
MODE_DATA_COUNTER(NumOfWolves, m_nWolves, UserEvent::CHANGE_NUM_OF_WOLVES)
MODE_DATA_COUNTER(NumOfDeaths, m_nDeaths, UserEvent::CHANGE_NUM_OF_DEATHS)
MODE_DATA_COUNTER(NumOfKills, m_nKills, UserEvent::CHANGE_NUM_OF_KILLS)
MODE_DATA_COUNTER(NumOfPerfects, m_nPerfects, UserEvent::CHANGE_NUM_OF_PERFECTS)
MODE_DATA_COUNTER(NumOfMushrooms, m_nMushrooms, UserEvent::CHANGE_NUM_OF_MUSHROOMS)
MODE_DATA_COUNTER(NumOfHits, m_nHits, UserEvent::CHANGE_NUM_OF_HITS)

#undef MODE_DATA_COUNTER
