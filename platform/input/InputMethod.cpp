/*
 * Routes typing to a single attached client and keyboard notices to all registered ones. Clients
 * enter and leave m_clients through their base constructor and destructor, while attach and detach
 * move m_attached after asking the clients involved. Client callbacks may destroy or create
 * clients, so the code updates its state before calling them and checks registration again
 * afterwards.
 */
#include "platform/input/InputMethod.h"

#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"

#include <algorithm>

namespace pf {

InputMethod* InputMethod::s_instance = nullptr;

InputMethod* InputMethod::getInstance()
{
    if (!s_instance) {
        s_instance = new InputMethod();
        // Runs only when the instance is created, so the hook is added once.
        ResetHooks::add("InputMethod", &InputMethod::resetForTests);
    }
    return s_instance;
}

void InputMethod::resetForTests()
{
    if (!s_instance) return;
    s_instance->m_attached = nullptr;
    s_instance->m_hostKeyboard = false;
}

void InputMethod::addClient(TextInputClient* client)
{
    if (!isRegistered(client)) m_clients.push_back(client);
}

void InputMethod::removeClient(TextInputClient* client)
{
    // Compares pointers without touching the client, which is already being destroyed when its
    // destructor calls this. Clearing m_attached next keeps later typing from reaching a dead
    // object.
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
    if (m_attached == client) m_attached = nullptr;
}

bool InputMethod::isRegistered(const TextInputClient* client) const
{
    return std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end();
}

bool InputMethod::attach(TextInputClient* client)
{
    if (!client || !isRegistered(client)) return false;
    // Attaching again succeeds without repeating the callbacks, even if the host keyboard has
    // since been switched off.
    if (m_attached == client) return true;
    if (!m_hostKeyboard) {
        logWarn("InputMethod: no keyboard to open; the host feeds none (setHostKeyboard)");
        return false;
    }
    // Both must agree before anything changes: a refused attach keeps the old client.
    if (!client->canAttachWithIME()) return false;
    if (m_attached) {
        TextInputClient* previous = m_attached;
        if (!previous->canDetachWithIME()) return false;
        // Cleared before the notice, so the previous client already sees itself as detached inside
        // didDetachWithIME. If the attach then fails, the previous client is not restored.
        m_attached = nullptr;
        previous->didDetachWithIME();
        // The previous client's notice may have destroyed the new one.
        if (!isRegistered(client)) return false;
    }
    m_attached = client;
    client->didAttachWithIME();
    return true;
}

bool InputMethod::detach(TextInputClient* client)
{
    if (!client || m_attached != client) return false;
    if (!client->canDetachWithIME()) return false;
    m_attached = nullptr;
    client->didDetachWithIME();
    return true;
}

void InputMethod::insertText(const std::string& text)
{
    // The length passed on counts bytes, not characters.
    if (m_attached && !text.empty()) m_attached->insertText(text.c_str(), text.size());
}

void InputMethod::deleteBackward()
{
    if (m_attached) m_attached->deleteBackward();
}

std::string InputMethod::getContentText() const
{
    return m_attached ? m_attached->getContentText() : std::string();
}

void InputMethod::broadcast(Notice notice, const Rect& begin, const Rect& end, float duration)
{
    // Iterates over a copy because a notice may add or remove clients, which would invalidate
    // iterators into m_clients. A client added meanwhile misses this notice.
    const std::vector<TextInputClient*> snapshot = m_clients;
    for (TextInputClient* client : snapshot) {
        if (!isRegistered(client)) continue;
        // Filled anew for each client: the callbacks take it by non-const reference, so one
        // client's changes must not reach the next.
        KeyboardNotificationInfo info;
        info.begin = begin;
        info.end = end;
        info.duration = duration;
        (client->*notice)(info);
    }
}

void InputMethod::keyboardWillShow(const Rect& end, const Rect& begin, float duration)
{
    // The public methods take end before begin, as begin is optional; broadcast takes them in the
    // opposite order. The member pointer still dispatches virtually, so overrides run.
    broadcast(&TextInputClient::keyboardWillShow, begin, end, duration);
}

void InputMethod::keyboardDidShow(const Rect& end, const Rect& begin, float duration)
{
    broadcast(&TextInputClient::keyboardDidShow, begin, end, duration);
}

void InputMethod::keyboardWillHide(const Rect& end, const Rect& begin, float duration)
{
    broadcast(&TextInputClient::keyboardWillHide, begin, end, duration);
}

void InputMethod::keyboardDidHide(const Rect& end, const Rect& begin, float duration)
{
    broadcast(&TextInputClient::keyboardDidHide, begin, end, duration);
}

} // namespace pf
