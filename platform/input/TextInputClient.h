// Something that takes typing from the InputMethod (a text field) or only wants to
// hear the soft keyboard show and hide (a layer that makes room for it). Every client
// is registered with the InputMethod from construction to destruction; at most one
// is attached (receives the typing) at a time.
#pragma once

#include "platform/base/Types.h"

#include <cstddef>
#include <string>

namespace pf {

struct KeyboardNotificationInfo {
    Rect begin;  // where the keyboard was
    Rect end;    // where it will be, in design pixels
    float duration = 0.0f;
};

class TextInputClient {
public:
    TextInputClient(const TextInputClient&) = delete;
    TextInputClient& operator=(const TextInputClient&) = delete;
    virtual ~TextInputClient();

    // Takes the typing (which opens the keyboard); false when the host has no
    // keyboard (InputMethod::setHostKeyboard), canAttachWithIME refuses or the
    // attached client will not let go.
    virtual bool attachWithIME();
    // Gives the typing back (which closes the keyboard); false when not attached or
    // canDetachWithIME refuses.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    // Keyboard notices reach every client, attached or not, in registration order.
    virtual void keyboardWillShow(KeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(KeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(KeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(KeyboardNotificationInfo& info) { (void)info; }

    // Typing; the InputMethod calls these on the attached client only.
    virtual void insertText(const char* text, size_t length)
    {
        (void)text;
        (void)length;
    }
    virtual void deleteBackward() {}
    virtual std::string getContentText() const { return std::string(); }

protected:
    TextInputClient();

    // A plain client only listens to keyboard notices: it cannot attach.
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}

private:
    friend class InputMethod;
};

} // namespace pf
