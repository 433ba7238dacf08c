/*
 * Runs the role upgrade screen: a sliding strip of portraits, the figures of the chosen one, a
 * coin counter and the ways on to a game, the shop or the versus panel. init builds the nodes and
 * then calls updateSelectedCategory, which redraws what depends on m_nIndex. An arrow click
 * changes m_nIndex and slides the strip, and the redraw follows when the slide ends; a level-up
 * reaches the same redraw through the ROLE_CAT_LEVEL event. m_nIndex counts from 0, while
 * GlobalData and LevelConfig are asked for category m_nIndex + 1.
 */
#include "screens/UpgradePanel.h"

#include "SceneWrapper.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataCategory.h"
#include "foundation/ParamEvent.h"
#include "foundation/TextConfig.h"
#include "foundation/Utils.h"
#include "hud/EnergyPrompt.h"
#include "hud/IconButton.h"
#include "hud/ProgressBar.h"
#include "hud/PropItemWrapper.h"
#include "hud/VersusPanel.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/actions/Call.h"
#include "platform/actions/CardinalSplineBy.h"
#include "platform/nodes/ClippingNode.h"
#include "platform/actions/Delay.h"
#include "platform/nodes/DrawNode.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/nodes/ParticleFlower.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/nodes/TextureCache.h"
#include "screens/EntryScene.h"
#include "screens/RolePortraitItem.h"
#include "screens/ScreenParts.h"
#include "screens/SelectRole.h"
#include "screens/BrakmoorShop.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const char* const kClickSound = "Audio/click.ogg";
constexpr int kPortraitTagBase = 4353;
// Equals the width of the clipping window in buildButtons, so one portrait fills the window when
// the strip is at rest. If one of the two changes, the other has to follow.
constexpr float kStripStep = 450.0f;
constexpr int kUpgradeHintAnalytics = 109;
// Shared by the clipping window, the background stars and the level-up stars, which keeps the
// three aligned.
const pf::Vec2 kCarouselCentre(340.0f, 320.0f);

// Returns null and adds nothing when the button cannot be made, so callers test the result before
// using it. The parent holds the button; the returned pointer is only borrowed.
pf::Button* makeButton(pf::Node* parent, const char* image, const pf::Vec2& at, float zoom)
{
    pf::Button* button = pf::Button::create(image);
    if (button == nullptr)
        return nullptr;
    button->setZoomScale(zoom);
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

pf::ParticleSystem* makeBackgroundStars()
{
    pf::ParticleSystem* stars = pf::ParticleSystem::createWithTotalParticles(9);
    if (stars == nullptr)
        return nullptr;
    stars->setTexture(pf::TextureCache::getInstance()->addImage("Images/ui/rank/star2.png"));
    stars->setDuration(pf::ParticleSystem::kDurationInfinity);
    stars->setGravity(pf::Vec2(0.0f, 0.0f));
    stars->setAngle(90.0f);
    stars->setAngleVar(360.0f);
    stars->setRadialAccel(-120.0f);
    stars->setRadialAccelVar(0.0f);
    stars->setTangentialAccel(30.0f);
    stars->setTangentialAccelVar(0.0f);
    stars->setSourcePosition(pf::Vec2(0.0f, 0.0f));
    stars->setPosVar(pf::Vec2(0.0f, 0.0f));
    stars->setLife(6.0f);
    stars->setLifeVar(0.0f);
    stars->setStartSpin(0.0f);
    stars->setEndSpin(360.0f);
    stars->setStartColor(pf::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    stars->setStartColorVar(pf::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    stars->setEndColor(pf::Color4F(0.1f, 0.1f, 0.1f, 0.2f));
    stars->setEndColorVar(pf::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    stars->setStartSize(640.0f);
    stars->setStartSizeVar(40.0f);
    stars->setEndSize(pf::ParticleSystem::kStartSizeEqualToEndSize);
    // Nine particles that live 6 s each are replaced at 1.5 a second, and 1.5 * 6 = 9, so the pool
    // stays evenly filled.
    stars->setEmissionRate(9.0f / 6.0f);
    stars->setBlendAdditive(true);
    return stars;
}

void pulse(pf::Node* node, float factor, float seconds, int times)
{
    if (node == nullptr)
        return;
    // A pulse may still be running when the next one starts. Stopping it can leave the node half
    // grown, and ScaleBy works from the current scale, so the scale goes back to 1.0 first. With
    // factor 1.5, 0.2 s and two times, the node grows to 1.5 and back twice in 0.8 s.
    node->stopAllActions();
    node->setScale(1.0f);
    pf::ScaleBy* grow = pf::ScaleBy::create(seconds, factor);
    pf::Sequence* once =
        pf::Sequence::create(pf::EaseSineOut::create(grow), pf::EaseSineIn::create(grow->reverse()), nullptr);
    node->runAction(times > 1 ? static_cast<pf::Action*>(pf::Repeat::create(once, times)) : once);
}

} // namespace

// Adds up the figures for a role level: the base values plus the coin and speed gains of the first
// level rows, while the third figure is not summed but taken from the last row in force. At level
// 3 the rows 0, 1 and 2 count and the third figure is that of row 2; at level 0 the base values
// stand alone.
UpgradePanel::tagROLE_FIGURES UpgradePanel::calcFigures(const LevelConfigDataCategory& record, int level)
{
    tagROLE_FIGURES figures;
    const int n = static_cast<int>(record.rows.size());
    // The clamp keeps the loop inside the table for a negative level or one beyond the last row.
    const int inForce = std::min(std::max(level, 0), n);
    figures.coinRatio = record.basiccoin;
    figures.runSpeed = record.basicspeed;
    figures.third = record.basicshieldrate;
    for (int i = 0; i < inForce; ++i) {
        figures.coinRatio += record.rows[i]->coinadd;
        figures.runSpeed += record.rows[i]->speedadd;
        figures.third = record.rows[i]->shieldrate;
    }
    // Row indexes start at 0, so rows[level] is the row of the next level: at level 3 the price is
    // that of row 3, which level 4 brings into force. Level 0 cannot be raised here, and at the
    // last level there is no next row to read.
    figures.canLevelUp = level > 0 && level < n;
    figures.nextCost = figures.canLevelUp ? record.rows[level]->cost : 0;
    return figures;
}

int UpgradePanel::stepCoinLabel(int shown, int target, float rate, float dt)
{
    // Truncation towards zero: coins only fall here, by at least one a frame.
    const int next = static_cast<int>(static_cast<float>(shown) + rate * dt);
    // A step that passes the target lands on it instead. Falling from 1000 to 900 at -200 a
    // second, a frame of 0.016 s gives 996.8, cut to 996; from 902 the step gives 898, which is
    // below 900, so 900 is returned.
    if ((rate > 0.0f && next > target) || (rate < 0.0f && next < target))
        return target;
    return next;
}

// Turns a stored category, counted from 1, into a strip index limited to 0..2. A stored 0 opens on
// index 0 and a stored 4 on index 2, so the screen does not open on a portrait past the third.
int UpgradePanel::indexOfCategory(int category)
{
    return std::min(std::max(category - 1, 0), 2);
}

UpgradePanel::UpgradePanel() : m_guide(this) {}

// Gives back the extra references taken in init and showVersusPanel. Closing the versus panel
// releases it and sets its pointer to null, so it is not released a second time here.
UpgradePanel::~UpgradePanel()
{
    if (m_versusPanel != nullptr)
        m_versusPanel->release();
    if (m_bgdStars != nullptr)
        m_bgdStars->release();
    if (m_levelUpStars != nullptr)
        m_levelUpStars->release();
}

SceneWrapper* UpgradePanel::createScene()
{
    return ScreenParts::wrapLayer<UpgradePanel>();
}

UpgradePanel* UpgradePanel::create()
{
    UpgradePanel* layer = new UpgradePanel();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void UpgradePanel::buildFigureGroup(pf::Node* content)
{
    pf::Sprite* outer = pf::Sprite::create();
    content->addChild(outer);
    pf::Sprite* group = pf::Sprite::create();
    group->setPosition(555.0f, 560.0f);
    outer->addChild(group);
    ScreenParts::addSprite(group, "Images/ui/textLv.png", pf::Vec2(20.0f, 100.0f));
    m_levelLabel = pf::BitmapLabel::create("10", "fonts/Num2.fnt");
    if (m_levelLabel != nullptr) {
        m_levelLabel->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
        m_levelLabel->setPosition(120.0f, 100.0f);
        m_levelLabel->setScale(1.5f);
        group->addChild(m_levelLabel);
    }
    m_levelBar = ProgressBar::create();
    if (m_levelBar != nullptr) {
        m_levelBar->setSize(280, 29);
        m_levelBar->setMax(26.0f);
        m_levelBar->setValue(1.0f);
        m_levelBar->setPosition(280.0f, 100.0f);
        group->addChild(m_levelBar);
    }
    if (pf::Sprite* power = ScreenParts::addSprite(group, "Images/ui/imgPower.png", pf::Vec2(120.0f, 0.0f)))
        power->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
    m_energyBar = ProgressBar::create();
    if (m_energyBar != nullptr) {
        m_energyBar->setSize(280, 29);
        m_energyBar->setMax(1000.0f);
        m_energyBar->setValue(1000.0f);
        m_energyBar->setPosition(280.0f, 0.0f);
        group->addChild(m_energyBar);
    }
    // An empty sprite groups the coin icon, the price and the plus button, so
    // updateSelectedCategory can hide all three with one call when no level-up is possible.
    m_costRow = pf::Sprite::create();
    group->addChild(m_costRow);
    ScreenParts::addSprite(m_costRow, "Images/specie.png", pf::Vec2(545.0f, 100.0f));
    m_costLabel = pf::BitmapLabel::create("1000", "fonts/Num2.fnt");
    if (m_costLabel != nullptr) {
        m_costLabel->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
        m_costLabel->setPosition(575.0f, 100.0f);
        m_costRow->addChild(m_costLabel);
    }
    m_levelUpButton = makeButton(m_costRow, "Images/ui/btnAdd.png", pf::Vec2(475.0f, 100.0f), -0.15f);
    if (m_levelUpButton != nullptr) {
        m_levelUpButton->setPressedActionEnabled(true);
        m_levelUpButton->setScale(1.4f);
        m_levelUpButton->addClickEventListener([this](pf::Ref* s) { onClickIncrLVBtnCallback(s); });
    }
}

void UpgradePanel::buildButtons(pf::Node* content, bool wolf)
{
    const char* const icons[3] = {"Images/ui/stage/textCoinRatio.png", "Images/ui/stage/textRunSpeed.png",
                                  wolf ? "Images/ui/stage/textDrawRatio.png" : "Images/ui/stage/textShieldRatio.png"};
    // Slot i keeps its meaning throughout: 0 is the coin ratio, 1 the run speed, 2 the third
    // figure, whose icon depends on the side. A counter that cannot be made leaves its slot
    // unfilled instead of shifting the later ones, and the readers skip null slots.
    for (int i = 0; i < 3; ++i) {
        PropItemWrapper* counter = PropItemWrapper::create();
        if (counter == nullptr)
            continue;
        counter->setArgs(icons[i], 0, "%d%%");
        if (counter->getLabel() != nullptr)
            counter->getLabel()->setPositionX(counter->getIconWidth() / 2.0f + 20.0f);
        content->addChild(counter);
        m_counters[i] = counter;
    }

    pf::DrawNode* stencil = pf::DrawNode::create();
    const std::vector<pf::Vec2> corners = {{0.0f, 0.0f}, {450.0f, 0.0f}, {450.0f, 640.0f}, {0.0f, 640.0f}};
    stencil->drawPolygon(corners, pf::Color4F(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, pf::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    pf::ClippingNode* window = pf::ClippingNode::create(stencil);
    // The window needs the size of its stencil for the centre anchor to work. Placed at (340,
    // 320), the 450 by 640 area then spans x 115..565 and y 0..640.
    window->setContentSize(pf::Size(450.0f, 640.0f));
    window->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    window->setPosition(kCarouselCentre);
    content->addChild(window);
    m_strip = pf::Sprite::create();
    window->addChild(m_strip);
    for (int i = 0; i < kPortraits; ++i) {
        RolePortraitItem* portrait = RolePortraitItem::create();
        if (portrait == nullptr)
            continue;
        portrait->setTag(kPortraitTagBase + i);
        portrait->setData(i + 1, wolf);
        // Portrait i sits at 450 * i, and the strip is moved to -450 * m_nIndex. For index 2 the
        // strip stands at -900 and its portrait at 900, which puts that portrait at the window's
        // origin.
        portrait->setPositionX(kStripStep * i);
        m_strip->addChild(portrait);
    }
    m_prevArrow = makeButton(content, "Images/ui/btnContinue.png", pf::Vec2(70.0f, 320.0f), -0.2f);
    if (m_prevArrow != nullptr) {
        // Both arrows use one picture; the negative x scale mirrors it for the way back.
        m_prevArrow->setScaleX(-1.0f);
        m_prevArrow->addClickEventListener([this](pf::Ref* s) { onClickPrevBtnHandler(s); });
    }
    m_nextArrow = makeButton(content, "Images/ui/btnContinue.png", pf::Vec2(610.0f, 320.0f), -0.2f);
    if (m_nextArrow != nullptr)
        m_nextArrow->addClickEventListener([this](pf::Ref* s) { onClickNextBtnHandler(s); });
    m_shopButton = makeButton(content, "Images/ui/mall/title.png", pf::Vec2(1280.0f, 360.0f), 0.0f);
    if (m_shopButton != nullptr) {
        // The width is known only once the button exists, so it is placed a second time. A button
        // 120 wide gets its centre at 1220, and its right edge meets 1280.
        m_shopButton->setPositionX(1280.0f - m_shopButton->getContentSize().width / 2.0f);
        m_shopButton->addClickEventListener([this](pf::Ref* s) { onClickShopBtnCallback(s); });
    }
    // Icon, plate and number share this empty parent, so the pulse for too few coins scales them
    // together about one point.
    m_coinCounter = pf::Sprite::create();
    m_coinCounter->setPosition(230.0f, 656.0f);
    content->addChild(m_coinCounter);
    m_coinIcon = ScreenParts::addSprite(m_coinCounter, "Images/specie.png", pf::Vec2(0.0f, 0.0f));
    pf::Sprite* plate = ScreenParts::addSprite(m_coinCounter, "Images/ui/labelBgd.png", pf::Vec2(105.0f, -4.0f));
    if (plate != nullptr)
        plate->setOpacity(32);
    m_coinLabel = pf::BitmapLabel::create("0", "fonts/Number.fnt");
    if (m_coinLabel != nullptr) {
        m_coinLabel->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
        m_coinLabel->setPosition(10.0f, 3.0f);
        (plate != nullptr ? static_cast<pf::Node*>(plate) : m_coinCounter)->addChild(m_coinLabel);
    }
    const float W = GlobalData::sScreenWidth;
    const float H = GlobalData::sScreenHeight;
    m_backButton = makeButton(content, "Images/ui/btnNext.png", pf::Vec2(64.0f, H - 64.0f), -0.2f);
    if (m_backButton != nullptr) {
        m_backButton->setScale(-0.8f, 0.8f);
        m_backButton->addClickEventListener([this](pf::Ref* s) { onClickHomeBtnHandler(s); });
    }
    m_startButton = IconButton::create("Images/ui/bgMainBt.png", "Images/ui/bgMainBt.png", "");
    if (m_startButton != nullptr) {
        m_startButton->setPressedActionEnabled(true);
        m_startButton->setZoomScale(-0.2f);
        m_startButton->setScale(0.8f);
        m_startButton->setPosition(0.55f * W, 80.0f);
        // In stage mode this button leads to the stage selection and not straight into a run,
        // hence the other pair of pictures.
        const bool stage = GlobalData::getInstance()->getGameMode() == GlobalData::GAME_MODE_STAGE;
        pf::Sprite* normal =
            pf::Sprite::create(stage ? "Images/ui/btnSelectStage_normal.png" : "Images/ui/btnStart_normal.png");
        pf::Sprite* pressed =
            pf::Sprite::create(stage ? "Images/ui/btnSelectStage_down.png" : "Images/ui/btnStart_down.png");
        for (pf::Sprite* icon : {normal, pressed})
            if (icon != nullptr)
                icon->setPosition(208.0f, 68.0f);
        m_startButton->setIcon(normal, pressed);
        m_startButton->addClickEventListener([this](pf::Ref* s) { onClickStartBtnCallback(s); });
        content->addChild(m_startButton);
    }
    m_versusButton = IconButton::create("Images/ui/about/btnBg.png", "Images/ui/about/btnBg.png", "");
    if (m_versusButton != nullptr) {
        m_versusButton->setPressedActionEnabled(true);
        m_versusButton->setZoomScale(-0.2f);
        if (pf::Sprite* icon = pf::Sprite::create("Images/ui/task/task.png")) {
            icon->setPosition(92.0f, 28.0f);
            m_versusButton->setIcon(icon);
        }
        m_versusButton->setPosition(0.85f * W, 60.0f);
        const bool open = GlobalData::getInstance()->getVersusMode() != 0;
        m_versusButton->setEnabled(open);
        m_versusButton->addClickEventListener([this](pf::Ref* s) { onClickVersusBtnCallback(s); });
        content->addChild(m_versusButton);
        // The prompt and the lock are made only if versus mode is closed at this moment; otherwise
        // their pointers stay unset and later code skips them. The prompt hangs in the content
        // node and needs its own hiding, whereas the lock is a child of the button.
        if (!open) {
            m_versusPrompt = ScreenParts::addSprite(content, "Images/ui/stage/unlock/prompt.png",
                                                    m_versusButton->getPosition() + pf::Vec2(0.0f, 50.0f));
            if (m_versusPrompt != nullptr) {
                m_versusPrompt->setScale(0.6f);
                ScreenParts::pulseForever(
                    ScreenParts::addSprite(m_versusPrompt, "Images/ui/stage/unlock/5.png", pf::Vec2(78.0f, 23.0f)),
                    1.2f, 0.6f);
            }
            m_versusLock = ScreenParts::addSprite(m_versusButton, "Images/ui/stage/unlock/lock.png",
                                                  pf::Vec2(93.0f, 27.0f));
            if (m_versusLock != nullptr)
                m_versusLock->setScale(0.6f);
        }
    }
}

// The order matters: the strip, arrows, counters and buttons must exist before the calls at the
// end fill them, and m_nIndex must be set before the strip is positioned and the category redrawn.
// Pictures that fail to load are left out and do not fail init.
bool UpgradePanel::init()
{
    if (!SceneLayerBase::init())
        return false;
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const float W = GlobalData::sScreenWidth;
    const float H = GlobalData::sScreenHeight;
    pf::Node* content = getContentNode();
    if (pf::Sprite* bgd = ScreenParts::createCoverSprite("Images/ui/home/bgd.jpg", W, H))
        content->addChild(bgd);
    if (pf::Sprite* dim = ScreenParts::createCoverSprite("Images/ui/black.png", W, H)) {
        dim->setOpacity(208);
        content->addChild(dim);
    }
    m_bgdStars = makeBackgroundStars();
    if (m_bgdStars != nullptr) {
        m_bgdStars->retain();
        m_bgdStars->setPosition(kCarouselCentre);
        content->addChild(m_bgdStars);
    }
    // Covers the screen only for the length of a slide: moveCarousel enables it and
    // updateSelectedCategory disables it again.
    m_slideBlocker = ScreenParts::makeBackdrop(pf::Size(W, H), pf::Vec2(640.0f, 360.0f), 0);
    if (m_slideBlocker != nullptr) {
        m_slideBlocker->setEnabled(false);
        getPanelRoot()->addChild(m_slideBlocker);
    }
    buildFigureGroup(content);
    buildButtons(content, wolf);

    m_levelUpStars = pf::ParticleFlower::create();
    if (m_levelUpStars != nullptr) {
        // The emitter gets no parent until the first level-up, so this reference is what keeps it
        // alive. It is also what lets onClickIncrLVBtnCallback detach it and add it again.
        m_levelUpStars->retain();
        m_levelUpStars->setTexture(pf::TextureCache::getInstance()->addImage("Images/ui/stage/unlock/stars.png"));
        m_levelUpStars->setLife(0.8f);
        m_levelUpStars->setLifeVar(0.1f);
        m_levelUpStars->stopSystem();
    }
    // Collects 21 points, 18 degrees apart, on a circle of radius 200. The angle runs from 270
    // down to -90, so the first and last points are both (0, -200) up to rounding, and the path
    // closes clockwise.
    for (int a = 270; a >= -90; a -= 18) {
        const float r = static_cast<float>(a) * 3.14159265f / 180.0f;
        m_circlePath.emplace_back(200.0f * std::cos(r), 200.0f * std::sin(r));
    }
    listenToCustomEvent(UserEvent::ROLE_CAT_LEVEL, [this](pf::EventCustom* e) { onChangeCategoryLevelHandler(e); });
    listenToCustomEvent(UserEvent::CHANGE_NUM_OF_COINS, [this](pf::EventCustom* e) { onChangeNumOfCoinsHandler(e); });
    listenToCustomEvent(UserEvent::SHOW_VERSUS_PANEL, [this](pf::EventCustom* e) { onShowVersusPanelHandler(e); });

    m_nIndex = indexOfCategory(wolf ? data->getWolfCategory() : data->getRabbitCategory());
    m_strip->setPositionX(-kStripStep * m_nIndex);
    updateArrows();
    updateSelectedCategory();
    // A null event sets the counter to the balance at once, without counting or an icon pulse.
    onChangeNumOfCoinsHandler(nullptr);
    GlobalData::stopBackgroundMusic();
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_MENU);
    return true;
}

// The shop is pushed over this screen, so the layer stays alive and enters again when the shop
// closes. Coins spent or gained meanwhile are then shown at once.
void UpgradePanel::onEnter()
{
    SceneLayerBase::onEnter();
    onChangeNumOfCoinsHandler(nullptr);
}

// Hides the arrow that would lead off the strip: at index 0 the previous one, at the last portrait
// the next one. The click handlers test the same limits again.
void UpgradePanel::updateArrows()
{
    for (auto [arrow, on] : {std::pair<pf::Button*, bool>{m_prevArrow, m_nIndex > 0},
                             std::pair<pf::Button*, bool>{m_nextArrow, m_nIndex < kPortraits - 1}}) {
        if (arrow != nullptr) {
            arrow->setEnabled(on);
            arrow->setVisible(on);
        }
    }
}

// Makes the picture that explains the third figure. The wolf side has one picture for every
// category, with the percentage written on it; the other side has pictures for categories 2 and 3
// only, and without one m_description stays null. The picture is not positioned here, so
// layoutFigures has to run afterwards.
void UpgradePanel::makeDescription(bool wolf, int category, int third)
{
    struct Item
    {
        const char* image;
        pf::Vec2 at;
    };
    pf::Sprite* desc = nullptr;
    if (wolf) {
        desc = pf::Sprite::create("Images/ui/stage/pelvorDesc.png");
        if (desc != nullptr)
            if (pf::BitmapLabel* label = pf::BitmapLabel::create(std::to_string(third) + "%", "fonts/Num2.fnt")) {
                label->setPosition(230.0f, 121.0f);
                desc->addChild(label);
            }
    } else if (category == 2 || category == 3) {
        desc = pf::Sprite::create(category == 2 ? "Images/ui/stage/skarrowLv2Desc.png"
                                                : "Images/ui/stage/skarrowLv3Desc.png");
        const Item two[] = {{"Images/knife.png", {148, 145}}, {"Images/peach.png", {148, 89}}, {"Images/gourd.png", {148, 21}}};
        const Item three[] = {{"Images/knife.png", {146, 127}}, {"Images/peach.png", {261, 79}}, {"Images/gourd.png", {145, 19}}};
        if (desc != nullptr)
            for (const Item& item : category == 2 ? two : three)
                if (pf::Sprite* s = ScreenParts::addSprite(desc, item.image, item.at))
                    s->setScale(0.8f);
    }
    if (desc == nullptr)
        return;
    // Anchored at its top left corner because layoutFigures works out where the top edge goes.
    desc->setAnchorPoint(pf::Vec2(0.0f, 1.0f));
    getContentNode()->addChild(desc);
    m_description = desc;
}

// Spreads the visible counters and the description over a height of 384 centred on y 320, with
// equal gaps. With three counters 40 high and a description 184 high, m is 304, rows is 4 and the
// gap 20. The counters go to y 492, 432 and 372, y ends at 312, and the top of the description
// lands at 322.
void UpgradePanel::layoutFigures(const std::vector<PropItemWrapper*>& shown)
{
    float m = 0.0f;
    for (PropItemWrapper* counter : shown)
        m += counter->getIconHeight();
    if (m_description != nullptr)
        m += m_description->getContentSize().height;
    const float rows = 1.0f + static_cast<float>(shown.size());
    const float gap = (384.0f - m) / rows;
    // rows * gap + m always comes back to 384, so the first counter stands at 192 + 320 - gap,
    // that is 512 - gap.
    float y = (rows * gap + m) / 2.0f + 320.0f - gap;
    for (PropItemWrapper* counter : shown) {
        counter->setPosition(counter->getIconWidth() / 2.0f + 700.0f, y);
        y -= counter->getIconHeight() + gap;
    }
    if (m_description != nullptr)
        m_description->setPosition(760.0f, y + gap - 10.0f);
}

// The central redraw, run at the end of init, after each finished slide and after a level-up.
// Besides drawing, it stores the chosen category in GlobalData, so leaving the screen needs no
// separate save of the choice.
void UpgradePanel::updateSelectedCategory()
{
    // m_description holds either the explaining picture or the not-yet picture of the last redraw.
    // It has to go first, as both branches below may put a new one in its place.
    if (m_description != nullptr) {
        m_description->removeFromParentAndCleanup(true);
        m_description = nullptr;
    }
    if (m_slideBlocker != nullptr)
        m_slideBlocker->setEnabled(false);
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const int c = m_nIndex + 1;
    // The stored energy is brought up to date before it is read for the bar.
    data->updatePhysicalPower();
    if (m_energyBar != nullptr)
        m_energyBar->setValue(static_cast<float>(data->getPhysicalPower(c, wolf)));
    const bool versusOpen = data->getVersusMode() != 0;
    if (m_versusButton != nullptr) {
        m_versusButton->setEnabled(versusOpen && c <= 3);
        m_versusButton->setVisible(c < 4);
        // This method runs again and again on the same button, so the old endless pulse is stopped
        // before another may start. The scale is reset because the stop can catch the button half
        // grown.
        m_versusButton->stopAllActions();
        m_versusButton->setScale(1.0f);
        if (data->getTodayVersusTimesReward() < 1 || data->getTodayVersusKillsReward() < 1)
            ScreenParts::pulseForever(m_versusButton, 1.2f, 0.6f);
    }
    for (pf::Node* piece : {static_cast<pf::Node*>(m_versusPrompt), static_cast<pf::Node*>(m_versusLock)})
        if (piece != nullptr)
            piece->setVisible(!versusOpen && c <= 3);
    // The choice is stored before updateRoleProp, which is given no category of its own.
    if (wolf)
        data->setWolfCategory(c);
    else
        data->setRabbitCategory(c);
    data->updateRoleProp();

    const bool unlocked = data->isRoleCategoryUnlocked(c, wolf);
    const int level = data->getRoleCategoryLevel(c, wolf);
    const LevelConfigDataCategory* record = LevelConfig::getInstance()->getCategory(c, wolf);
    if (m_levelLabel != nullptr)
        m_levelLabel->setString(std::to_string(level));
    if (record != nullptr) {
        const tagROLE_FIGURES figures = calcFigures(*record, level);
        if (m_levelBar != nullptr) {
            m_levelBar->setMax(static_cast<float>(record->rows.size()));
            m_levelBar->setValue(static_cast<float>(level));
        }
        if (m_costRow != nullptr)
            m_costRow->setVisible(figures.canLevelUp);
        if (figures.canLevelUp && m_costLabel != nullptr)
            m_costLabel->setString(std::to_string(figures.nextCost));
        const int values[3] = {figures.coinRatio, figures.runSpeed, figures.third};
        // A ratio of 100 means no gain, so a coin ratio of 100 hides its counter while 115 shows
        // it. The third figure has no such base and shows from 1 up.
        const bool show[3] = {figures.coinRatio > 100, figures.runSpeed > 100, figures.third > 0};
        std::vector<PropItemWrapper*> shown;
        for (int i = 0; i < 3; ++i) {
            PropItemWrapper* counter = m_counters[i];
            if (counter == nullptr)
                continue;
            counter->setVisible(show[i]);
            if (show[i]) {
                counter->setNum(values[i], 0.0f, m_bFigureEffect, true);
                shown.push_back(counter);
            } else {
                // Hidden counters are still given a number, with the effect off, so they do not
                // keep that of the category shown before.
                counter->setNum(i == 2 ? 0 : values[i], 0.0f, false, true);
            }
        }
        if (show[2])
            makeDescription(wolf, c, figures.third);
        layoutFigures(shown);
        // Closes the old hint before choosing a new one, so at most one is open. The arrow hint
        // comes first and returns on every redraw until an arrow click sets its bit. It points at
        // the next arrow for index 0 or 1 and otherwise at the previous one, which is visible at
        // any index above 0. The level-up hint follows only when the role is unlocked and the
        // coins cover the price.
        showGuide(nullptr, 0, false);
        const unsigned flags = GlobalData::getGuideFlags();
        if ((flags & kArrowHint) == 0) {
            showGuide(m_nIndex <= 1 ? m_nextArrow : m_prevArrow, kArrowHint, true);
        } else if (unlocked && figures.canLevelUp && (flags & kLevelUpHint) == 0 &&
                   data->getNumOfCoins() >= figures.nextCost) {
            showGuide(m_levelUpButton, kLevelUpHint, true);
        }
    } else {
        // Without a level table there is no price and there are no figures, so the cost row and
        // all counters are hidden and a not-yet picture takes their place.
        if (m_costRow != nullptr)
            m_costRow->setVisible(false);
        for (PropItemWrapper* counter : m_counters)
            if (counter != nullptr)
                counter->setVisible(false);
        if (pf::Sprite* notYet = pf::Sprite::create("Images/ui/stage/textNotYet.png")) {
            notYet->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
            notYet->setPosition(700.0f, 320.0f);
            notYet->setScale(1.5f);
            getContentNode()->addChild(notYet);
            m_description = notYet;
        }
    }
    if (m_startButton != nullptr) {
        m_startButton->setEnabled(true);
        m_startButton->setVisible(c < 4);
    }
    // The flag holds for one redraw only: a level-up sets it, and a later slide changes the
    // numbers without the effect.
    m_bFigureEffect = false;
}

// Slides the strip to m_nIndex, which the caller has already changed. Until the slide ends, the
// figures and the category stored in GlobalData are still those of the previous portrait.
void UpgradePanel::moveCarousel()
{
    // Stopping the old slide also drops its closing call, so the redraw runs once, at the end of
    // the last slide. The target is absolute, so a strip stopped at -200 still ends exactly at
    // -900 for index 2.
    m_strip->stopAllActions();
    m_strip->runAction(pf::Sequence::create(
        pf::EaseSineOut::create(pf::MoveTo::create(0.5f, pf::Vec2(-kStripStep * m_nIndex, 0.0f))),
        pf::Call::create([this] { updateSelectedCategory(); }), nullptr));
    if (m_slideBlocker != nullptr)
        m_slideBlocker->setEnabled(true);
    updateArrows();
}

void UpgradePanel::onChangeCategoryLevelHandler(pf::EventCustom*)
{
    m_bFigureEffect = true;
    updateSelectedCategory();
}

// Takes the new balance as the target. With an event the shown number then runs towards it in
// update; without one it jumps there.
void UpgradePanel::onChangeNumOfCoinsHandler(pf::EventCustom* event)
{
    m_nCoinTarget = GlobalData::getInstance()->getNumOfCoins();
    if (event == nullptr) {
        m_nCoinShown = m_nCoinTarget;
        if (m_coinLabel != nullptr)
            m_coinLabel->setString(std::to_string(m_nCoinShown));
        return;
    }
    // The rate covers the whole difference in half a second: from 1000 to 900 it is -200 a second.
    // It starts from the shown number, so a second change during the count goes on from there
    // without a jump.
    m_fCoinRate = static_cast<float>(m_nCoinTarget - m_nCoinShown) / 0.5f;
    if (m_coinIcon != nullptr) {
        m_coinIcon->stopAllActions();
        m_coinIcon->setScale(1.0f);
        pf::ScaleBy* grow = pf::ScaleBy::create(0.2f, 1.3f);
        m_coinIcon->runAction(pf::Sequence::create(pf::ScaleTo::create(0.0f, 1.0f), pf::EaseSineOut::create(grow),
                                                   pf::EaseSineIn::create(grow->reverse()), nullptr));
    }
}

void UpgradePanel::update(float dt)
{
    SceneLayerBase::update(dt);
    m_fClock += dt;
    const int whole = static_cast<int>(m_fClock);
    // Energy is refreshed when the whole second changes and not on every frame.
    if (whole != m_nLastSecond) {
        m_nLastSecond = whole;
        GlobalData::getInstance()->updatePhysicalPower();
    }
    if (m_nCoinShown != m_nCoinTarget) {
        m_nCoinShown = stepCoinLabel(m_nCoinShown, m_nCoinTarget, m_fCoinRate, dt);
        if (m_coinLabel != nullptr)
            m_coinLabel->setString(std::to_string(m_nCoinShown));
    }
}

// The event carries a pointer to an int: nonzero opens the panel, zero closes it. An event without
// data is ignored.
void UpgradePanel::onShowVersusPanelHandler(pf::EventCustom* event)
{
    const int* flag = event != nullptr ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (flag == nullptr)
        return;
    showVersusPanel(*flag != 0);
}

// A non-null m_versusPanel counts as open, so opening twice or closing twice does nothing. The
// extra reference keeps the pointer valid even if the panel gets detached elsewhere; it is given
// back only on closing here or in the destructor.
void UpgradePanel::showVersusPanel(bool show)
{
    if (show && m_versusPanel == nullptr) {
        m_versusPanel = VersusPanel::create();
        if (m_versusPanel == nullptr)
            return;
        m_versusPanel->retain();
        getPanelRoot()->addChild(m_versusPanel, 999);
    } else if (!show && m_versusPanel != nullptr) {
        m_versusPanel->removeFromParentAndCleanup(true);
        m_versusPanel->release();
        m_versusPanel = nullptr;
    }
}

// Shows a text that rises from y 324 to 534 in 0.5 s, stays for 2 s and removes itself. A new
// prompt first removes the one still held in slot, together with its pending actions.
void UpgradePanel::promptText(pf::SystemLabel*& slot, const char* key, const pf::Color3B& colour, float fontSize)
{
    if (slot != nullptr) {
        slot->removeFromParentAndCleanup(true);
        slot = nullptr;
    }
    pf::SystemLabel* label = pf::SystemLabel::create(TextConfig::getText(key, ""), "", fontSize);
    if (label == nullptr)
        return;
    label->setPosition(640.0f, 324.0f);
    label->setTextColor(pf::Color4B(colour.r, colour.g, colour.b, 255));
    getPanelRoot()->addChild(label);
    slot = label;
    // The address of slot is used some 2.5 s later, so slot has to be a variable that outlives the
    // label, such as a member of this layer, and not a local of the caller.
    pf::SystemLabel** held = &slot;
    label->runAction(pf::Sequence::create(pf::EaseSineOut::create(pf::MoveBy::create(0.5f, pf::Vec2(0.0f, 210.0f))),
                                          pf::Delay::create(2.0f), pf::Call::create([label, held] {
                                              // The slot is cleared only if it still holds this
                                              // label, so that a newer one would not be forgotten.
                                              // This happens before the removal, which may destroy
                                              // the label.
                                              if (*held == label)
                                                  *held = nullptr;
                                              label->removeFromParentAndCleanup(true);
                                          }),
                                          nullptr));
}

// Opens the hint overlay on target, with the hand placed according to hintBit, or closes it when
// show is false, in which case the other arguments are not used. The analytics call is made only
// if the overlay reports that it opened.
void UpgradePanel::showGuide(pf::Node* target, unsigned hintBit, bool show)
{
    if (!show) {
        m_guide.close();
        return;
    }
    const GuideOverlay::tagHAND_PLACE* place = nullptr;
    if (hintBit == kLevelUpHint)
        place = &GuideOverlay::kLevelUpButton;
    else if (hintBit == kArrowHint)
        place = &GuideOverlay::kCarouselArrow;
    if (m_guide.open(target, place, nullptr))
        ZorvaneGame::TalkingSDK_ShiJian(kUpgradeHintAnalytics);
}

void UpgradePanel::showEnergyPrompt()
{
    EnergyPrompt::show(getContentNode(), 0, EnergyPrompt::energy(true, 192), m_energyPrompt);
}

void UpgradePanel::onClickHomeBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    if (SceneWrapper* scene = SelectRole::createScene())
        pf::Engine::getInstance()->replaceScene(scene);
}

// Steps back one portrait. Any successful arrow click counts as having learned the arrows, so the
// hint bit is set for good and the overlay closed before the strip moves and the arrow it points
// at may vanish.
void UpgradePanel::onClickPrevBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    if (m_nIndex <= 0)
        return;
    --m_nIndex;
    GlobalData::setGuideFlags(GlobalData::getGuideFlags() | kArrowHint);
    showGuide(nullptr, 0, false);
    moveCarousel();
}

// The mirror of onClickPrevBtnHandler: the index has to change before moveCarousel, which reads it
// for the slide target and the arrows.
void UpgradePanel::onClickNextBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    if (m_nIndex >= kPortraits - 1)
        return;
    ++m_nIndex;
    GlobalData::setGuideFlags(GlobalData::getGuideFlags() | kArrowHint);
    showGuide(nullptr, 0, false);
    moveCarousel();
}

// Buys one level for the shown role. Level and price are worked out again from GlobalData and the
// table instead of being read from the labels. If no level-up is possible only the click sounds;
// if coins are short, the coin counter also pulses twice and nothing is changed.
void UpgradePanel::onClickIncrLVBtnCallback(pf::Ref*)
{
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const int c = m_nIndex + 1;
    const int level = data->getRoleCategoryLevel(c, wolf);
    const LevelConfigDataCategory* record = LevelConfig::getInstance()->getCategory(c, wolf);
    const tagROLE_FIGURES figures = record != nullptr ? calcFigures(*record, level) : tagROLE_FIGURES();
    if (!figures.canLevelUp) {
        playSoundEffect(kClickSound, false);
        return;
    }
    if (data->getNumOfCoins() < figures.nextCost) {
        playSoundEffect(kClickSound, false);
        pulse(m_coinCounter, 1.5f, 0.2f, 2);
        return;
    }
    GlobalData::setGuideFlags(GlobalData::getGuideFlags() | kLevelUpHint);
    // The price belongs to the step from level to level + 1. Coins, level and role properties are
    // all updated before the event goes out, because its handler redraws the screen from
    // GlobalData.
    data->incrNumOfCoins(-figures.nextCost);
    data->setRoleCategoryLevel(c, level + 1, wolf);
    data->updateRoleProp();
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ROLE_CAT_LEVEL);
    if (m_levelUpStars != nullptr) {
        m_levelUpStars->stopAllActions();
        // The emitter may still hang in the layer from the last level-up, so it is detached before
        // being added again. It is put back in the middle because the spline moves it.
        m_levelUpStars->removeFromParentAndCleanup(false);
        m_levelUpStars->setPosition(kCarouselCentre);
        addChild(m_levelUpStars);
        m_levelUpStars->resetSystem();
        pf::ParticleSystem* stars = m_levelUpStars;
        // The stars travel once round the circle in 0.6 s, then stop emitting. The action belongs
        // to the emitter itself, so the captured pointer is valid when the call runs.
        m_levelUpStars->runAction(pf::Sequence::create(pf::CardinalSplineBy::create(0.6f, m_circlePath, 0.0f),
                                                       pf::Call::create([stars] { stars->stopSystem(); }), nullptr));
    }
    playSoundEffect("Audio/open.ogg", false);
}

// Passes several gates before a game starts: a category above 3 gives only a text, a locked role
// or level 0 ends silently, and too little energy brings up the energy prompt. After that the game
// mode decides where to go.
void UpgradePanel::onClickStartBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const int c = m_nIndex + 1;
    if (c > 3) {
        promptText(m_promptLabel, "lblText015", pf::Color3B(255, 255, 0), 36.0f);
        return;
    }
    if (!data->isRoleCategoryUnlocked(c, wolf) || data->getRoleCategoryLevel(c, wolf) <= 0)
        return;
    if (!checkEnergyForNewGame()) {
        showEnergyPrompt();
        return;
    }
    switch (data->getGameMode()) {
    case GlobalData::GAME_MODE_STAGE:
        if (SceneWrapper* scene = EntryScene::createScene())
            pf::Engine::getInstance()->replaceScene(scene);
        break;
    case GlobalData::GAME_MODE_INFINITY:
        ZorvaneGame::changeScene(wolf ? SCENE_WOLF_INFINITY : SCENE_RABBIT_INFINITY);
        break;
    // Any mode other than stage and infinity is played as a versus battle. The waiting panel is
    // requested first, then the battle is started.
    default: {
        std::vector<int> ints = {1, 5000, 0, 0};
        std::vector<std::string> texts = {TextConfig::getText("lblText017", "")};
        // The event points at two local vectors, so a listener may use them only while
        // dispatchEvent runs and has to copy what it wants to keep.
        ParamEvent event(UserEvent::WAITING_PANEL_SHOW, &ints, &texts);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        ZorvaneGame::startVersusBattle();
        break;
    }
    }
}

void UpgradePanel::onClickVersusBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    showVersusPanel(true);
}

void UpgradePanel::onClickShopBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // Pushes the shop instead of replacing the scene, so this layer survives with its state and
    // onEnter refreshes the coins on return.
    BrakmoorShop::pushWithFade();
}
