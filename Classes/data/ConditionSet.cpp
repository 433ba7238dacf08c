/*
 * Loads the star conditions of both sides into one map per side, keyed by stage level, and looks
 * groups up there. The set owns the groups; callers get plain pointers that die with it. A damaged
 * file is reported but does not stop the other side from loading.
 */
#include "data/ConditionSet.h"

#include <tinyxml2.h>

const char* const ConditionSet::kRabbitFile = "Xmls/conditions_skarrow.xml";
const char* const ConditionSet::kWolfFile = "Xmls/conditions_pelvor.xml";

ConditionSet* ConditionSet::s_pInstance = nullptr;

ConditionSet* ConditionSet::getInstance()
{
    if (!s_pInstance)
        s_pInstance = new ConditionSet(kRabbitFile, kWolfFile);
    return s_pInstance;
}

// Group pointers handed out earlier dangle after this.
void ConditionSet::resetForTests()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

ConditionSet::ConditionSet(const std::string& rabbitPath, const std::string& wolfPath)
{
    loadAndParse(rabbitPath, wolfPath);
}

ConditionSet::~ConditionSet()
{
    for (auto& entry : m_rabbit)
        delete entry.second;
    for (auto& entry : m_wolf)
        delete entry.second;
}

void ConditionSet::loadAndParse(const std::string& rabbitPath, const std::string& wolfPath)
{
    loadSide(rabbitPath, m_rabbit);
    loadSide(wolfPath, m_wolf);
}

void ConditionSet::loadSide(const std::string& path, std::map<int, ConditionGroup*>& groups)
{
    static const char* const kFallback = "every stage of that side ends without a star tier";
    // Each load replaces the document of the one before.
    if (!loadXmlFile(path))
    {
        warnDamaged(getLoadProblem(), kFallback);
        return;
    }
    // The file did load here, so this only warns and the stages that can be found are still read.
    if (!getLoadProblem().empty())
        warnDamaged(getLoadProblem(), kFallback);
    else if (!findXmlNode("stage"))
        warnDamaged("no \"stage\" element under the root", kFallback);
    // Only the first element is looked up by name; the siblings after it are read whatever they
    // are called.
    for (const tinyxml2::XMLElement* element = findXmlNode("stage"); element; element = element->NextSiblingElement())
    {
        auto* group = new ConditionGroup();
        if (!group->initWidthXml(element))
        {
            delete group;
            continue;
        }
        // A later element for the same level wins.
        ConditionGroup*& slot = groups[group->getLevel()];
        // A new level starts with a null slot, for which delete does nothing. The slot is a
        // reference, so the assignment below lands in the map.
        delete slot;
        slot = group;
    }
}

ConditionGroup* ConditionSet::getGroupByLevel(int level, bool wolf) const
{
    const std::map<int, ConditionGroup*>& groups = wolf ? m_wolf : m_rabbit;
    // Uses find because operator[] would add a null group for an unknown level.
    auto found = groups.find(level);
    return found == groups.end() ? nullptr : found->second;
}
