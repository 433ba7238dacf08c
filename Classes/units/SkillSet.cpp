/*
 * Owns a unit's timed skills, listed in order in `items` and by id in `byId`; both hold the same
 * pointers and must change together. While updateSkills runs, the public calls only queue their
 * changes, and applyChanges carries them out afterwards through the underscored methods.
 */
#include "units/SkillSet.h"

#include "units/BuffItem.h"

#include <algorithm>

SkillSet::~SkillSet()
{
    // Sends the removal notices first; the discard then frees queued changes and additions that
    // were not applied.
    SkillSet::_clearAllSkills();
    discardAllSkills();
}

void SkillSet::addSkill(int id, float duration, const SkillCallback& callback, void* userData)
{
    SkillItem* item = new SkillItem();
    item->id = id;
    item->duration = duration;
    item->remain = duration;
    item->callback = callback;
    item->userData = userData;
    if (updating)
        queue(tagChangeItem::ADD, id, item);
    else
        _addSkill(item);
}

void SkillSet::removeSkill(int id)
{
    if (updating)
        queue(tagChangeItem::REMOVE, id, nullptr);
    else
        _removeSkill(id);
}

void SkillSet::clearAllSkills()
{
    if (updating)
        queue(tagChangeItem::CLEAR, 0, nullptr);
    else
        _clearAllSkills();
}

void SkillSet::updateSkills(float seconds)
{
    const bool wasUpdating = updating;
    updating = true;
    // Removals are queued during the loop, so the items in this copy stay alive until it ends.
    const std::vector<SkillItem*> snapshot = items;
    for (SkillItem* item : snapshot) {
        if (item->update(seconds) < 0)
            removeSkill(item->id);
    }
    // A nested call restores true here and leaves the queue to the outermost one.
    updating = wasUpdating;
    if (!updating && !changes.empty())
        applyChanges();
}

void SkillSet::discardAllSkills()
{
    for (SkillItem* item : items)
        delete item;
    items.clear();
    byId.clear();
    for (tagChangeItem* change : changes) {
        delete change->item;
        delete change;
    }
    changes.clear();
}

void SkillSet::_addSkill(SkillItem* item)
{
    auto it = byId.find(item->id);
    // A known id is overwritten in place, without an added notice: a skill with 1 s left, added
    // again for 5 s, has 5 s left and keeps its position.
    if (it != byId.end()) {
        if (it->second != item) {
            *it->second = *item;
            delete item;
        }
        return;
    }
    items.push_back(item);
    byId[item->id] = item;
    notify(item, BUFF_NOTICE_ADDED, 0.0f);
}

void SkillSet::_removeSkill(int id)
{
    auto it = byId.find(id);
    if (it == byId.end())
        return;
    SkillItem* item = it->second;
    // Unlisted before the notice, so a callback that adds the same id gets a new entry, not the
    // item about to be deleted.
    byId.erase(it);
    items.erase(std::find(items.begin(), items.end(), item));
    notify(item, BUFF_NOTICE_REMOVED, 0.0f);
    delete item;
}

void SkillSet::_clearAllSkills()
{
    const std::vector<SkillItem*> copy = items;
    // Emptied before the notices, so a skill added by a callback survives the clearing.
    items.clear();
    byId.clear();
    for (SkillItem* item : copy) {
        notify(item, BUFF_NOTICE_REMOVED, 0.0f);
        delete item;
    }
}

void SkillSet::queue(int op, int id, SkillItem* item)
{
    tagChangeItem* change = new tagChangeItem();
    change->op = op;
    change->id = id;
    change->item = item;
    changes.push_back(change);
}

void SkillSet::applyChanges()
{
    std::vector<tagChangeItem*> pending;
    // Callbacks may queue more changes; the swap keeps them out of the list being walked. Call
    // order is kept, so an addition after a clear remains.
    pending.swap(changes);
    for (tagChangeItem* change : pending) {
        SkillItem* item = change->item;
        const int op = change->op;
        const int id = change->id;
        delete change;
        switch (op) {
        case tagChangeItem::ADD:
            _addSkill(item);
            break;
        case tagChangeItem::REMOVE:
            _removeSkill(id);
            break;
        case tagChangeItem::CLEAR:
            _clearAllSkills();
            break;
        default:
            delete item;
            break;
        }
    }
}

void SkillSet::notify(SkillItem* item, int code, float seconds)
{
    if (item->callback)
        item->callback(code, item, seconds);
}
