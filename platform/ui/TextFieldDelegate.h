// What a TextField asks before each step of typing: a delegate may refuse attaching,
// detaching, an insert or a delete. Not owned by the field.
#pragma once

#include <cstddef>

namespace pf {

class TextField;

// Each hook returns true to refuse the step; the defaults allow everything.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField* sender)
    {
        (void)sender;
        return false;
    }
    virtual bool onTextFieldDetachWithIME(TextField* sender)
    {
        (void)sender;
        return false;
    }
    virtual bool onTextFieldInsertText(TextField* sender, const char* text, size_t length)
    {
        (void)sender;
        (void)text;
        (void)length;
        return false;
    }
    // `text` is the UTF-8 character about to go.
    virtual bool onTextFieldDeleteBackward(TextField* sender, const char* text, size_t length)
    {
        (void)sender;
        (void)text;
        (void)length;
        return false;
    }
};

} // namespace pf
