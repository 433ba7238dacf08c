/*
 * Builds the about page by placing one centred picture on the layout of GameSettingBase.
 */
#include "screens/AboutPanel.h"

#include "SceneWrapper.h"
#include "ZorvaneGame.h"
#include "foundation/Utils.h"
#include "hud/IconButton.h"
#include "screens/ScreenParts.h"

SceneWrapper* AboutPanel::createScene()
{
    return ScreenParts::wrapLayer<AboutPanel>();
}

AboutPanel* AboutPanel::create()
{
    AboutPanel* layer = new AboutPanel();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool AboutPanel::init()
{
    if (!GameSettingBase::init())
        return false;
    const pf::Size& win = ZorvaneGame::getWinSize();
    ScreenParts::addSprite(getContentNode(), "about.png", pf::Vec2(win.width * 0.5f, win.height * 0.5f));
    // The larger scale marks this page's own tab among the settings tabs.
    if (getAboutTab() != nullptr)
        getAboutTab()->setScale(1.2f);
    return true;
}

// The about page is already showing, so its own tab only clicks and opens no scene.
void AboutPanel::onClickAboutBtnHandler(pf::Ref*)
{
    playSoundEffect("Audio/click.ogg", false);
}
