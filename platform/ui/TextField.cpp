/*
 * Keeps the entered text as UTF-8 bytes and mirrors it into a child label, whose size becomes the
 * field's own. Each change of text or placeholder ends in refreshLabel, so what is shown follows
 * the strings. Typed inserts and deletes go to the delegate first and stop there when it answers
 * true.
 */
#include "platform/ui/TextField.h"

#include "platform/nodes/SystemLabel.h"

#include <new>

namespace pf {

namespace {

bool isContinuationByte(unsigned char byte)
{
    // The later bytes of a UTF-8 character look like 10xxxxxx: 0xA9 & 0xC0 gives 0x80, while the
    // lead byte 0xC3 gives 0xC0.
    return (byte & 0xC0) == 0x80;
}

} // namespace

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize)
{
    return create(placeholder, Size::ZERO, TextHAlignment::LEFT, fontName, fontSize);
}

TextField* TextField::create(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontName, float fontSize)
{
    TextField* field = new (std::nothrow) TextField();
    if (field && field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize)) {
        field->autorelease();
        return field;
    }
    delete field;
    return nullptr;
}

bool TextField::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                    TextHAlignment alignment, const std::string& fontName, float fontSize)
{
    if (!Node::init()) return false;
    m_placeholder = placeholder;
    m_dimensions = dimensions;
    m_alignment = alignment;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_label = SystemLabel::create(placeholder, fontName, fontSize, dimensions, alignment);
    if (!m_label) return false;
    m_label->setAnchorPoint(Vec2::ZERO);
    m_label->setPosition(Vec2::ZERO);
    addChild(m_label);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Needs m_label, which refreshLabel uses unchecked; this gives the field its first content
    // size.
    refreshLabel();
    return true;
}

const std::string& TextField::getDisplayedString() const
{
    return m_text.empty() ? m_placeholder : m_text;
}

void TextField::refreshLabel()
{
    m_label->setString(getDisplayedString());
    m_label->setDimensions(m_dimensions);
    // Read last, because the string and the box set above determine the label's size.
    setContentSize(m_label->getContentSize());
}

void TextField::setString(const std::string& text)
{
    m_text = text;
    refreshLabel();
}

void TextField::setPlaceHolder(const std::string& placeholder)
{
    m_placeholder = placeholder;
    refreshLabel();
}

size_t TextField::getCharCount() const
{
    size_t count = 0;
    for (unsigned char byte : m_text) {
        if (!isContinuationByte(byte)) ++count;
    }
    return count;
}

void TextField::insertText(const char* text, size_t length)
{
    if (!text || length == 0) return;
    if (m_delegate && m_delegate->onTextFieldInsertText(this, text, length)) return;
    m_text.append(text, length);
    refreshLabel();
}

void TextField::deleteBackward()
{
    if (m_text.empty()) return;
    size_t start = m_text.size() - 1;
    while (start > 0 && isContinuationByte(static_cast<unsigned char>(m_text[start]))) --start;
    const size_t length = m_text.size() - start;
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, m_text.c_str() + start, length)) return;
    m_text.erase(start);
    refreshLabel();
}

bool TextField::canAttachWithIME()
{
    // The hook's true means refusal, hence the negation; without a delegate attaching is allowed.
    return !(m_delegate && m_delegate->onTextFieldAttachWithIME(this));
}

bool TextField::canDetachWithIME()
{
    return !(m_delegate && m_delegate->onTextFieldDetachWithIME(this));
}

} // namespace pf
