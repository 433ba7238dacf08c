/*
 * Checks how keyboard notices and typed text reach clients of the input method. A client is
 * registered for as long as it exists and hears every keyboard notice, but typed text goes to the
 * one attached client. Text fields can attach, and a new one takes over from the last, while a
 * bare client can only listen. The tests drive the shared input method directly, as the host
 * would, and cover clients that die while attached or in the middle of a notice.
 */
#include "platform/input/InputMethod.h"

#include "platform/scene/Engine.h"
#include "platform/ui/TextField.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pf::Engine;
using pf::InputMethod;
using pf::TextField;

namespace {

// A layer that only hears the keyboard; it may destroy another client meanwhile.
class KeyboardWatcher : public pf::TextInputClient {
public:
    // Shared by several watchers so that the order of the calls shows. It must be set before the
    // first notice, as it is used without a check.
    std::vector<std::string>* notices = nullptr;
    std::string name;
    KeyboardWatcher* victim = nullptr;

    void keyboardWillShow(pf::KeyboardNotificationInfo& info) override
    {
        // Records the top edge of the end rectangle: y 0 with height 300 gives 300 on show, y -300
        // gives 0 on hide.
        notices->push_back(name + ":willShow:" + std::to_string(static_cast<int>(info.end.getMaxY())));
        if (victim) {
            delete victim;
            // Cleared so that a second notice does not delete the same client again.
            victim = nullptr;
        }
    }
    void keyboardWillHide(pf::KeyboardNotificationInfo& info) override
    {
        notices->push_back(name + ":willHide:" + std::to_string(static_cast<int>(info.end.getMaxY())));
    }
};

class InputMethodTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // Must be on before a field attaches, because attaching fails without a host keyboard.
        pf::InputMethod::getInstance()->setHostKeyboard(true);
        m_field = TextField::create("", "", 24);
        ASSERT_NE(m_field, nullptr);
        // create() leaves the field to the release pool. This reference keeps it through a step or
        // a reset and is given back in TearDown.
        m_field->retain();
    }
    void TearDown() override
    {
        m_field->release();
        EngineFixture::TearDown();
    }
    TextField* m_field = nullptr;
};

TEST_F(InputMethodTest, KeyboardNoticesReachEveryClientWithTheEndRectangle)
{
    std::vector<std::string> notices;
    // Construction registers the watcher, and notices go out in that order, so a is called before
    // b.
    KeyboardWatcher a;
    a.name = "a";
    a.notices = &notices;
    KeyboardWatcher b;
    b.name = "b";
    b.notices = &notices;
    ASSERT_TRUE(m_field->attachWithIME());
    InputMethod::getInstance()->keyboardWillShow(pf::Rect(0, 0, 1280, 300));
    InputMethod::getInstance()->keyboardWillHide(pf::Rect(0, -300, 1280, 300));
    EXPECT_EQ(notices, (std::vector<std::string>{"a:willShow:300", "b:willShow:300", "a:willHide:0", "b:willHide:0"}));
    // A plain client only listens: it cannot take the typing, and asking for it
    // leaves the attached field attached.
    EXPECT_FALSE(a.attachWithIME());
    EXPECT_TRUE(m_field->isAttachedWithIME());
}

TEST_F(InputMethodTest, ClientDestroyedDuringANoticeIsSkipped)
{
    std::vector<std::string> notices;
    KeyboardWatcher first;
    first.name = "first";
    first.notices = &notices;
    auto* second = new KeyboardWatcher();
    second->name = "second";
    second->notices = &notices;
    // first registered earlier, so it deletes second before second's turn, while the notice is
    // still going round.
    first.victim = second;
    InputMethod::getInstance()->keyboardWillShow(pf::Rect(0, 0, 100, 50));
    EXPECT_EQ(notices, (std::vector<std::string>{"first:willShow:50"}));
}

TEST_F(InputMethodTest, AttachingAnotherFieldTakesTheKeyboardOver)
{
    // Not retained: the pool's reference is enough because no step runs in this test.
    TextField* other = TextField::create("", "", 24);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(m_field->attachWithIME());
    ASSERT_TRUE(other->attachWithIME());
    EXPECT_FALSE(m_field->isAttachedWithIME());
    EXPECT_EQ(InputMethod::getInstance()->getAttachedClient(), other);
    InputMethod::getInstance()->insertText("b");
    EXPECT_EQ(other->getString(), "b");
    EXPECT_EQ(m_field->getString(), "");
}

TEST_F(InputMethodTest, DestroyedOrResetClientIsForgotten)
{
    InputMethod* ime = InputMethod::getInstance();
    // The fixture's field is a client too, so the test compares with a starting count and not with
    // zero.
    const size_t before = ime->getClientCount();
    {
        KeyboardWatcher watcher;
        EXPECT_EQ(ime->getClientCount(), before + 1);
    }
    EXPECT_EQ(ime->getClientCount(), before);

    TextField* temp = TextField::create("", "", 24);
    ASSERT_NE(temp, nullptr);
    ASSERT_TRUE(temp->attachWithIME());
    // No time passes, but the step drains the pool, which held the last reference. `temp` must not
    // be used from here on.
    Engine::getInstance()->step(0.0f); // the pool lets the field go
    EXPECT_EQ(ime->getAttachedClient(), nullptr);
    ime->insertText("safe");

    ASSERT_TRUE(m_field->attachWithIME());
    // The field itself survives through the fixture's reference, so here it is the reset that has
    // to drop the attachment.
    Engine::resetForTests();
    EXPECT_EQ(ime->getAttachedClient(), nullptr);
}

} // namespace

// Without a host keyboard there is nothing to open: attaching fails and typing
// reaches nobody.
TEST_F(InputMethodTest, WithoutAHostKeyboardNoFieldAttaches)
{
    silenceLog();
    InputMethod* ime = InputMethod::getInstance();
    ime->setHostKeyboard(false);
    EXPECT_FALSE(m_field->attachWithIME());
    EXPECT_FALSE(ime->isKeyboardOpen());
    ime->insertText("abc");
    EXPECT_EQ(m_field->getString(), "");
    // The earlier refusal leaves no mark: the same field attaches as soon as the keyboard is
    // there.
    ime->setHostKeyboard(true);
    EXPECT_TRUE(m_field->attachWithIME());
    ime->insertText("abc");
    EXPECT_EQ(m_field->getString(), "abc");
}
