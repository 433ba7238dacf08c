/*
 * Holds a unit's timed buffs in three containers that must change together: the item list, an
 * index by type and an index by category. Public changes act at once, except during an updateBuffs
 * pass, when they are queued and applied in order after the outermost pass ends. The underscore
 * methods do the real work: they take an item out of the containers, send its removal notice and
 * only then delete it. Callbacks may therefore call back into the set, but must not keep the item
 * pointer after a removal notice.
 */
#include "units/BuffSet.h"

#include <algorithm>

BuffSet::~BuffSet()
{
    // Owners still get removal notices here, so whatever their callbacks use must be alive. The
    // discard that follows frees, without notice, anything those callbacks added.
    BuffSet::_clearAllBuffs();
    discardAllBuffs();
}

void BuffSet::addBuff(int type, float duration, const BuffCallback& callback, int param1, int param2,
                      void* /*userData*/)
{
    BuffItem* item = new BuffItem();
    item->type = type;
    item->duration = duration;
    item->remain = duration;
    item->callback = callback;
    item->param1 = param1;
    item->param2 = param2;
    // A buff added during a pass belongs to its queue record until applied; findBuff does not see
    // it before then.
    if (updating)
        queue(tagCHANGE_BUFF_ITEM::ADD, type, item);
    else
        _addBuff(item);
}

void BuffSet::removeBuff(int type)
{
    if (updating)
        queue(tagCHANGE_BUFF_ITEM::REMOVE, type, nullptr);
    else
        _removeBuff(type);
}

void BuffSet::removeCategory(int type)
{
    if (updating)
        queue(tagCHANGE_BUFF_ITEM::REMOVE_CATEGORY, type, nullptr);
    else
        _removeCategory(type);
}

void BuffSet::removeExcept(int type)
{
    if (updating)
        queue(tagCHANGE_BUFF_ITEM::REMOVE_EXCEPT, type, nullptr);
    else
        _removeExcept(type);
}

void BuffSet::clearAllBuffs()
{
    if (updating)
        queue(tagCHANGE_BUFF_ITEM::CLEAR, 0, nullptr);
    else
        _clearAllBuffs();
}

void BuffSet::updateBuffs(float seconds)
{
    const bool wasUpdating = updating;
    updating = true;
    // Nothing leaves the containers during the pass (every change is queued),
    // so the snapshot's items stay alive; it only guards against a nested clear.
    const std::vector<BuffItem*> snapshot = items;
    for (BuffItem* item : snapshot) {
        // An expired item is only queued for removal, so its owner gets the expired notice now and
        // the removed notice when the queue is applied.
        if (item->update(seconds) < 0)
            removeBuff(item->type);
    }
    // Restoring the old value instead of false keeps a pass started from a callback from applying
    // changes while the outer pass still walks its snapshot.
    updating = wasUpdating;
    if (!updating && !changes.empty())
        applyChanges();
}

BuffItem* BuffSet::findBuff(int type) const
{
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

void BuffSet::discardAllBuffs()
{
    for (BuffItem* item : items)
        delete item;
    items.clear();
    byType.clear();
    byCategory.clear();
    for (tagCHANGE_BUFF_ITEM* change : changes) {
        delete change->item;
        delete change;
    }
    changes.clear();
}

void BuffSet::_addBuff(BuffItem* item)
{
    // The newcomer evicts any buff of its category, whatever the type: BUFF_GIANT (305) replaces
    // BUFF_STUN (289), as both give category 1. The old buff's removed notice comes before the new
    // one's added notice.
    _removeCategory(item->type);
    items.push_back(item);
    byType[item->type] = item;
    byCategory[buffCategoryOf(item->type)] = item;
    notify(item, BUFF_NOTICE_ADDED, 0.0f);
}

void BuffSet::_removeBuff(int type)
{
    auto it = byType.find(type);
    if (it == byType.end())
        return;
    BuffItem* item = it->second;
    byType.erase(it);
    eraseItem(item);
    byCategory.erase(buffCategoryOf(type));
    // Sent once the containers no longer hold the item, so a callback removing the same type finds
    // nothing and cannot delete it twice.
    notify(item, BUFF_NOTICE_REMOVED, 0.0f);
    delete item;
}

void BuffSet::_removeCategory(int type)
{
    // The argument is a buff type, not a category number; the item found may have another type, so
    // byType is cleared by the item's own.
    auto it = byCategory.find(buffCategoryOf(type));
    if (it == byCategory.end())
        return;
    BuffItem* item = it->second;
    byCategory.erase(it);
    eraseItem(item);
    byType.erase(item->type);
    notify(item, BUFF_NOTICE_REMOVED, 0.0f);
    delete item;
}

void BuffSet::_removeExcept(int type)
{
    auto it = byType.find(type);
    // If the type to keep is absent, nothing is removed at all.
    if (it == byType.end())
        return;
    BuffItem* kept = it->second;
    const std::vector<BuffItem*> copy = items;
    items.clear();
    byType.clear();
    byCategory.clear();
    items.push_back(kept);
    byType[kept->type] = kept;
    byCategory[buffCategoryOf(kept->type)] = kept;
    for (BuffItem* item : copy) {
        if (item == kept)
            continue;
        notify(item, BUFF_NOTICE_REMOVED, 0.0f);
        delete item;
    }
}

void BuffSet::_clearAllBuffs()
{
    // Notices run over a copy, so a buff added by a callback lands in the emptied containers and
    // survives the clear.
    const std::vector<BuffItem*> copy = items;
    items.clear();
    byType.clear();
    byCategory.clear();
    for (BuffItem* item : copy) {
        notify(item, BUFF_NOTICE_REMOVED, 0.0f);
        delete item;
    }
}

void BuffSet::queue(int op, int arg, BuffItem* item)
{
    tagCHANGE_BUFF_ITEM* change = new tagCHANGE_BUFF_ITEM();
    change->op = op;
    change->arg = arg;
    change->item = item;
    changes.push_back(change);
}

void BuffSet::applyChanges()
{
    // Taken out first: a notice of an applied record acts at once (no pass runs),
    // and a pass it starts applies its own queue.
    std::vector<tagCHANGE_BUFF_ITEM*> pending;
    pending.swap(changes);
    for (tagCHANGE_BUFF_ITEM* change : pending) {
        BuffItem* item = change->item;
        change->item = nullptr;
        const int op = change->op;
        const int arg = change->arg;
        delete change;
        switch (op) {
        case tagCHANGE_BUFF_ITEM::ADD:
            _addBuff(item);
            break;
        case tagCHANGE_BUFF_ITEM::REMOVE:
            _removeBuff(arg);
            break;
        case tagCHANGE_BUFF_ITEM::REMOVE_CATEGORY:
            _removeCategory(arg);
            break;
        case tagCHANGE_BUFF_ITEM::REMOVE_EXCEPT:
            _removeExcept(arg);
            break;
        case tagCHANGE_BUFF_ITEM::CLEAR:
            _clearAllBuffs();
            break;
        default:
            // Only this branch frees the item itself; after ADD the set owns it, and the other
            // records carry null.
            delete item;
            break;
        }
    }
}

void BuffSet::eraseItem(BuffItem* item)
{
    auto it = std::find(items.begin(), items.end(), item);
    if (it != items.end())
        items.erase(it);
}

void BuffSet::notify(BuffItem* item, int code, float seconds)
{
    if (item->callback)
        item->callback(code, item, seconds);
}
