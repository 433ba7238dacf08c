/*
 * Shows the two daily versus tasks with their ticks and starts a versus battle. init first brings
 * the daily counters up to date and then reads the reward flags, so the ticks reflect today; they
 * are not refreshed afterwards by the code here. A press on the fight button passes a chain of
 * checks on the waiting panel, the role and its energy before the waiting panel is requested and
 * the battle started. Closing is left to the listener of an event.
 */
#include "hud/VersusPanel.h"

#include "SceneLayerBase.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataCategory.h"
#include "foundation/ParamEvent.h"
#include "foundation/TextConfig.h"
#include "foundation/Utils.h"
#include "hud/EnergyPrompt.h"
#include "hud/IconButton.h"
#include "hud/ModalBackdrop.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/nodes/Sprite.h"

#include <new>
#include <string>
#include <vector>

namespace {
const char* const kClickSound = "Audio/click.ogg";

// Returns null when the image is missing, and callers must check before using the result. Without
// a parent the sprite is returned unattached.
pf::Sprite* addSprite(pf::Node* parent, const char* image, float x, float y, float scale = 1.0f)
{
    pf::Sprite* sprite = pf::Sprite::create(image);
    if (sprite == nullptr)
        return nullptr;
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    if (parent != nullptr)
        parent->addChild(sprite);
    return sprite;
}
} // namespace

VersusPanel* VersusPanel::create()
{
    auto* panel = new (std::nothrow) VersusPanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

// Battles and kills keep separate day stamps, so each pair of count and reward flag is reset on
// its own. The test is for a different day, not a later one, so a clock set back also resets them.
// A second call on the same day changes nothing.
void VersusPanel::resetVersusDay()
{
    GlobalData* data = GlobalData::getInstance();
    const int today = DataClock::dayNumber();
    if (data->getLastVersusDay() != today) {
        data->setLastVersusDay(today);
        data->setTodayVersusTimes(0);
        data->setTodayVersusTimesReward(0);
    }
    if (data->getLastVersusKillDay() != today) {
        data->setLastVersusKillDay(today);
        data->setTodayVersusKills(0);
        data->setTodayVersusKillsReward(0);
    }
}

bool VersusPanel::init()
{
    if (!SpriteBase::init())
        return false;
    if (pf::Button* backdrop = ModalBackdrop::create(192))
        addChild(backdrop);
    m_window = pf::Sprite::create("Images/ui/store/blackWnd.png");
    // An empty sprite stands in for a missing image, so the children below still have a parent.
    if (m_window == nullptr)
        m_window = pf::Sprite::create();
    m_window->setPosition(640.0f, 360.0f);
    addChild(m_window);

    pf::Button* close = pf::Button::create("Images/ui/btnClose.png");
    close->setName("close");
    close->setZoomScale(-0.15f);
    close->setPosition(546.0f, 346.0f);
    close->addClickEventListener([this](pf::Ref* sender) { onClickCloseBtnHandler(sender); });
    m_window->addChild(close, 99);

    pf::Sprite* group = pf::Sprite::create();
    group->setTag(kTaskGroupTag);
    group->setPosition(296.0f, 192.0f);
    m_window->addChild(group);
    addSprite(group, "Images/ui/task/task.png", 0.0f, 170.0f);

    // Must come before the reward flags are read, or yesterday's ticks would still show.
    resetVersusDay();
    GlobalData* data = GlobalData::getInstance();
    pf::Sprite* first = addSprite(group, "Images/ui/task/reward1.png", 20.0f, 55.0f);
    pf::Sprite* second = addSprite(group, "Images/ui/task/reward2.png", 20.0f, -80.0f);
    if (first != nullptr) {
        // The first sprite is the empty box, which stays visible; the tick lies over it and is
        // shown once the reward flag is non-zero.
        addSprite(first, "Images/ui/btnSelected01.png", -20.0f, 50.0f, 0.5f);
        m_battleTick = addSprite(first, "Images/ui/btnSelected02.png", -20.0f, 50.0f, 0.8f);
        if (m_battleTick != nullptr)
            m_battleTick->setVisible(data->getTodayVersusTimesReward() != 0);
        addSprite(first, "Images/ui/imgPower.png", 108.0f, 12.0f, 0.55f);
        addSprite(first, "Images/specie.png", 248.0f, 14.0f, 0.7f);
    }
    if (second != nullptr) {
        addSprite(second, "Images/ui/btnSelected01.png", -20.0f, 50.0f, 0.5f);
        m_killTick = addSprite(second, "Images/ui/btnSelected02.png", -20.0f, 50.0f, 0.8f);
        if (m_killTick != nullptr)
            m_killTick->setVisible(data->getTodayVersusKillsReward() != 0);
        addSprite(second, "Images/elixir.png", 85.0f, 10.0f, 0.7f);
    }

    // Both states use the same background, so the difference on a press comes from the icon pair
    // and the zoom.
    IconButton* fight = IconButton::create("Images/ui/bgMainBt.png", "Images/ui/bgMainBt.png", "");
    fight->setName("fight");
    fight->setPressedActionEnabled(true);
    fight->setZoomScale(-0.2f);
    pf::Sprite* normal = pf::Sprite::create("Images/ui/stage/versusBtnNormal.png");
    pf::Sprite* pressed = pf::Sprite::create("Images/ui/stage/versusBtnDown.png");
    for (pf::Sprite* icon : {normal, pressed})
        if (icon != nullptr)
            icon->setPosition(205.0f, 72.0f);
    fight->setIcon(normal, pressed);
    fight->setScale(0.8f);
    fight->setPosition(0.0f, -180.0f);
    fight->addClickEventListener([this](pf::Ref* sender) { onClickFightBtnHandler(sender); });
    group->addChild(fight);
    return true;
}

void VersusPanel::onClickCloseBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // The event carries a pointer to this local, so the 0 must be read during the dispatch and the
    // pointer not kept.
    int hide = 0;
    ParamEvent event(UserEvent::SHOW_VERSUS_PANEL, &hide, nullptr);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

// Climbs to the nearest SceneLayerBase above the panel and asks whether it has a waiting panel.
// Only that nearest layer counts. A panel that is not under such a layer gets false, so the fight
// button is then not held back.
bool VersusPanel::isWaitingForServer() const
{
    for (pf::Node* node = getParent(); node != nullptr; node = node->getParent())
        if (auto* layer = dynamic_cast<SceneLayerBase*>(node))
            return layer->getWaitingPanel() != nullptr;
    return false;
}

void VersusPanel::onClickFightBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // The waiting panel lies under this one: a second press would start a second battle.
    if (isWaitingForServer()) {
        pf::logDebug("VersusPanel: a battle is being started; fight ignored");
        return;
    }
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const int category = wolf ? data->getWolfCategory() : data->getRabbitCategory();
    // This check and the next one end the press without a message; the click is the only response.
    if (category > 3)
        return;
    if (!data->isRoleCategoryUnlocked(category, wolf) || data->getRoleCategoryLevel(category, wolf) <= 0)
        return;
    // Brings the stored energy up to date before it is compared, so the check does not run on an
    // old value.
    data->updatePhysicalPower();
    const LevelConfigDataCategory* record = LevelConfig::getInstance()->getCategory(category, wolf);
    // Energy equal to the cost is enough: with a cost of 5, 5 passes and 4 brings up the prompt.
    // Without a config record the check is skipped and the battle goes ahead. The cost is compared
    // here, not subtracted.
    if (record != nullptr && data->getPhysicalPower(category, wolf) < record->spiritcost) {
        EnergyPrompt::show(this, 0, EnergyPrompt::energy(true, 192), m_energyPrompt);
        return;
    }
    std::vector<int> ints = {1, 5000, 0, 0};
    std::vector<std::string> texts = {TextConfig::getText("lblText017", "")};
    ParamEvent event(UserEvent::WAITING_PANEL_SHOW, &ints, &texts);
    // Requested before the battle starts, because the waiting panel is what makes
    // isWaitingForServer turn down a second press.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    // The mode is set first, so the code that starts the battle already finds versus mode.
    data->setGameMode(GlobalData::GAME_MODE_VERSUS);
    ZorvaneGame::startVersusBattle();
}
