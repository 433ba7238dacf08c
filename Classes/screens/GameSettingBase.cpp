/*
 * Builds the frame that the settings screens share and routes its clicks. init stacks background,
 * shade, close button and tabs in the content node, and each button calls a virtual handler, so a
 * derived screen can override the one for its own tab. A tab change replaces the running scene
 * instead of pushing one, so a single pop leaves the settings from whichever tab is open.
 */
#include "screens/GameSettingBase.h"

#include "JavaBridge.h"
#include "SceneWrapper.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "hud/IconButton.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"
#include "screens/AboutPanel.h"
#include "screens/HelpPanel.h"
#include "screens/ScreenParts.h"
#include "screens/SoundSetting.h"

namespace {

const char* const kClickSound = "Audio/click.ogg";

} // namespace

GameSettingBase::~GameSettingBase()
{
    // Balances the retain in init. The pointer is still null when init failed early or the tab
    // could not be built.
    if (m_moreTab != nullptr)
        m_moreTab->release();
}

pf::Sprite* GameSettingBase::createImageSprite(const std::string& image)
{
    return ScreenParts::createCoverSprite(image, GlobalData::sScreenWidth, GlobalData::sScreenHeight);
}

IconButton* GameSettingBase::makeTab(const char* icon, const pf::Vec2& position)
{
    IconButton* tab = IconButton::create("Images/ui/about/btnBg.png", "Images/ui/about/btnBg.png", "");
    if (tab == nullptr)
        return nullptr;
    tab->setPressedActionEnabled(true);
    tab->setZoomScale(-0.2f);
    // The anchor is the middle of the right edge, so x = W - 10 leaves a margin of ten whatever
    // the button's width, and a tab that is scaled up grows to the left.
    tab->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
    // Without its icon the tab is still returned and works.
    if (pf::Sprite* sprite = pf::Sprite::create(icon)) {
        sprite->setPosition(92.0f, 28.0f);
        sprite->setScale(0.8f);
        tab->setIcon(sprite);
    }
    tab->setPosition(position);
    return tab;
}

bool GameSettingBase::init()
{
    if (!SceneLayerBase::init())
        return false;
    const pf::Size& win = ZorvaneGame::getWinSize();
    const float W = win.width;
    const float H = win.height;
    pf::Node* content = getContentNode();
    if (pf::Sprite* bgd = createImageSprite("Images/ui/home/bgd.jpg"))
        content->addChild(bgd);
    // Added after the background so that it draws over it; opacity 208 of 255 lets about a fifth
    // of the picture through.
    if (pf::Sprite* shade = createImageSprite("Images/ui/black.png")) {
        shade->setOpacity(208);
        content->addChild(shade);
    }
    m_closeButton = pf::Button::create("Images/ui/btnClose.png");
    if (m_closeButton != nullptr) {
        m_closeButton->setZoomScale(-0.15f);
        m_closeButton->setPosition(W - 64.0f, H - 64.0f);
        m_closeButton->addClickEventListener([this](pf::Ref* s) { onClickCloseBtnHandler(s); });
        // Order 99 keeps the button above content that is added later with the default order.
        content->addChild(m_closeButton, 99);
    }
    // With H = 640 the tabs stand at y = 242, 158 and 64, and the unused one at 330.
    m_soundTab = makeTab("Images/ui/about/btnSetting.png", pf::Vec2(W - 10.0f, 0.3f * H + 50.0f));
    m_helpTab = makeTab("Images/ui/about/btnHelp.png", pf::Vec2(W - 10.0f, 0.2f * H + 30.0f));
    m_aboutTab = makeTab("Images/ui/about/btnAbout.png", pf::Vec2(W - 10.0f, 0.1f * H));
    m_moreTab = makeTab("Images/ui/about/btnMore.png", pf::Vec2(W - 10.0f, 0.5f * H + 10.0f));
    if (m_soundTab != nullptr) {
        m_soundTab->addClickEventListener([this](pf::Ref* s) { onClickSettingBtnHandler(s); });
        content->addChild(m_soundTab);
    }
    if (m_helpTab != nullptr) {
        m_helpTab->addClickEventListener([this](pf::Ref* s) { onClickHelpBtnHandler(s); });
        // Hidden but still a child, so getHelpTab stays valid for a derived screen that scales it.
        m_helpTab->setVisible(false);
        content->addChild(m_helpTab);
    }
    if (m_aboutTab != nullptr) {
        m_aboutTab->addClickEventListener([this](pf::Ref* s) { onClickAboutBtnHandler(s); });
        content->addChild(m_aboutTab);
    }
    if (m_moreTab != nullptr) {
        m_moreTab->addClickEventListener([this](pf::Ref* s) { onClickMoreBtnHandler(s); });
        // No parent holds this tab, so the reference taken here keeps it alive for getMoreTab
        // until the destructor.
        m_moreTab->retain();
    }
    return true;
}

void GameSettingBase::removeThis()
{
    pf::Engine::getInstance()->popScene();
}

void GameSettingBase::replaceWith(pf::Scene* scene)
{
    // When the new scene could not be made, the current tab simply stays open.
    if (scene != nullptr)
        pf::Engine::getInstance()->replaceScene(scene);
}

void GameSettingBase::onClickCloseBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    removeThis();
}

void GameSettingBase::onClickSettingBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    replaceWith(SoundSetting::createScene());
}

void GameSettingBase::onClickHelpBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    replaceWith(HelpPanel::createScene());
}

void GameSettingBase::onClickAboutBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    replaceWith(AboutPanel::createScene());
}

void GameSettingBase::onClickMoreBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    JavaBridge::moreGame();
}
