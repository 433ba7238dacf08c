/*
 * Lets the player enter a nickname, checks it locally and sends it to the server. The confirm
 * button runs checkName against the word list read in init; a refusal shows a red prompt, an
 * accepted name is remembered and posted. The reply arrives as CHANGE_MY_NICKNAME and only a
 * result of 0 writes the name to the player record. Prompts share m_promptLabel, and the end of a
 * prompt's animation calls doAction1, which also leaves the scene once the name has changed.
 */
#include "screens/ChangeNameScene.h"

#include "SceneWrapper.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/TextConfig.h"
#include "foundation/Utils.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/ui/Button.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Json.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/ui/TextField.h"
#include "screens/ScreenParts.h"

#include <vector>

const char* const ChangeNameScene::kWordListFile = "Lang/wordList.txt";

namespace {

const pf::Color3B kRed(255, 0, 0);
const pf::Color3B kGreen(0, 255, 0);
constexpr float kPromptSize = 36.0f;

} // namespace

SceneWrapper* ChangeNameScene::createScene()
{
    return ScreenParts::wrapLayer<ChangeNameScene>();
}

ChangeNameScene* ChangeNameScene::create()
{
    ChangeNameScene* layer = new ChangeNameScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void ChangeNameScene::registerSceneCode()
{
    // Registers a maker, not a scene, so a fresh screen is built whenever the maker is called.
    ZorvaneGame::registerScene(SCENE_CHANGE_NAME, [] { return static_cast<pf::Scene*>(createScene()); });
}

pf::Sprite* ChangeNameScene::createImageSprite(const std::string& image)
{
    return ScreenParts::createCoverSprite(image, GlobalData::sScreenWidth, GlobalData::sScreenHeight);
}

bool ChangeNameScene::init()
{
    if (!KeyboardNotificationLayer::init())
        return false;
    pf::Node* content = getContentNode();
    if (pf::Sprite* bgd = createImageSprite("Images/ui/home/bgd.jpg"))
        content->addChild(bgd);
    if (pf::Sprite* shade = createImageSprite("Images/ui/black.png")) {
        shade->setOpacity(208);
        content->addChild(shade);
    }
    pf::Sprite* title = pf::Sprite::create();
    // The title is the origin for what follows: it stands at (0, 600), the panel 150 below it at
    // (640, 450), and the confirm button 200 below that at y 250. Moving the title moves them all.
    title->setPosition(0.0f, 720.0f - 120.0f);
    content->addChild(title);
    ScreenParts::addSprite(title, "Images/ui/changename/titlePrompt.png", pf::Vec2(640.0f, 0.0f));

    pf::Sprite* panel = pf::Sprite::create();
    panel->setPosition(640.0f, -150.0f);
    title->addChild(panel);
    if (pf::Sprite* back = ScreenParts::addSprite(panel, "Images/ui/rank/itemPanel2.png", pf::Vec2(0.0f, 0.0f)))
        back->setScale(1.5f);
    ScreenParts::addSprite(panel, "Images/ui/changename/nickname.png", pf::Vec2(-265.0f, -5.0f));
    ScreenParts::addSprite(panel, "Images/ui/changename/inbFrame.png", pf::Vec2(0.0f, -7.0f));
    m_confirmButton = pf::Button::create("Images/ui/store/btnConfirm.png", "Images/ui/store/btnConfirm.png");
    if (m_confirmButton != nullptr) {
        m_confirmButton->setPressedActionEnabled(true);
        m_confirmButton->setZoomScale(-0.2f);
        m_confirmButton->setPosition(0.0f, -200.0f);
        m_confirmButton->addClickEventListener([this](pf::Ref* s) { onClickOkayBtnHandler(s); });
        panel->addChild(m_confirmButton);
    }
    m_textField = pf::TextField::create(TextConfig::getText("lblText001", ""), pf::Size(360.0f, 44.0f),
                                        pf::TextHAlignment::LEFT, "", 32.0f);
    if (m_textField != nullptr) {
        m_textField->setPosition(0.0f, -7.0f);
        // The field starts with the current nickname, so the player edits it instead of typing it
        // anew.
        m_textField->setString(VersusData::getInstance()->getPlayerRecord().name);
        panel->addChild(m_textField);
        addTrackNode(m_textField);
    }
    listenToCustomEvent(UserEvent::CHANGE_MY_NICKNAME, [this](pf::EventCustom* e) { onChangeNicknameResultHandler(e); });
    initWortList(m_wordList);
    return true;
}

// Splits at "\r\n" and stores each piece as a key, so repeated words collapse into one. For
// "ab\r\n\r\ncd" the pieces are "ab", an empty one that is skipped, and "cd". A lone "\n" does not
// separate words.
void ChangeNameScene::splitWordList(const std::string& text, std::map<std::string, int>& words)
{
    size_t start = 0;
    while (start <= text.size()) {
        const size_t cut = text.find("\r\n", start);
        const size_t end = cut == std::string::npos ? text.size() : cut;
        // An empty word must not get in: find would match it in every name, and hasSensitiveChars
        // would refuse them all.
        if (end > start)
            words[text.substr(start, end - start)] = 1;
        if (cut == std::string::npos)
            break;
        start = cut + 2;
    }
}

void ChangeNameScene::initWortList(std::map<std::string, int>& words)
{
    splitWordList(pf::FileSystem::getInstance()->getStringFromFile(kWordListFile), words);
    pf::logDebug("ChangeNameScene: %zu forbidden words", words.size());
}

// A plain byte search anywhere in the name, so case matters and a listed word inside a longer one
// is also found.
bool ChangeNameScene::hasSensitiveChars(const std::string& name, const std::map<std::string, int>& words)
{
    for (const auto& word : words)
        if (name.find(word.first) != std::string::npos)
            return true;
    return false;
}

// Measures a name in width units: an ASCII byte counts 1 and a multi-byte character 2, whatever
// its length. "Ab" followed by one three-byte character gives 1 + 1 + 2 = 4. The lead byte alone
// decides how far to jump, so the name should have passed isPrintableUtf8 first, as it has in
// checkName.
int ChangeNameScene::calcCharsByRule(const std::string& name)
{
    int units = 0;
    size_t i = 0;
    while (i < name.size()) {
        const unsigned char b = static_cast<unsigned char>(name[i]);
        size_t step = 1;
        int add = 0;
        if ((b & 0xFE) == 0xFC) {
            step = 6;
            add = 2;
        } else if ((b & 0xFC) == 0xF8) {
            step = 5;
            add = 2;
        } else if ((b & 0xF8) == 0xF0) {
            step = 4;
            add = 2;
        } else if ((b & 0xF0) == 0xE0) {
            step = 3;
            add = 2;
        } else if ((b & 0xE0) == 0xC0) {
            step = 2;
            add = 2;
        } else if (b < 0x80) {
            add = 1;
        }
        units += add;
        i += step;
    }
    return units;
}

// Decodes the name strictly and accepts it only if each sequence is well formed and no ASCII
// control character occurs. An empty name passes; checkName refuses that case earlier.
bool ChangeNameScene::isPrintableUtf8(const std::string& name)
{
    size_t i = 0;
    while (i < name.size()) {
        const unsigned char b = static_cast<unsigned char>(name[i]);
        if (b < 0x20 || b == 0x7F)
            return false;
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        // The smallest code point that needs this many bytes. The bytes C0 AF decode to 0x2F,
        // which is below 0x80, so this longer spelling of a one-byte character is refused.
        unsigned min = 0;
        unsigned code = 0;
        if ((b & 0xE0) == 0xC0) {
            length = 2;
            min = 0x80;
            code = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            min = 0x800;
            code = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            min = 0x10000;
            code = b & 0x07;
        } else {
            return false;  // a lone continuation byte, or a lead byte UTF-8 no longer has
        }
        // A sequence cut off by the end of the name is refused here, before the loop would read
        // past the end.
        if (i + length > name.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char c = static_cast<unsigned char>(name[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits. E2 82 AC starts as 0x2, becomes 0x82 and ends
            // as 0x20AC.
            code = (code << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and code points past the last plane.
        if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

// Returns the text key of the first rule broken, or an empty string for an accepted name. The
// order matters: the encoding is checked before calcCharsByRule relies on it, and an earlier rule
// decides which message is shown. A name of exactly kMaxNameUnits is still accepted.
std::string ChangeNameScene::checkName(const std::string& name, const std::map<std::string, int>& words)
{
    if (name.empty())
        return "lblText004";
    if (name.find(' ') != std::string::npos || !isPrintableUtf8(name))
        return "lblText008";
    if (hasSensitiveChars(name, words))
        return "lblText007";
    if (calcCharsByRule(name) > kMaxNameUnits)
        return "lblText006";
    return "";
}

void ChangeNameScene::onClickOkayBtnHandler(pf::Ref*)
{
    playSoundEffect("Audio/click.ogg", false);
    const std::string name = m_textField != nullptr ? m_textField->getString() : std::string();
    const std::string refusal = checkName(name, m_wordList);
    if (!refusal.empty()) {
        promptText(m_promptLabel, refusal, kRed, kPromptSize);
        return;
    }
    // Kept for the reply handler, because the text in the field may have changed by the time the
    // answer comes.
    m_requestedName = name;
    std::vector<int> ints = {1, 5000, 0, 0};
    std::vector<std::string> texts = {TextConfig::getText("lblText017", "")};
    // The event holds pointers to these two local vectors, so they are valid for handlers only
    // until this method returns.
    ParamEvent show(UserEvent::WAITING_PANEL_SHOW, &ints, &texts);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&show);
    // The message names the same event that init listens for, which is how the result finds its
    // way to onChangeNicknameResultHandler.
    NetMsgBase* msg = NetMsgBase::create("/api/chgnickname", UserEvent::CHANGE_MY_NICKNAME, 1);
    msg->addProp("nickName", name);
    NetService::getInstance()->postMsg(msg);
}

void ChangeNameScene::onChangeNicknameResultHandler(pf::EventCustom* event)
{
    // Starts as a failure, so an event that is null, of another type or without a JSON body ends
    // in the red prompt.
    int rt = -1;
    if (m_promptLabel != nullptr) {
        m_promptLabel->removeFromParentAndCleanup(true);
        m_promptLabel = nullptr;
    }
    const auto* withParam = dynamic_cast<ParamEvent*>(event);
    const auto* root = withParam != nullptr ? static_cast<const pf::Json*>(withParam->getParam2()) : nullptr;
    if (root != nullptr) {
        root->getInt("msgNo", 0);
        rt = root->getInt("rt", 0);
    }
    if (rt != 0) {
        promptText(m_promptLabel, "lblText003", kRed, kPromptSize);
    } else {
        // Set before the prompt starts, since doAction1 reads it when the prompt ends. The button
        // is disabled so that no second request goes out during that time.
        m_bNameChanged = true;
        if (m_confirmButton != nullptr)
            m_confirmButton->setEnabled(false);
        promptText(m_promptLabel, "lblText002", kGreen, kPromptSize);
        VersusData::getInstance()->getPlayerRecord().name = m_requestedName;
    }
    // Closes the waiting panel after success and failure alike.
    showWaitingPanel(false, 0.0f, std::vector<std::string>(), 0, 0);
}

void ChangeNameScene::onWaitingPanelTimeoutHandler(pf::EventCustom* event)
{
    KeyboardNotificationLayer::onWaitingPanelTimeoutHandler(event);
    promptText(m_promptLabel, "lblText005", kRed, kPromptSize);
}

void ChangeNameScene::promptText(pf::SystemLabel*& slot, const std::string& key, const pf::Color3B& colour,
                                 float fontSize)
{
    // Removing the old label with cleanup also stops its sequence. Otherwise its pending doAction1
    // would fire later and take away the new prompt too early.
    if (slot != nullptr) {
        slot->removeFromParentAndCleanup(true);
        slot = nullptr;
    }
    pf::SystemLabel* label = pf::SystemLabel::create(TextConfig::getText(key, ""), "", fontSize);
    if (label == nullptr)
        return;
    label->setPosition(640.0f, 720.0f * 0.45f);
    label->setTextColor(pf::Color4B(colour.r, colour.g, colour.b, 255));
    addChild(label);
    slot = label;
    // The label rises from y 324 to 534 in 0.35 s and stays 2 s, so doAction1 comes after 2.35 s.
    // The change of scene after a success depends on this call.
    label->runAction(pf::Sequence::create(pf::EaseSineOut::create(pf::MoveBy::create(0.35f, pf::Vec2(0.0f, 210.0f))),
                                          pf::Delay::create(2.0f), pf::Call::create([this] { doAction1(); }),
                                          nullptr));
}

void ChangeNameScene::doAction1()
{
    if (m_promptLabel != nullptr) {
        m_promptLabel->removeFromParentAndCleanup(true);
        m_promptLabel = nullptr;
    }
    // After a refusal, a failed request or a timeout the flag is still false, so the screen stays
    // open for another try.
    if (m_bNameChanged)
        ZorvaneGame::changeScene(SCENE_CHOOSE_MODE);
}
