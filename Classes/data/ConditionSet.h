// The star conditions of both sides, read once on first use from
// "Xmls/conditions_skarrow.xml" (rabbit) and "Xmls/conditions_pelvor.xml"
// (wolf). Read only after loading.
#pragma once

#include <map>
#include <string>

#include "data/ConditionGroup.h"
#include "foundation/XmlConfig.h"

class ConditionSet : public XmlConfig
{
public:
    static const char* const kRabbitFile;  // "Xmls/conditions_skarrow.xml"
    static const char* const kWolfFile;    // "Xmls/conditions_pelvor.xml"

    static ConditionSet* getInstance();
    // Tests only: deletes the singleton so the next use reads the files again.
    static void resetForTests();

    // Reads the two files (the singleton reads the two names above).
    ConditionSet(const std::string& rabbitPath, const std::string& wolfPath);
    ~ConditionSet() override;

    // The group of a stage level on the wolf side (true) or the rabbit side, or null.
    ConditionGroup* getGroupByLevel(int level, bool wolf) const;
    const std::map<int, ConditionGroup*>& getGroups(bool wolf) const { return wolf ? m_wolf : m_rabbit; }

private:
    void loadAndParse(const std::string& rabbitPath, const std::string& wolfPath);
    void loadSide(const std::string& path, std::map<int, ConditionGroup*>& groups);

    static ConditionSet* s_pInstance;

    std::map<int, ConditionGroup*> m_rabbit;
    std::map<int, ConditionGroup*> m_wolf;
};
