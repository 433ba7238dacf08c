// The player's persistent inventory: item stocks, coins, jewels, run figures and
// unlocked item names, stored under each key plus the instance name. Setters send
// the counter's change event with a pointer to the new int. Game thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class ModeData
{
public:
    static const char* const kDefaultUnlockedItems;  // "knife,elixir"

    // Loads the counters and names of `instanceName` from the settings store.
    explicit ModeData(const std::string& instanceName);
    virtual ~ModeData();
    ModeData(const ModeData&) = delete;
    ModeData& operator=(const ModeData&) = delete;

    // Counters from the store (no events); names from "unlockedItems"+name, each once, in byte order.
    void loadData();
    // Writes every stored counter and the names, then rewrites the settings file.
    void saveData();

    const std::string& getInstanceName() const { return m_strName; }

    // A copy of the unlocked names: byte order after a load, new names appended.
    std::vector<std::string> getUnlockedItems() const;
    // Adds the names not yet unlocked; saves at once when any was new.
    void setUnlockedItemNames(const std::vector<std::string>& names);

    // Each setter stores a changed value and then sends its event; an equal
    // value does nothing. An incrementer is the setter of current + n, stopping
    // at the ends of the int range. None of them writes the store.
    int getNumOfApples() const { return m_nApples; }
    void setNumOfApples(int value);
    void incrNumOfApples(int n);
    int getNumOfBananas() const { return m_nBananas; }
    void setNumOfBananas(int value);
    void incrNumOfBananas(int n);
    int getNumOfCarrots() const { return m_nCarrots; }
    void setNumOfCarrots(int value);
    void incrNumOfCarrots(int n);
    int getNumOfLeaves() const { return m_nLeaves; }
    void setNumOfLeaves(int value);
    void incrNumOfLeaves(int n);
    int getNumOfMeats() const { return m_nMeats; }
    void setNumOfMeats(int value);
    void incrNumOfMeats(int n);
    int getNumOfStones() const { return m_nStones; }
    void setNumOfStones(int value);
    void incrNumOfStones(int n);
    int getNumOfCoins() const { return m_nCoins; }
    void setNumOfCoins(int value);
    void incrNumOfCoins(int n);
    int getNumOfJewels() const { return m_nJewels; }
    void setNumOfJewels(int value);
    void incrNumOfJewels(int n);
    int getNumOfRabbits() const { return m_nRabbits; }
    void setNumOfRabbits(int value);
    void incrNumOfRabbits(int n);
    int getNumOfWolves() const { return m_nWolves; }
    void setNumOfWolves(int value);
    void incrNumOfWolves(int n);
    int getNumOfDeaths() const { return m_nDeaths; }
    void setNumOfDeaths(int value);
    void incrNumOfDeaths(int n);
    int getNumOfKills() const { return m_nKills; }
    void setNumOfKills(int value);
    void incrNumOfKills(int n);
    int getNumOfPerfects() const { return m_nPerfects; }
    void setNumOfPerfects(int value);
    void incrNumOfPerfects(int n);
    // Memory only: 0 after every start.
    int getNumOfMushrooms() const { return m_nMushrooms; }
    void setNumOfMushrooms(int value);
    void incrNumOfMushrooms(int n);
    int getNumOfHits() const { return m_nHits; }
    void setNumOfHits(int value);
    void incrNumOfHits(int n);

private:
    void store(int32_t& field, int value, const std::string& eventName);
    std::string keyOf(const char* key) const;

    int32_t m_nApples = 0;
    int32_t m_nBananas = 0;
    int32_t m_nCarrots = 0;
    int32_t m_nLeaves = 0;
    int32_t m_nMeats = 0;
    int32_t m_nStones = 0;
    int32_t m_nCoins = 0;
    int32_t m_nJewels = 0;
    int32_t m_nRabbits = 0;
    int32_t m_nWolves = 0;
    int32_t m_nDeaths = 0;
    int32_t m_nKills = 0;
    int32_t m_nPerfects = 0;
    int32_t m_nMushrooms = 0;
    int32_t m_nHits = 0;
    std::string m_strName;
    std::set<std::string> m_unlockedSet;
    std::vector<std::string> m_unlockedList;
};
