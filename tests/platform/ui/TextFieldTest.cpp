/*
 * Checks a text field alone and as the receiver of the shared input method's text. Typed text goes
 * from InputMethod to the attached field, which asks its delegate before it attaches, detaches,
 * inserts or deletes. The tests call the input method or the field directly, and compare the
 * stored string with the displayed one, which falls back to the placeholder when there is no text.
 */
#include "platform/ui/TextField.h"

#include "platform/input/InputMethod.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pf::Engine;
using pf::InputMethod;
using pf::TextField;

namespace {

class TextFieldTest : public EngineFixture {
protected:
    void SetUp() override
    {
        pf::InputMethod::getInstance()->setHostKeyboard(true);
        m_field = TextField::create("Your name", pf::Size(360, 44), pf::TextHAlignment::LEFT, "", 32);
        ASSERT_NE(m_field, nullptr);
        // The field is never added to a scene, so this reference is what keeps it alive until
        // TearDown.
        m_field->retain();
    }
    void TearDown() override
    {
        // Gives back the reference from SetUp while the engine fixture is still up.
        m_field->release();
        EngineFixture::TearDown();
    }
    TextField* m_field = nullptr;
};

// Records what it was asked and refuses on demand.
class Gatekeeper : public pf::TextFieldDelegate {
public:
    // True means refuse, the reverse of attachWithIME and detachWithIME, where true means success.
    // With all four flags false every step is allowed.
    bool refuseAttach = false;
    bool refuseDetach = false;
    bool refuseInsert = false;
    bool refuseDelete = false;
    std::vector<std::string> log;

    bool onTextFieldAttachWithIME(TextField*) override
    {
        // Logged before the answer is given, so refused requests appear in the log too.
        log.push_back("attach");
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextField*) override
    {
        log.push_back("detach");
        return refuseDetach;
    }
    bool onTextFieldInsertText(TextField*, const char* text, size_t length) override
    {
        // The text is built from pointer and length, so it does not depend on a terminating zero.
        log.push_back("insert:" + std::string(text, length));
        return refuseInsert;
    }
    bool onTextFieldDeleteBackward(TextField*, const char* text, size_t length) override
    {
        log.push_back("delete:" + std::string(text, length));
        return refuseDelete;
    }
};

TEST_F(TextFieldTest, ShowsPlaceholderUntilThereIsText)
{
    EXPECT_EQ(m_field->getDisplayedString(), "Your name");
    EXPECT_EQ(m_field->getString(), "");
    EXPECT_EQ(m_field->getContentSize(), pf::Size(360, 44));
    EXPECT_EQ(m_field->getAnchorPoint(), pf::Vec2(0.5f, 0.5f));
    m_field->setString("wolf");
    EXPECT_EQ(m_field->getDisplayedString(), "wolf");
    EXPECT_EQ(m_field->getLabel()->getString(), "wolf");
    m_field->setString("");
    EXPECT_EQ(m_field->getLabel()->getString(), "Your name");
}

TEST_F(TextFieldTest, TypingReachesOnlyTheAttachedField)
{
    InputMethod* ime = InputMethod::getInstance();
    ime->insertText("lost"); // nobody attached
    EXPECT_EQ(m_field->getString(), "");

    ASSERT_TRUE(m_field->attachWithIME());
    EXPECT_TRUE(m_field->isAttachedWithIME());
    EXPECT_TRUE(ime->isKeyboardOpen());
    ime->insertText("ra");
    ime->insertText("bbit");
    EXPECT_EQ(m_field->getString(), "rabbit");
    // The input method must report the attached field's whole text, not just the last piece typed.
    EXPECT_EQ(ime->getContentText(), "rabbit");
    ime->deleteBackward();
    EXPECT_EQ(m_field->getString(), "rabbi");

    ASSERT_TRUE(m_field->detachWithIME());
    EXPECT_FALSE(ime->isKeyboardOpen());
    ime->insertText("x");
    EXPECT_EQ(m_field->getString(), "rabbi");
    EXPECT_FALSE(m_field->detachWithIME()); // not attached
}

TEST_F(TextFieldTest, DeleteRemovesWholeCharacters)
{
    // Six bytes make three characters. Deleting by byte would leave half a UTF-8 sequence behind,
    // so each call has to drop 2, then 3, then 1 bytes.
    m_field->setString("a\xE5\x90\x8D\xC3\xA9"); // "a", a 3-byte and a 2-byte character
    EXPECT_EQ(m_field->getCharCount(), 3u);
    m_field->deleteBackward();
    EXPECT_EQ(m_field->getString(), "a\xE5\x90\x8D");
    m_field->deleteBackward();
    EXPECT_EQ(m_field->getString(), "a");
    m_field->deleteBackward();
    m_field->deleteBackward(); // empty: nothing happens
    EXPECT_EQ(m_field->getString(), "");
    EXPECT_EQ(m_field->getDisplayedString(), "Your name");
}

TEST_F(TextFieldTest, DelegateMayRefuseEachStep)
{
    Gatekeeper gate;
    m_field->setDelegate(&gate);
    gate.refuseAttach = true;
    EXPECT_FALSE(m_field->attachWithIME());
    gate.refuseAttach = false;
    ASSERT_TRUE(m_field->attachWithIME());

    gate.refuseInsert = true;
    // Goes to the field itself, so the delegate is asked even without the input method in between.
    m_field->insertText("no");
    gate.refuseInsert = false;
    m_field->insertText("ok\xC3\xA9");
    gate.refuseDelete = true;
    // Refused, so the two-byte character stays; the same call succeeds once the flag is cleared.
    m_field->deleteBackward();
    EXPECT_EQ(m_field->getString(), "ok\xC3\xA9");
    gate.refuseDelete = false;
    m_field->deleteBackward();
    EXPECT_EQ(m_field->getString(), "ok");

    gate.refuseDetach = true;
    // A refused detach returns false and leaves the field attached, so it can be tried again.
    EXPECT_FALSE(m_field->detachWithIME());
    EXPECT_TRUE(m_field->isAttachedWithIME());
    gate.refuseDetach = false;
    EXPECT_TRUE(m_field->detachWithIME());
    // Each kind of request appears twice, once refused and once allowed. Both delete entries name
    // the same character because the first attempt removed nothing.
    EXPECT_EQ(gate.log, (std::vector<std::string>{"attach", "attach", "insert:no", "insert:ok\xC3\xA9",
                                                  "delete:\xC3\xA9", "delete:\xC3\xA9", "detach", "detach"}));
}

} // namespace
