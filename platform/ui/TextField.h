// A one-field text input: shows its text in a system font inside an optional box,
// or the placeholder while the text is empty. Typing arrives through the InputMethod
// once the field is attached (attachWithIME); a delegate may refuse each step.
#pragma once

#include "platform/base/TextHAlignment.h"
#include "platform/input/TextInputClient.h"
#include "platform/scene/Node.h"
#include "platform/ui/TextFieldDelegate.h"

#include <cstddef>
#include <string>

namespace pf {

class SystemLabel;

class TextField : public Node, public TextInputClient {
public:
    // Autoreleased. Zero dimensions: the field is as large as what it shows; a box
    // fixes its size (the text wraps inside it). Anchor (0.5, 0.5).
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    static TextField* create(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontName, float fontSize);
    virtual bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                     TextHAlignment alignment, const std::string& fontName, float fontSize);

    // Sets the text directly (no delegate call).
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    // What the field shows: the text, or the placeholder while the text is empty.
    const std::string& getDisplayedString() const;
    // UTF-8 characters in the text.
    size_t getCharCount() const;

    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    const Size& getDimensions() const { return m_dimensions; }
    TextHAlignment getHorizontalAlignment() const { return m_alignment; }
    // Never null after init.
    SystemLabel* getLabel() const { return m_label; }

    // Not owned; null clears it.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return m_delegate; }

    // Appends (unless the delegate refuses). Called by the InputMethod while
    // attached; callable directly too.
    void insertText(const char* text, size_t length) override;
    void insertText(const std::string& text) { insertText(text.c_str(), text.size()); }
    // Removes the last UTF-8 character (unless the delegate refuses).
    void deleteBackward() override;
    std::string getContentText() const override { return m_text; }

protected:
    TextField() = default;

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;

private:
    void refreshLabel();

    SystemLabel* m_label = nullptr; // child
    TextFieldDelegate* m_delegate = nullptr;
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    float m_fontSize = 12.0f;
    Size m_dimensions;
    TextHAlignment m_alignment = TextHAlignment::LEFT;
};

} // namespace pf
