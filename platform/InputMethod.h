// The input method, driven by the host or by tests: typing goes to the attached
// TextInputClient, keyboard show/hide notices (with the keyboard's rectangles) go to
// every registered client. There is no real keyboard: it counts as open while a
// client is attached. Singleton, game thread only.
#pragma once

#include "platform/TextInputClient.h"
#include "platform/Types.h"

#include <string>
#include <vector>

namespace pf {

class InputMethod {
public:
    static InputMethod* getInstance();
    // Detaches the attached client without calling it; registrations stay (they
    // belong to live clients). Registered as an engine reset hook.
    static void resetForTests();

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
    static InputMethod* s_instance;
};

} // namespace pf
