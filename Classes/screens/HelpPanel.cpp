/*
 * Adds a text block, looked up by key, to the shared settings frame and enlarges its own tab as
 * the mark of the current page.
 */
#include "screens/HelpPanel.h"

#include "SceneWrapper.h"
#include "ZorvaneGame.h"
#include "foundation/TextConfig.h"
#include "foundation/Utils.h"
#include "hud/IconButton.h"
#include "platform/nodes/SystemLabel.h"
#include "screens/ScreenParts.h"

SceneWrapper* HelpPanel::createScene()
{
    return ScreenParts::wrapLayer<HelpPanel>();
}

HelpPanel* HelpPanel::create()
{
    HelpPanel* layer = new HelpPanel();
    if (!layer->init()) {
        // Not autoreleased yet, so a failed layer is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HelpPanel::init()
{
    if (!GameSettingBase::init())
        return false;
    const pf::Size& win = ZorvaneGame::getWinSize();
    m_helpLabel = pf::SystemLabel::create(TextConfig::getText("lblText014", ""), "", 24.0f,
                                          pf::Size(0.75f * win.width, 0.75f * win.height));
    if (m_helpLabel != nullptr) {
        // Anchored at its top left: in a 1000 by 800 window the block runs from (100, 700) down to
        // y = 100.
        m_helpLabel->setAnchorPoint(pf::Vec2(0.0f, 1.0f));
        m_helpLabel->setPosition(0.1f * win.width, 0.875f * win.height);
        addChild(m_helpLabel);
    }
    if (getHelpTab() != nullptr)
        getHelpTab()->setScale(1.2f);
    return true;
}

void HelpPanel::onClickHelpBtnHandler(pf::Ref*)
{
    // The page is already open, so the base handler's scene change is left out.
    playSoundEffect("Audio/click.ogg", false);
}
