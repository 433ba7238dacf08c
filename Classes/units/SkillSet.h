// The skills of a unit keyed by id, with the buff set's notices and its deferral
// of changes requested during a tick pass (applied in request order after the
// outermost pass). Game thread only.
#pragma once

#include "units/SkillItem.h"

#include <map>
#include <vector>

class SkillSet
{
public:
    struct tagChangeItem
    {
        enum : int
        {
            ADD = 1,
            REMOVE = 2,
            CLEAR = 4,
        };
        int op = 0;
        int id = 0;
        SkillItem* item = nullptr; // for an add; owned until applied
    };

    SkillSet() = default;
    // Every held skill gets its removal notice (this class's clear), then queued
    // records are freed. See discardAllSkills for owners being destroyed.
    virtual ~SkillSet();
    SkillSet(const SkillSet&) = delete;
    SkillSet& operator=(const SkillSet&) = delete;

    // Re-adding a held id gives the held item the new values without a notice.
    virtual void addSkill(int id, float duration, const SkillCallback& callback, void* userData);
    virtual void removeSkill(int id);
    virtual void clearAllSkills();
    virtual void updateSkills(float seconds);

    bool hasSkill(int id) const { return byId.count(id) != 0; }
    const std::vector<SkillItem*>& getSkillItems() const { return items; }

    // Deletes every held skill and queued record without a notice.
    void discardAllSkills();

protected:
    void _addSkill(SkillItem* item);
    void _removeSkill(int id);
    void _clearAllSkills();

    std::vector<SkillItem*> items;
    std::map<int, SkillItem*> byId;
    std::vector<tagChangeItem*> changes;
    bool updating = false;

private:
    void queue(int op, int id, SkillItem* item);
    void applyChanges();
    static void notify(SkillItem* item, int code, float seconds);
};
