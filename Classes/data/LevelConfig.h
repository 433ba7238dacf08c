// The role grade table of "Xmls/gradeAttr.xml": per side its role categories
// with their base figures and level rows. Read once on first use; read only.
#pragma once

#include <string>
#include <vector>

#include "data/LevelConfigDataCategory.h"
#include "foundation/XmlConfig.h"

namespace tinyxml2 {
class XMLElement;
}

class LevelConfig : public XmlConfig
{
public:
    static const char* const kFileName;  // "Xmls/gradeAttr.xml"

    static LevelConfig* getInstance();
    // Tests only: deletes the singleton so the next use reads the file again.
    static void resetForTests();

    // Categories and levels count from 1; `wolf` picks the side's table.
    // Null outside the table.
    LevelConfigDataCategory* getCategory(int category, bool wolf) const;
    int getMaxLevelByCategory(int category, bool wolf) const;
    LevelConfigDataItem* getCfgItem(int category, int level, bool wolf) const;
    // Base factor plus the adds of rows 1..min(level, rows); 100 for a category
    // outside the table.
    int calcCoinFactor(int category, int level, bool wolf) const;
    int calcSpeedFactor(int category, int level, bool wolf) const;

    int getNumOfCategories(bool wolf) const { return int(side(wolf).size()); }

    // Reads `path` into this table (the singleton reads kFileName). A missing
    // file, root or side leaves that side empty.
    explicit LevelConfig(const std::string& path);
    ~LevelConfig() override;

private:
    void loadSide(const char* sideName, std::vector<LevelConfigDataCategory*>& categories);
    const std::vector<LevelConfigDataCategory*>& side(bool wolf) const { return wolf ? m_wolf : m_rabbit; }

    static LevelConfig* s_pInstance;

    std::vector<LevelConfigDataCategory*> m_rabbit;
    std::vector<LevelConfigDataCategory*> m_wolf;
};

// The power check before a run: refreshes the power, passes in the stage mode,
// and otherwise fails only when the side's chosen category is in the table and
// its power is below the category's spiritcost. Takes no power.
bool checkEnergyForNewGame();
