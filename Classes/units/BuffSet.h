// The buffs of a unit, at most one per category, ticked once per frame. The owner
// hears of every add, tick, expiry and removal through the item's callback and may
// add or remove buffs from inside those notices: while a tick pass runs, every
// change is queued and applied in request order after the outermost pass.
// Game thread only; the queue guards the iteration, it is not a lock.
#pragma once

#include "units/BuffItem.h"

#include <map>
#include <vector>

class BuffSet
{
public:
    // A change requested during a pass; owned by the queue, deleted once applied.
    struct tagCHANGE_BUFF_ITEM
    {
        enum : int
        {
            ADD = 1,
            REMOVE = 2,
            REMOVE_CATEGORY = 3,
            REMOVE_EXCEPT = 4,
            CLEAR = 9,
        };
        BuffItem* item = nullptr; // for an add; owned until applied
        int arg = 0;              // a buff type, for the other operations
        int op = 0;
    };

    BuffSet() = default;
    // Every held buff gets its removal notice (this class's clear, not an
    // override), then queued records are freed. An owner whose notice handler
    // must not run any more empties the set first (discardAllBuffs).
    virtual ~BuffSet();
    BuffSet(const BuffSet&) = delete;
    BuffSet& operator=(const BuffSet&) = delete;

    // A new buff replaces any held one of the same category. `userData` is not kept.
    virtual void addBuff(int type, float duration, const BuffCallback& callback, int param1, int param2,
                         void* userData);
    virtual void removeBuff(int type);
    // Takes a buff type, not a category number: removes the held buff of that
    // type's category.
    virtual void removeCategory(int type);
    // Removes every buff but the held one of this type; nothing when it is not held.
    virtual void removeExcept(int type);
    // The containers are empty before the first removal notice runs.
    virtual void clearAllBuffs();
    // One tick pass over the buffs held when it starts, in the order they were added.
    virtual void updateBuffs(float seconds);

    // During a pass these still see buffs whose removal is queued.
    bool hasBuff(int type) const { return byType.count(type) != 0; }
    bool hasCategory(int type) const { return byCategory.count(buffCategoryOf(type)) != 0; }
    bool hasAnyBuff() const { return !items.empty(); }

    // The held buff of this type, or null.
    BuffItem* findBuff(int type) const;
    const std::vector<BuffItem*>& getBuffItems() const { return items; }
    bool isUpdatingBuffs() const { return updating; }

    // Deletes every held buff and queued record without a single notice. For
    // owners that are being destroyed.
    void discardAllBuffs();

protected:
    void _addBuff(BuffItem* item);
    void _removeBuff(int type);
    void _removeCategory(int type);
    void _removeExcept(int type);
    void _clearAllBuffs();

    std::vector<BuffItem*> items;
    std::map<int, BuffItem*> byCategory;
    std::vector<tagCHANGE_BUFF_ITEM*> changes;
    std::map<int, BuffItem*> byType;
    bool updating = false;

private:
    void queue(int op, int arg, BuffItem* item);
    void applyChanges();
    void eraseItem(BuffItem* item);
    static void notify(BuffItem* item, int code, float seconds);
};
