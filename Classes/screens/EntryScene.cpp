/*
 * Shows the stage levels as pages of a three-column grid behind a clipped window, and turns pages
 * by sliding one holder node sideways. The page number is the state behind it: the arrow handlers
 * step it, and updateOnClick derives the holder's target and the arrows' state from it. Once the
 * enter transition is over, the first visit of a day also pushes the shop on top.
 */
#include "screens/EntryScene.h"

#include "SceneWrapper.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/ui/Button.h"
#include "platform/nodes/ClippingNode.h"
#include "platform/nodes/DrawNode.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveTo.h"
#include "platform/nodes/Sprite.h"
#include "screens/BrakmoorShop.h"
#include "screens/ScreenParts.h"
#include "screens/StageLevelCell.h"
#include "screens/UpgradePanel.h"

#include <algorithm>
#include <vector>

namespace {

const char* const kClickSound = "Audio/click.ogg";

pf::Button* makePageButton(pf::Node* parent, float x, bool mirrored)
{
    pf::Button* button = pf::Button::create("Images/ui/btnContinue.png");
    if (button == nullptr)
        return nullptr;
    button->setPosition(x, 360.0f);
    button->setZoomScale(-0.2f);
    // Both arrows share one image; a negative x scale flips it for the previous button.
    if (mirrored)
        button->setScaleX(-1.0f);
    parent->addChild(button);
    return button;
}

} // namespace

SceneWrapper* EntryScene::createScene()
{
    return ScreenParts::wrapLayer<EntryScene>();
}

EntryScene* EntryScene::create()
{
    EntryScene* layer = new EntryScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Turns a level, counted from 1, into a page counted from 0. Level kCellsPerPage is still on page
// 0 and the next one opens page 1; levels below 1 count as 1, and levels past the end stay on the
// last page.
int EntryScene::startPage(int level)
{
    return std::min((std::max(level, 1) - 1) / kCellsPerPage, kPages - 1);
}

bool EntryScene::init()
{
    if (!SceneLayerBase::init())
        return false;
    pf::Node* content = getContentNode();
    ScreenParts::addSprite(content, "Images/ui/home/bgd.jpg", pf::Vec2(640.0f, 360.0f));
    if (pf::Sprite* shade = ScreenParts::addSprite(content, "Images/ui/black.png", pf::Vec2(640.0f, 360.0f))) {
        shade->setScale(1280.0f / 64.0f, 720.0f / 64.0f);
        shade->setOpacity(204);
    }
    pf::DrawNode* stencil = pf::DrawNode::create();
    // The visible window: three columns of 300 by three rows of 190. It has to match the content
    // size set below, or the clipped area no longer sits centred on the window's position.
    const std::vector<pf::Vec2> corners = {{0.0f, 0.0f}, {900.0f, 0.0f}, {900.0f, 570.0f}, {0.0f, 570.0f}};
    stencil->drawPolygon(corners, pf::Color4F(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, pf::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    pf::ClippingNode* window = pf::ClippingNode::create(stencil);
    window->setContentSize(pf::Size(900.0f, 570.0f));
    window->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    window->setPosition(640.0f, 370.0f);
    content->addChild(window);

    m_pageHolder = pf::Sprite::create();
    m_pageHolder->setPosition(0.0f, 0.0f);
    window->addChild(m_pageHolder);
    for (int i = 0; i < kPages * kCellsPerPage; ++i) {
        StageLevelCell* cell = StageLevelCell::create();
        // A cell that cannot be created leaves a gap; the others keep their places, as each
        // position comes from the index alone.
        if (cell == nullptr)
            continue;
        const int p = i / kCellsPerPage;
        const int k = i % kCellsPerPage;
        const int c = k % 3;
        const int r = k / 3;
        // Row 0 is the top one, hence 2 - r. For k = 5, column 2 and row 1 give x = 750 within the
        // page and y = 285.
        cell->setPosition(p * kPageWidth + c * 300.0f + 150.0f, (2 - r) * 190.0f + 95.0f);
        cell->setData(i);
        cell->setCheckPos(true);
        m_pageHolder->addChild(cell);
    }
    m_prevButton = makePageButton(content, 140.0f, true);
    if (m_prevButton != nullptr)
        m_prevButton->addClickEventListener([this](pf::Ref* s) { onClickPrevBtnCallback(s); });
    m_nextButton = makePageButton(content, 1280.0f - 140.0f, false);
    if (m_nextButton != nullptr)
        m_nextButton->addClickEventListener([this](pf::Ref* s) { onClickNextBtnCallback(s); });
    m_homeButton = pf::Button::create("Images/ui/btnNext.png");
    if (m_homeButton != nullptr) {
        m_homeButton->setScale(-0.8f, 0.8f);
        m_homeButton->setZoomScale(-0.2f);
        m_homeButton->setPosition(64.0f, GlobalData::sScreenHeight - 64.0f);
        m_homeButton->addClickEventListener([this](pf::Ref* s) { onClickHomeBtnHandler(s); });
        addChild(m_homeButton);
    }
    // Opens on the page of the current stage level without a slide. Page p lies p page widths to
    // the right, so the holder moves left by as much.
    m_nPage = startPage(GlobalData::getInstance()->getStageLevel());
    m_pageHolder->setPositionX(m_nPage * -kPageWidth);
    enablePrevBtn(m_nPage > 0);
    enableNextBtn(m_nPage < kPages - 1);
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_MENU);
    return true;
}

void EntryScene::onEnterTransitionDidFinish()
{
    SceneLayerBase::onEnterTransitionDidFinish();
    GlobalData* data = GlobalData::getInstance();
    const int today = DataClock::dayNumber();
    // The day is stored before the shop opens, so a further call on the same day, such as on
    // coming back, only adds to the count.
    if (today == data->getLastShopDay()) {
        data->incrTodayShopTimes(1);
        return;
    }
    data->setLastShopDay(today);
    data->setTodayShopTimes(1);
    // The short delay lets this callback finish before another scene is pushed.
    scheduleOnce([this](float dt) { delayShowShopPanel(dt); }, 0.1f, "delayShowShopPanel");
}

void EntryScene::delayShowShopPanel(float)
{
    if (SceneWrapper* shop = BrakmoorShop::createScene())
        pf::Engine::getInstance()->pushScene(shop);
}

void EntryScene::enablePrevBtn(bool enable)
{
    if (m_prevButton != nullptr) {
        m_prevButton->setEnabled(enable);
        m_prevButton->setVisible(enable);
    }
}

void EntryScene::enableNextBtn(bool enable)
{
    if (m_nextButton != nullptr) {
        m_nextButton->setEnabled(enable);
        m_nextButton->setVisible(enable);
    }
}

void EntryScene::onClickPrevBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    if (m_nPage < 1)
        return;
    --m_nPage;
    updateOnClick();
}

void EntryScene::onClickNextBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // Already on the last page. With three pages, page 1 still moves on to 2, and 2 stays.
    if (m_nPage > kPages - 2)
        return;
    ++m_nPage;
    updateOnClick();
}

void EntryScene::updateOnClick()
{
    // A quick second tap may find the holder still sliding. The old slide is stopped, and as the
    // target is absolute, the new one starts wherever the holder is and still ends exactly on a
    // page.
    m_pageHolder->stopAllActions();
    m_pageHolder->runAction(pf::EaseSineOut::create(pf::MoveTo::create(0.7f, pf::Vec2(m_nPage * -kPageWidth, 0.0f))));
    enablePrevBtn(m_nPage > 0);
    enableNextBtn(m_nPage < kPages - 1);
}

void EntryScene::onClickHomeBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // Replacing drops this scene and its page number; a new one starts from the stage level again.
    if (SceneWrapper* scene = UpgradePanel::createScene())
        pf::Engine::getInstance()->replaceScene(scene);
}

void EntryScene::onClickStartBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // The selection is kept by StageLevelCell, not here. With none selected, only the click is
    // heard.
    StageLevelCell* cell = StageLevelCell::s_pSelectedItem;
    if (cell != nullptr)
        cell->delayCallClickHandler(0.0f);
}
