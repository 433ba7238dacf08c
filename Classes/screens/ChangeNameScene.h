// The nickname entry (scene code 2): a text field with the current name and a
// confirm button. A name that passes the checks on the device goes to the game
// server ("/api/chgnickname") under the waiting panel; every outcome shows a
// rising prompt, and after a change the screen goes home.
#pragma once

#include "screens/KeyboardNotificationLayer.h"

#include <map>
#include <string>

class SceneWrapper;
namespace pf {
class Button;
class EventCustom;
class Ref;
class Sprite;
class SystemLabel;
class TextField;
}

class ChangeNameScene : public KeyboardNotificationLayer
{
public:
    static constexpr int kMaxNameUnits = 10;
    static const char* const kWordListFile;  // "Lang/wordList.txt"

    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static ChangeNameScene* create();
    // Registers createScene as scene code 2.
    static void registerSceneCode();
    bool init() override;
    void onWaitingPanelTimeoutHandler(pf::EventCustom* event) override;
    virtual void onChangeNicknameResultHandler(pf::EventCustom* event);

    // The words of `text` cut at every CR LF; empty pieces are dropped.
    static void splitWordList(const std::string& text, std::map<std::string, int>& words);
    // Fills `words` from the word list file (none when it is missing).
    static void initWortList(std::map<std::string, int>& words);
    // True when a word of `words` occurs anywhere in `name` (bytes compared).
    static bool hasSensitiveChars(const std::string& name, const std::map<std::string, int>& words);
    // Width in units: 1 per byte below 0x80, 2 per lead byte of a multi-byte
    // character, 0 for any other byte.
    static int calcCharsByRule(const std::string& name);
    // False when `name` holds a control byte (below 0x20, 0x7F) or is not well-formed UTF-8.
    static bool isPrintableUtf8(const std::string& name);
    // The text key of the first check `name` fails ("" when it passes): empty
    // 004, blank or malformed 008, forbidden word 007, too wide 006.
    static std::string checkName(const std::string& name, const std::map<std::string, int>& words);

    void onClickOkayBtnHandler(pf::Ref* sender);
    // Replaces `slot`'s label by a rising prompt with the text of `key`.
    void promptText(pf::SystemLabel*& slot, const std::string& key, const pf::Color3B& colour, float fontSize);
    // The prompt's end: removes it, and goes home after a change.
    void doAction1();
    pf::Sprite* createImageSprite(const std::string& image);

    pf::TextField* getTextField() const { return m_textField; }
    pf::Button* getConfirmButton() const { return m_confirmButton; }
    pf::SystemLabel* getPromptLabel() const { return m_promptLabel; }
    const std::map<std::string, int>& getWordList() const { return m_wordList; }
    bool getNameChanged() const { return m_bNameChanged; }

protected:
    ChangeNameScene() = default;
    ~ChangeNameScene() override = default;

private:
    pf::TextField* m_textField = nullptr;
    pf::SystemLabel* m_promptLabel = nullptr;
    pf::Button* m_confirmButton = nullptr;
    std::string m_requestedName;
    bool m_bNameChanged = false;
    std::map<std::string, int> m_wordList;
};
