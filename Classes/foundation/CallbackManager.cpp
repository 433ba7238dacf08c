/*
 * Keeps a heap-allocated list of callback items per name and runs the list of one name on request.
 * While m_bInvoking is set, the add, remove and clear calls put a change record in m_changes
 * instead of touching the map, so the list being walked stays intact. The outermost
 * invokeCallbacks then replays the queue through applyChanges. The map owns its lists and items,
 * and user data stays with the caller.
 */
#include "foundation/CallbackManager.h"

CallbackManager::~CallbackManager()
{
    // Queued adds own their item; nothing is applied any more.
    for (tagChangeItem* change : m_changes) {
        // The item is null for queued removals, where delete does nothing.
        delete change->item;
        delete change;
    }
    m_changes.clear();
    // The flag must be down first, or clearAllCallbacks would queue a change instead of freeing
    // the lists.
    m_bInvoking = false;
    clearAllCallbacks();
}

void CallbackManager::addCallback(const std::string& name, Callback callback, void* userData)
{
    // Duplicates are not checked: a callback added twice under one name runs twice.
    auto* item = new tagCallbackItem{name, callback, userData};
    if (m_bInvoking) {
        m_changes.push_back(new tagChangeItem{name, item, tagChangeItem::ADD});
        return;
    }
    auto it = m_callbacks.find(name);
    if (it == m_callbacks.end()) {
        it = m_callbacks.emplace(name, new std::vector<tagCallbackItem*>()).first;
    }
    it->second->push_back(item);
}

void CallbackManager::removeCallback(const std::string& name)
{
    if (m_bInvoking) {
        // Until the queue is applied the name's callbacks still run, including those later in the
        // current walk.
        m_changes.push_back(new tagChangeItem{name, nullptr, tagChangeItem::REMOVE});
        return;
    }
    eraseName(name);
}

void CallbackManager::removeCallback(Callback)
{
}

void CallbackManager::clearAllCallbacks()
{
    if (m_bInvoking) {
        m_changes.push_back(new tagChangeItem{std::string(), nullptr, tagChangeItem::REMOVE_ALL});
        return;
    }
    eraseAll();
}

void CallbackManager::invokeCallbacks(const std::string& name, tagCallbackArgs* args)
{
    // Saving the old flag handles nesting: an inner call restores true and leaves the queue alone,
    // and the outer one restores false and applies it.
    const bool wasInvoking = m_bInvoking;
    m_bInvoking = true;
    auto it = m_callbacks.find(name);
    if (it != m_callbacks.end()) {
        // The list cannot change during the walk: every change is queued.
        for (tagCallbackItem* item : *it->second) {
            // An item with a null callback is stored and counted but skipped here.
            if (item->callback != nullptr) {
                item->callback(name, args, item->userData);
            }
        }
    }
    m_bInvoking = wasInvoking;
    if (!m_bInvoking && !m_changes.empty()) {
        applyChanges();
    }
}

size_t CallbackManager::getCallbackCount(const std::string& name) const
{
    auto it = m_callbacks.find(name);
    // Queued changes do not show in this count until they are applied.
    return it == m_callbacks.end() ? 0 : it->second->size();
}

void CallbackManager::applyChanges()
{
    std::vector<tagChangeItem*> changes;
    // Swapping empties the member queue before the replay, so each record is handled and freed
    // once.
    changes.swap(m_changes);
    for (tagChangeItem* change : changes) {
        switch (change->code) {
        case tagChangeItem::REMOVE:
            eraseName(change->name);
            break;
        case tagChangeItem::REMOVE_ALL:
            eraseAll();
            break;
        case tagChangeItem::ADD: {
            // For a new name operator[] inserts a null pointer, which the next test replaces with
            // a list.
            std::vector<tagCallbackItem*>*& list = m_callbacks[change->name];
            if (list == nullptr) {
                list = new std::vector<tagCallbackItem*>();
            }
            // Ownership of the item passes to the list, so deleting the change record leaves the
            // item alive.
            list->push_back(change->item);
            break;
        }
        default:
            delete change->item;
            break;
        }
        delete change;
    }
}

void CallbackManager::eraseName(const std::string& name)
{
    auto it = m_callbacks.find(name);
    if (it == m_callbacks.end()) {
        return;
    }
    for (tagCallbackItem* item : *it->second) {
        delete item;
    }
    // The map holds raw pointers, so erasing the entry would not free the list.
    delete it->second;
    m_callbacks.erase(it);
}

void CallbackManager::eraseAll()
{
    for (auto& entry : m_callbacks) {
        for (tagCallbackItem* item : *entry.second) {
            delete item;
        }
        delete entry.second;
    }
    m_callbacks.clear();
}
