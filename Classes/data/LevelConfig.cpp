/*
 * Loads the two sides' grade tables from XML into memory and answers lookups and factor sums from
 * them. The constructor fills both lists through loadSide, and each lookup then goes through
 * getCategory, which turns a number counted from 1 into a list position. The singleton owns the
 * categories, and the pointers it hands out last as long as it does. checkEnergyForNewGame joins
 * this table with the live player state in GlobalData.
 */
#include "data/LevelConfig.h"

#include <tinyxml2.h>

#include <cstdint>

#include "data/ConfigAttr.h"
#include "data/GlobalData.h"

const char* const LevelConfig::kFileName = "Xmls/gradeAttr.xml";

LevelConfig* LevelConfig::s_pInstance = nullptr;

namespace
{
// Bounds a sane grade file stays within; a figure outside keeps its default.
constexpr int kMaxFactor = 10000;
constexpr int kMaxLevel = 255;  // the versus record packs the level into 8 bits
// Ten minutes.
constexpr int kMaxDurationMs = 600000;
constexpr int kMaxCost = 100000000;

// Narrowing a value that int cannot hold would change it, so a sum past either end stops there
// instead.
int clampToInt(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int(value);
}
}  // namespace

// The first call reads the file. The null check takes no lock, so first use belongs on one thread.
LevelConfig* LevelConfig::getInstance()
{
    if (!s_pInstance)
        s_pInstance = new LevelConfig(kFileName);
    return s_pInstance;
}

void LevelConfig::resetForTests()
{
    // Frees both sides' categories and rows, so pointers from getCategory or getCfgItem must not
    // be kept across this call.
    delete s_pInstance;
    s_pInstance = nullptr;
}

LevelConfig::LevelConfig(const std::string& path)
{
    static const char* const kFallback = "a side without categories has no grades (factors 100, no upgrades)";
    if (!loadXmlFile(path))
    {
        warnDamaged(getLoadProblem(), kFallback);
        return;
    }
    loadSide("rabbit", m_rabbit);
    loadSide("wolf", m_wolf);
    // One warning at most: a load problem goes first, and empty sides are named only when there is
    // none.
    if (!getLoadProblem().empty())
        warnDamaged(getLoadProblem(), kFallback);
    else if (m_rabbit.empty() || m_wolf.empty())
        warnDamaged(std::string("no categories for ") +
                        (m_rabbit.empty() && m_wolf.empty() ? "either side" : (m_rabbit.empty() ? "rabbit" : "wolf")),
                    kFallback);
}

LevelConfig::~LevelConfig()
{
    // Deleting a category also deletes its rows.
    for (LevelConfigDataCategory* category : m_rabbit)
        delete category;
    for (LevelConfigDataCategory* category : m_wolf)
        delete category;
}

void LevelConfig::loadSide(const char* sideName, std::vector<LevelConfigDataCategory*>& categories)
{
    const tinyxml2::XMLElement* sideElement = findXmlNode(sideName);
    if (!sideElement)
        return;
    const std::string where = getPath() + " " + sideName;
    // Child elements count whatever their tag is, so position alone gives a category its number.
    // An element inserted in the middle renumbers those after it.
    for (const tinyxml2::XMLElement* element = sideElement->FirstChildElement(); element;
         element = element->NextSiblingElement())
    {
        auto* category = new LevelConfigDataCategory();
        // The size is taken before the push, so the number in a message is the one getCategory
        // accepts.
        const std::string what = where + " category " + std::to_string(categories.size() + 1);
        readIntAttribute(element, "value", 0, kMaxFactor, category->value, what);
        readIntAttribute(element, "basiccoin", 0, kMaxFactor, category->basiccoin, what);
        readIntAttribute(element, "basicspeed", 0, kMaxFactor, category->basicspeed, what);
        readIntAttribute(element, "basicshieldrate", 0, 100, category->basicshieldrate, what);
        // The upper bound follows GlobalData's power limit, so changing that limit also changes
        // which costs are accepted here.
        readIntAttribute(element, "spiritcost", 0, GlobalData::kMaxPhysicalPower, category->spiritcost, what);

        for (const tinyxml2::XMLElement* rowElement = element->FirstChildElement(); rowElement;
             rowElement = rowElement->NextSiblingElement())
        {
            auto* row = new LevelConfigDataItem();
            const std::string rowWhat = what + " row " + std::to_string(category->rows.size() + 1);
            // lv is only stored. The lookups below use the row's place in the file as its level.
            readIntAttribute(rowElement, "lv", 0, kMaxLevel, row->lv, rowWhat);
            readIntAttribute(rowElement, "coinadd", 0, kMaxFactor, row->coinadd, rowWhat);
            readIntAttribute(rowElement, "speedadd", 0, kMaxFactor, row->speedadd, rowWhat);
            readIntAttribute(rowElement, "shieldrate", 0, 100, row->shieldrate, rowWhat);
            readIntAttribute(rowElement, "duration", 0, kMaxDurationMs, row->duration, rowWhat);
            readIntAttribute(rowElement, "cost", 0, kMaxCost, row->cost, rowWhat);
            category->rows.push_back(row);
        }
        categories.push_back(category);
    }
}

LevelConfigDataCategory* LevelConfig::getCategory(int category, bool wolf) const
{
    const std::vector<LevelConfigDataCategory*>& categories = side(wolf);
    // Category 1 is entry 0. Testing for values below 1 first keeps the cast to size_t from
    // turning a negative index into a huge one.
    if (category < 1 || category > int(categories.size()))
        return nullptr;
    return categories[size_t(category - 1)];
}

int LevelConfig::getMaxLevelByCategory(int category, bool wolf) const
{
    const LevelConfigDataCategory* record = getCategory(category, wolf);
    // Counts rows, so a gap in their lv values makes no difference; an unknown category gives 0.
    return record ? int(record->rows.size()) : 0;
}

LevelConfigDataItem* LevelConfig::getCfgItem(int category, int level, bool wolf) const
{
    const LevelConfigDataCategory* record = getCategory(category, wolf);
    // Level 0 has no row and gives null, although the factor sums accept it and return the bare
    // base.
    if (!record || level < 1 || level > int(record->rows.size()))
        return nullptr;
    return record->rows[size_t(level - 1)];
}

namespace
{
// The category's base figure plus what each row up to the level adds; 100
// without a category. Summed in 64 bits so that the rows cannot wrap it.
int addUpFactor(const LevelConfigDataCategory* record, int level, int32_t LevelConfigDataCategory::*base,
                int32_t LevelConfigDataItem::*add)
{
    if (!record)
        return 100;
    int64_t factor = record->*base;
    // With base 100 and adds 5, 5 and 10, level 2 gives 110, level 9 stops at the last row with
    // 120, and level 0 or below gives 100.
    for (int i = 0; i < level && i < int(record->rows.size()); ++i)
        factor += record->rows[size_t(i)]->*add;
    return clampToInt(factor);
}
}  // namespace

int LevelConfig::calcCoinFactor(int category, int level, bool wolf) const
{
    // The member pointers pick which pair of figures is summed, so coin and speed share one loop
    // and cannot drift apart.
    return addUpFactor(getCategory(category, wolf), level, &LevelConfigDataCategory::basiccoin,
                       &LevelConfigDataItem::coinadd);
}

int LevelConfig::calcSpeedFactor(int category, int level, bool wolf) const
{
    return addUpFactor(getCategory(category, wolf), level, &LevelConfigDataCategory::basicspeed,
                       &LevelConfigDataItem::speedadd);
}

bool checkEnergyForNewGame()
{
    GlobalData* data = GlobalData::getInstance();
    // Runs ahead of the mode test, so the power is refreshed in stage mode too and the comparison
    // below sees the current figure.
    data->updatePhysicalPower();
    if (data->getGameMode() == GlobalData::GAME_MODE_STAGE)
        return true;
    const bool wolf = data->getWolfPlayer();
    const int category = wolf ? data->getWolfCategory() : data->getRabbitCategory();
    const LevelConfigDataCategory* record = LevelConfig::getInstance()->getCategory(category, wolf);
    // Power equal to the cost is enough: with spiritcost 5, power 5 passes and 4 fails. A category
    // without a record passes.
    if (record && data->getPhysicalPower(category, wolf) < record->spiritcost)
        return false;
    return true;
}
