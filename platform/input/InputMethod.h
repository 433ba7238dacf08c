// The input method, driven by the host or by tests: typing goes to the attached
// TextInputClient, keyboard show/hide notices (with the keyboard's rectangles) go to
// every registered client. Nothing in the engine types: the host must feed
// insertText, deleteBackward and the notices from its keyboard, and say so with
// setHostKeyboard(true). Without a host keyboard no client can attach, as there is
// no keyboard to open. Singleton, game thread only.
#pragma once

#include "platform/base/Types.h"
#include "platform/input/TextInputClient.h"

#include <string>
#include <vector>

namespace pf {

class InputMethod {
public:
    static InputMethod* getInstance();
    // Detaches the attached client without calling it and forgets the host
    // keyboard; registrations stay (they belong to live clients). Registered as an
    // engine reset hook.
    static void resetForTests();

    // Set by a host that feeds keyboard input (default false; a reset restores it).
    void setHostKeyboard(bool present) { m_hostKeyboard = present; }
    bool hasHostKeyboard() const { return m_hostKeyboard; }

    // To the attached client; ignored without one.
    void insertText(const std::string& text);
    void deleteBackward();

    // To every registered client, in registration order; a client destroyed by an
    // earlier one's notice is skipped.
    void keyboardWillShow(const Rect& end, const Rect& begin = Rect::ZERO, float duration = 0.0f);
    void keyboardDidShow(const Rect& end, const Rect& begin = Rect::ZERO, float duration = 0.0f);
    void keyboardWillHide(const Rect& end, const Rect& begin = Rect::ZERO, float duration = 0.0f);
    void keyboardDidHide(const Rect& end, const Rect& begin = Rect::ZERO, float duration = 0.0f);

    TextInputClient* getAttachedClient() const { return m_attached; }
    bool isKeyboardOpen() const { return m_attached != nullptr; }
    // The attached client's text ("" without one).
    std::string getContentText() const;
    size_t getClientCount() const { return m_clients.size(); }

private:
    friend class TextInputClient;
    using Notice = void (TextInputClient::*)(KeyboardNotificationInfo&);

    InputMethod() = default;
    void addClient(TextInputClient* client);
    void removeClient(TextInputClient* client);
    bool attach(TextInputClient* client);
    bool detach(TextInputClient* client);
    bool isRegistered(const TextInputClient* client) const;
    void broadcast(Notice notice, const Rect& begin, const Rect& end, float duration);

    std::vector<TextInputClient*> m_clients; // not owned
    TextInputClient* m_attached = nullptr;
    bool m_hostKeyboard = false;
    static InputMethod* s_instance;
};

} // namespace pf
