/*
 * Counts delayed calls down and fires them, while letting their callbacks add or remove calls,
 * start a nested tick or destroy the list itself. Requests made during a tick wait in m_pending
 * until the outermost tick has walked m_items. Each running tick has a TickFrame on its stack,
 * linked through m_pTickFrame, and the destructor follows this chain to tell the ticks that their
 * owner is gone.
 */
#include "foundation/DelayBase.h"

#include <algorithm>
#include <utility>

tagDELAY_CALL_ITEM::tagDELAY_CALL_ITEM(float remaining_, const DelayCallback& callback_, void* data_, int arg_)
    : remaining(remaining_), callback(callback_), data(data_), arg(arg_)
{
}

DelayBase::~DelayBase()
{
    if (m_pTickFrame != nullptr) {
        // Destroyed from inside one of our own callbacks: the running ticks must
        // not touch this object again, and the item whose callback is still on
        // the stack must outlive it, so the outermost tick frees everything.
        TickFrame* outermost = m_pTickFrame;
        for (TickFrame* f = m_pTickFrame; f != nullptr; f = f->outer) {
            f->ownerGone = true;
            outermost = f;
        }
        outermost->orphans.insert(outermost->orphans.end(), m_items.begin(), m_items.end());
        // Only queued adds are collected. A REMOVE names an item that the list or an ADD already
        // accounts for, and collecting it again would delete it twice.
        for (const tagCHANGEITEM& change : m_pending) {
            if (change.code == tagCHANGEITEM::ADD)
                outermost->orphans.push_back(change.item);
        }
        m_items.clear();
        m_pending.clear();
        return;
    }
    for (const tagCHANGEITEM& change : m_pending) {
        if (change.code == tagCHANGEITEM::ADD)
            delete change.item;
    }
    m_pending.clear();
    removeAllDelayCallItems();
}

void DelayBase::delayCall(float seconds, const DelayCallback& callback, void* data, int arg)
{
    tagDELAY_CALL_ITEM* item = new tagDELAY_CALL_ITEM(seconds, callback, data, arg);
    if (m_bTicking)
        m_pending.push_back({tagCHANGEITEM::ADD, item});
    else
        _delayCall(item);
}

bool DelayBase::advanceDelayCall(float dt)
{
    const bool wasTicking = m_bTicking;
    m_bTicking = true;
    TickFrame frame;
    frame.outer = m_pTickFrame;
    m_pTickFrame = &frame;

    // Every change during the walk is deferred, so the list keeps its shape.
    const size_t count = m_items.size();
    for (size_t i = 0; i < count; ++i) {
        tagDELAY_CALL_ITEM* item = m_items[i];
        if (item->done)
            continue;
        // With 0.5 s left and ticks of 0.3 s, the item goes to 0.2 and then to -0.1, where it
        // fires.
        item->remaining -= dt;
        if (item->remaining > 0.0f)
            continue;
        // Marked before the call so that a tick nested in the callback skips it.
        item->done = true;
        if (item->callback)
            item->callback(item->data, item->arg);
        // The members may be freed memory by now, so only the local frame is read. A nested tick
        // just returns; the outermost one deletes the orphans once its own callback has returned.
        if (frame.ownerGone) {
            if (frame.outer == nullptr) {
                for (tagDELAY_CALL_ITEM* orphan : frame.orphans)
                    delete orphan;
            }
            return false;
        }
        m_pending.push_back({tagCHANGEITEM::REMOVE, item});
    }

    // A nested tick restores true here and so leaves m_pending to the outermost tick.
    m_bTicking = wasTicking;
    m_pTickFrame = frame.outer;
    if (!m_bTicking)
        applyPending();
    return true;
}

void DelayBase::removeDelayItem(tagDELAY_CALL_ITEM* item)
{
    if (item == nullptr)
        return;
    if (!m_bTicking) {
        _removeDelayItem(item);
        return;
    }
    // An item still queued as an ADD is not found here; its REMOVE stands later in the queue and
    // deletes it then.
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it != m_items.end())
        (*it)->done = true;
    m_pending.push_back({tagCHANGEITEM::REMOVE, item});
}

void DelayBase::removeAllDelayCallItems()
{
    if (!m_bTicking) {
        _removeAllDelayCallItems();
        return;
    }
    // The rest of this walk skips them; an add queued after the clear survives.
    for (tagDELAY_CALL_ITEM* item : m_items)
        item->done = true;
    m_pending.push_back({tagCHANGEITEM::REMOVE_ALL, nullptr});
}

void DelayBase::_delayCall(tagDELAY_CALL_ITEM* item)
{
    if (item != nullptr)
        m_items.push_back(item);
}

void DelayBase::_removeDelayItem(tagDELAY_CALL_ITEM* item)
{
    if (item == nullptr)
        return;
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end())
        return;
    m_items.erase(it);
    delete item;
}

void DelayBase::_removeAllDelayCallItems()
{
    std::vector<tagDELAY_CALL_ITEM*> items;
    items.swap(m_items);
    for (tagDELAY_CALL_ITEM* item : items)
        delete item;
}

void DelayBase::applyPending()
{
    std::vector<tagCHANGEITEM> pending;
    // Applied in request order: an ADD before a REMOVE_ALL is deleted by it, one after it stays. A
    // REMOVE whose item is already gone from the list finds no match and does nothing.
    pending.swap(m_pending);
    for (const tagCHANGEITEM& change : pending) {
        switch (change.code) {
        case tagCHANGEITEM::REMOVE:
            _removeDelayItem(change.item);
            break;
        case tagCHANGEITEM::REMOVE_ALL:
            _removeAllDelayCallItems();
            break;
        case tagCHANGEITEM::ADD:
            _delayCall(change.item);
            break;
        default:
            break;
        }
    }
}
