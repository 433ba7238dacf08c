/*
 * Moves listener records between an active and a suspended list, so that an owner's event
 * callbacks can be switched off and on without being supplied again. A record keeps its name and
 * callback throughout, but holds a retained engine listener only while it is active. Registration
 * goes through the engine's dispatcher, which has to remove a listener before the record lets go
 * of it.
 */
#include "foundation/CustomListenerList.h"

#include <utility>

#include "platform/input/CustomListener.h"
#include "platform/input/EventListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"

tagCUSTOM_LISTENER_ITEM::tagCUSTOM_LISTENER_ITEM(const std::string& eventName_, const Callback& callback_,
                                                 pf::EventListener* listener_)
    : eventName(eventName_), callback(callback_), listener(listener_)
{
    if (listener != nullptr)
        listener->retain();
}

tagCUSTOM_LISTENER_ITEM::~tagCUSTOM_LISTENER_ITEM()
{
    setListener(nullptr);
    callback = nullptr;
}

void tagCUSTOM_LISTENER_ITEM::setListener(pf::EventListener* newListener)
{
    if (newListener == listener)
        return;
    // Retain first: the new listener may only be alive through the old one.
    if (newListener != nullptr)
        newListener->retain();
    if (listener != nullptr)
        listener->release();
    listener = newListener;
}

CustomListenerList::~CustomListenerList()
{
    removeAllCustomEventListeners();
}

void CustomListenerList::listenToCustomEvent(const std::string& eventName, const Callback& callback)
{
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    pf::CustomListener* listener = dispatcher->addCustomListener(eventName, callback);
    // The record retains the listener, so the pointer stays valid for the later removeListener
    // call even if the dispatcher drops its own reference first.
    m_active.push_back(std::make_unique<tagCUSTOM_LISTENER_ITEM>(eventName, callback, listener));
}

void CustomListenerList::enableAllCustomEventListeners(bool enable)
{
    if (enable) {
        if (m_suspended.empty())
            return;
        pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
        // Swapping first empties m_suspended and gives the loop a list of its own. With A and B
        // suspended and C registered meanwhile, m_active ends up as C, A, B.
        std::vector<std::unique_ptr<tagCUSTOM_LISTENER_ITEM>> suspended;
        suspended.swap(m_suspended);
        for (auto& record : suspended) {
            record->setListener(dispatcher->addCustomListener(record->eventName, record->callback));
            m_active.push_back(std::move(record));
        }
        return;
    }
    if (m_active.empty())
        return;
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    std::vector<std::unique_ptr<tagCUSTOM_LISTENER_ITEM>> active;
    active.swap(m_active);
    for (auto& record : active) {
        // Unregister while the record's reference still keeps the listener alive; releasing first
        // could hand the dispatcher a dead pointer.
        dispatcher->removeListener(record->getListener());
        record->setListener(nullptr);
        m_suspended.push_back(std::move(record));
    }
}

void CustomListenerList::removeAllCustomEventListeners()
{
    // Taken out first, so a callback that runs this again finds nothing to do.
    std::vector<std::unique_ptr<tagCUSTOM_LISTENER_ITEM>> records;
    records.swap(m_active);
    for (auto& record : m_suspended)
        records.push_back(std::move(record));
    // The slots hold null pointers after the moves and only need dropping.
    m_suspended.clear();
    if (records.empty())
        return;
    // Late destructors may run after the engine is gone; then there is nothing to unregister.
    pf::Engine* engine = pf::Engine::peekInstance();
    pf::EventDispatcher* dispatcher = engine ? engine->getEventDispatcher() : nullptr;
    for (auto& record : records) {
        if (dispatcher != nullptr)
            dispatcher->removeListener(record->getListener());
    }
    records.clear();
}
