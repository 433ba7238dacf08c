#include "JumpPilot.h"

#include "UserEvent.h"
#include "WaitForLoading.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/ChaseRule.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RainbowBase.h"
#include "SceneLogic/SceneAI.h"
#include "SceneLogic/TerrainBase.h"
#include "SceneLogic/VsBossBase.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataCategory.h"
#include "data/LevelConfigDataItem.h"
#include "hud/ConditionPanel.h"
#include "hud/IconButton.h"
#include "hud/MainPanel.h"
#include "hud/ResultPanel.h"
#include "hud/RevivePanel.h"
#include "objects/Frog.h"
#include "objects/NpcBase.h"
#include "objects/Snail.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "screens/BrakmoorShop.h"
#include "screens/ChooseMode.h"
#include "screens/EntryScene.h"
#include "screens/LoginReward.h"
#include "screens/NewerTask.h"
#include "screens/RankingPanel.h"
#include "screens/SelectRole.h"
#include "screens/StageLevelCell.h"
#include "screens/UpgradePanel.h"
#include "units/tagPARABOLA_NODE.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHoldFrames = 8;
constexpr float kLead = 40.0f;        // px ahead of the hero a take-off may lie
constexpr float kOpenAhead = 70.0f;   // free width before a gap at which the hero jumps
constexpr float kSecondJumpHeight = 40.0f;  // px above the take-off for the second jump over a gap
constexpr float kBlockAhead = 230.0f; // the same before a stump, a rock or a step
constexpr float kCreatureAhead = 260.0f;  // and before a snail or frog coming on
constexpr int kPanelWait = 15;        // frames after a panel or menu tap
constexpr int kThrowWait = 12;        // frames between two throws of the boss run
constexpr int kSlideWait = 30;        // frames after a carousel or page arrow, past the slide
constexpr int kRoleCategories = 3;    // the categories that have levels
constexpr int kStagesPerPage = 9;     // cells on one page of the stage selection
constexpr int kLastStage = 45;

// Touch ids apart from those a host's pointer uses: one for the held jump, one
// for taps.
constexpr int kJumpTouchId = 9;
constexpr int kTapTouchId = 10;

// The first child of type T: a screen's layer in the running scene, a panel
// in a screen.
template <typename T>
T* childOf(pf::Node* parent)
{
    if (parent == nullptr)
        return nullptr;
    for (pf::Node* child : parent->getChildren()) {
        if (auto* hit = dynamic_cast<T*>(child))
            return hit;
    }
    return nullptr;
}

pf::Node* findNamed(pf::Node* parent, const std::string& name)
{
    if (parent == nullptr)
        return nullptr;
    for (pf::Node* child : parent->getChildren()) {
        if (child->getName() == name)
            return child;
        if (pf::Node* deeper = findNamed(child, name))
            return deeper;
    }
    return nullptr;
}

// Shown on the running screen: the node and every ancestor visible, up to a
// scene.
bool shown(const pf::Node* node)
{
    for (const pf::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible())
            return false;
        if (dynamic_cast<const pf::Scene*>(at) != nullptr)
            return true;
    }
    return false;
}

bool live(const pf::Widget* button)
{
    return button != nullptr && button->isEnabled() && shown(button);
}

pf::Vec2 worldPosition(const pf::Node* node)
{
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

void touch(pf::TouchPhase phase, int id, const pf::Vec2& at)
{
    pf::Engine::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, at);
}

// A player's tap on the node's centre: the touch goes through the dispatcher,
// so a button fires only when it is live, shown and on top.
void tap(const pf::Node* node)
{
    const pf::Vec2 at = worldPosition(node);
    touch(pf::TouchPhase::BEGAN, kTapTouchId, at);
    touch(pf::TouchPhase::ENDED, kTapTouchId, at);
}

// A snail or frog on the ground ahead, within `ahead` px of x: the column map
// does not follow them as they move.
bool creatureAhead(const CoreScene* core, float x, float ahead)
{
    const TerrainBase* terrain = core != nullptr ? core->getTerrain() : nullptr;
    if (terrain == nullptr)
        return false;
    for (const NpcBase* npc : terrain->getNpcs()) {
        if (dynamic_cast<const Snail*>(npc) == nullptr && dynamic_cast<const Frog*>(npc) == nullptr)
            continue;
        const float dx = npc->getPositionX() - x;
        if (npc->isVisible() && dx > 0.0f && dx < ahead)
            return true;
    }
    return false;
}

bool overGap(float x)
{
    return calcOpenSpaceWidth(static_cast<int>(x), true, 64.0f) <= 0.0f;
}

// The item stock behind the HUD's item buttons, in button order.
int itemStock(int button)
{
    GlobalData* data = GlobalData::getInstance();
    if (button == 1)
        return data->getNumOfBananas();
    if (button == 2)
        return data->getNumOfStones();
    return data->getNumOfLeaves();
}

// The highest role category of the side that is open to play.
int bestCategory(bool wolf)
{
    GlobalData* data = GlobalData::getInstance();
    for (int category = kRoleCategories; category > 1; --category) {
        if (data->isRoleCategoryUnlocked(category, wolf) && data->getRoleCategoryLevel(category, wolf) > 0)
            return category;
    }
    return 1;
}

// The coins the next level of the category costs; 0 at its top level.
int nextLevelCost(int category, bool wolf)
{
    const LevelConfigDataCategory* record = LevelConfig::getInstance()->getCategory(category, wolf);
    const int level = GlobalData::getInstance()->getRoleCategoryLevel(category, wolf);
    if (record == nullptr || level <= 0 || level >= static_cast<int>(record->rows.size()))
        return 0;
    return record->rows[static_cast<size_t>(level)]->cost;
}

// Worth a visit to the upgrade screen: the best category is not the one in
// use, or the coins pay for its next level.
bool upgradeWanted()
{
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const int best = bestCategory(wolf);
    const int chosen = wolf ? data->getWolfCategory() : data->getRabbitCategory();
    const int cost = nextLevelCost(best, wolf);
    return chosen != best || (cost > 0 && data->getNumOfCoins() >= cost);
}

} // namespace

JumpPilot::JumpPilot(uint32_t seed) : m_nRandom(seed != 0 ? seed : 1u) {}

JumpPilot::~JumpPilot()
{
    if (pf::Engine::peekInstance() != nullptr)
        release();
}

int JumpPilot::getHintsAnswered() const
{
    int total = 0;
    for (int n : m_nHints)
        total += n;
    return total;
}

uint32_t JumpPilot::nextRandom()
{
    // xorshift32: the pilot's own sequence, apart from the game's generator.
    m_nRandom ^= m_nRandom << 13;
    m_nRandom ^= m_nRandom >> 17;
    m_nRandom ^= m_nRandom << 5;
    return m_nRandom;
}

bool JumpPilot::tapPaced(const pf::Node* button, int wait)
{
    if (m_nTapWait > 0 || button == nullptr)
        return false;
    tap(button);
    m_nTapWait = wait;
    return true;
}

void JumpPilot::press(MainPanel* hud)
{
    // The jump button, or the jump key while the button is not shown (before
    // the first jump hint).
    IconButton* jump = hud->getJumpButton();
    m_bKey = !shown(jump);
    if (m_bKey) {
        pf::Engine::getInstance()->getEventDispatcher()->dispatchKey(pf::KeyCode::KEY_UP_ARROW, true);
    } else {
        if (!live(jump))
            return;
        m_heldAt = worldPosition(jump);
        touch(pf::TouchPhase::BEGAN, kJumpTouchId, m_heldAt);
    }
    m_bDown = true;
    m_nHoldFrames = kHoldFrames;
    ++m_nJumps;
}

void JumpPilot::release()
{
    if (m_bDown && m_bKey)
        pf::Engine::getInstance()->getEventDispatcher()->dispatchKey(pf::KeyCode::KEY_UP_ARROW, false);
    else if (m_bDown)
        touch(pf::TouchPhase::ENDED, kJumpTouchId, m_heldAt);
    m_bDown = false;
}

void JumpPilot::step()
{
    if (m_nTapWait > 0)
        --m_nTapWait;
    pf::Scene* scene = pf::Engine::getInstance()->getRunningScene();
    MainPanel* hud = MainPanel::peekInstance();
    if (m_bDown && --m_nHoldFrames <= 0)
        release();

    if (auto* layer = childOf<BrakmoorSceneLayer>(scene); layer != nullptr && hud != nullptr) {
        m_nLastBonus = 0;
        playRun(layer, hud);
        return;
    }
    auto* rainbow = childOf<RainbowBase>(scene);
    auto* boss = rainbow == nullptr ? childOf<VsBossBase>(scene) : nullptr;
    const int bonus = rainbow != nullptr ? 1 : boss != nullptr ? 2 : 0;
    if (bonus != m_nLastBonus && bonus == 1)
        ++m_nRainbowRuns;
    if (bonus != m_nLastBonus && bonus == 2)
        ++m_nBossRuns;
    m_nLastBonus = bonus;
    if (rainbow != nullptr && hud != nullptr) {
        playRainbow(hud, rainbow->getPlayer());
        return;
    }
    release();
    if (boss != nullptr) {
        playBossRun(boss);
        return;
    }
    playMenus(scene);
}

void JumpPilot::playRun(BrakmoorSceneLayer* layer, MainPanel* hud)
{
    if (layer != m_lastLayer) {
        m_lastLayer = layer;
        m_nTapWait = std::max(m_nTapWait, kPanelWait);
    }
    CoreScene* core = layer->getSceneNode();
    PlayerBase* hero = core != nullptr ? core->getPlayer() : nullptr;
    if (answerHint(hud, hero) || leavePanels(layer))
        return;
    if (hero == nullptr || GlobalData::anyPauseBitSet(1) || hero->isDead())
        return;
    if (!m_bSteering)
        return;
    useItems(hud, hero, core);
    steer(hero, core);
}

bool JumpPilot::answerHint(MainPanel* hud, PlayerBase* hero)
{
    const int guide = hud->getGuideType();
    if (guide == MainPanel::HUD_GUIDE_NONE)
        return false;
    if (guide == MainPanel::HUD_GUIDE_JUMP) {
        // The hinted press is the jump itself; it fires once the button is live.
        if (!live(hud->getJumpButton()))
            return true;
        const bool airborne = hero != nullptr && hero->getMotionState() != UserEvent::MOTION_RUN;
        release();
        press(hud);
        ++m_nHints[airborne ? HINT_SECOND_JUMP : HINT_JUMP];
        return true;
    }
    // An item hint: the item button the hint's arrow stands over, once shown.
    const pf::Sprite* arrow = hud->getGuideArrow();
    if (arrow == nullptr || !shown(arrow))
        return true;
    IconButton* buttons[3] = {hud->getKnifeButton(), hud->getPeachButton(), hud->getGourdButton()};
    const float x = worldPosition(arrow).x;
    int pick = 0;
    for (int i = 1; i < 3; ++i) {
        if (buttons[i] != nullptr && shown(buttons[i]) &&
            std::fabs(worldPosition(buttons[i]).x - x) < std::fabs(worldPosition(buttons[pick]).x - x))
            pick = i;
    }
    if (!live(buttons[pick]))
        return true;
    tap(buttons[pick]);
    if (hud->getGuideType() == MainPanel::HUD_GUIDE_NONE)
        ++m_nHints[HINT_KNIFE + pick];
    return true;
}

bool JumpPilot::leavePanels(BrakmoorSceneLayer* layer)
{
    auto* condition = dynamic_cast<ConditionPanel*>(layer->getConditionPanel());
    if (condition != nullptr && condition->isVisible() && GlobalData::anyPauseBitSet(3)) {
        // Not before the run has settled behind the panel: a new run holds
        // itself a moment after it is made.
        pf::Node* start = condition->getChildByName("start");
        if (start != nullptr && tapPaced(start, 0) && !GlobalData::anyPauseBitSet(3))
            ++m_nStarts;
        return true;
    }
    if (auto* revive = dynamic_cast<RevivePanel*>(layer->getRevivePanel())) {
        pf::Button* button = revive->getReviveButton();
        if (!revive->isClosed() && live(button)) {
            // The tap may close and remove the panel: count by the stock.
            GlobalData* data = GlobalData::getInstance();
            const int before = data->getNumOfRevives();
            tap(button);
            if (data->getNumOfRevives() < before)
                ++m_nRevives;
        }
        return true;
    }
    if (auto* result = dynamic_cast<ResultPanel*>(layer->getResultPanel())) {
        // The buttons come after the stars and rows; the last stage has no next.
        // With a role to raise or to take up the way on is the upgrade screen
        // (home), then the stage selection.
        pf::Node* next = findNamed(result->getButtonLayer(), "next");
        pf::Node* home = findNamed(result->getButtonLayer(), "home");
        if (GlobalData::getInstance()->getStageLevel() >= kLastStage || next == nullptr ||
            !live(dynamic_cast<pf::Widget*>(next)))
            return true;
        if (upgradeWanted() && home != nullptr && live(dynamic_cast<pf::Widget*>(home))) {
            if (tapPaced(home, kPanelWait))
                ++m_nUpgradeVisits;
        } else if (tapPaced(next, kPanelWait)) {
            ++m_nNexts;
        }
        return true;
    }
    if (SpriteBase* failed = layer->getFailedPanel()) {
        pf::Node* replay = findNamed(failed, "replay");
        if (replay != nullptr && live(dynamic_cast<pf::Widget*>(replay)) && tapPaced(replay, kPanelWait))
            ++m_nReplays;
        return true;
    }
    if (auto* ranking = dynamic_cast<RankingPanel*>(layer->getRankingPanel())) {
        if (live(ranking->getReplayButton()) && tapPaced(ranking->getReplayButton(), kPanelWait))
            ++m_nReplays;
        return true;
    }
    return false;
}

void JumpPilot::useItems(MainPanel* hud, const PlayerBase* hero, const CoreScene* core)
{
    // The use of the last tap shows as a smaller stock once the scene applied it.
    if (m_nPendingItem >= 0 && itemStock(m_nPendingItem) < m_nPendingStock) {
        ++m_nItems[m_nPendingItem];
        m_nPendingItem = -1;
    }
    if (m_nItemWait > 0) {
        --m_nItemWait;
        return;
    }
    if (hud->getCoolDownTime() > 0.0f || hud->getSuperModeShowState() != 0)
        return;
    // The rabbit keeps its items for a chaser that comes within its warning.
    const EnemyBase* chaser = core->getEnemy();
    if (!GlobalData::getInstance()->getWolfPlayer() && chaser != nullptr &&
        hero->getPositionX() - chaser->getPositionX() > ChaseRule::kWarnOn)
        return;
    IconButton* buttons[3] = {hud->getKnifeButton(), hud->getPeachButton(), hud->getGourdButton()};
    int offered[3];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (live(buttons[i]) && itemStock(i) > 0)
            offered[count++] = i;
    }
    if (count == 0)
        return;
    const int pick = offered[nextRandom() % static_cast<uint32_t>(count)];
    m_nPendingItem = pick;
    m_nPendingStock = itemStock(pick);
    tap(buttons[pick]);
    // A second or two before the next item, so that one threat does not take all.
    m_nItemWait = 30 + static_cast<int>(nextRandom() % 30u);
}

void JumpPilot::steer(PlayerBase* hero, const CoreScene* core)
{
    if (m_bDown)
        return;
    MainPanel* hud = MainPanel::peekInstance();
    const float x = hero->getPositionX();
    const int motion = hero->getMotionState();
    if (motion == UserEvent::MOTION_RUN) {
        m_bSecondUsed = false;
        // In the rabbit's jump tutorial the hero stops at each take-off and
        // hints it: a player waits for the hint instead of jumping early.
        const unsigned guide = GlobalData::getGuideFlags();
        if (!GlobalData::getInstance()->getWolfPlayer() && (guide & 0xFu) <= 4u && (guide & 0xF00u) == 0u)
            return;
        // A gap is jumped at its edge; a stump or rock well before it, so that
        // the hero is high enough when its front reaches it.
        const float open = calcOpenSpaceWidth(static_cast<int>(x), true, 400.0f);
        bool takeOff = open < (overGap(x + open + 32.0f) ? kOpenAhead : kBlockAhead) ||
                       creatureAhead(core, x, kCreatureAhead);
        for (const tagPARABOLA_NODE* segment : hero->getJumpPlan()) {
            if (segment->x0 <= x && x < segment->x0 + kLead)
                takeOff = true;
        }
        if (takeOff) {
            m_fTakeOffY = hero->getPositionY();
            press(hud);
        }
        return;
    }
    // Falling towards a gap, or towards a stump or rock that the first jump
    // does not clear: the second jump.
    // (A gap just ahead is no reason: the hero lands before it and jumps it whole.)
    const float open = calcOpenSpaceWidth(static_cast<int>(x), true, 400.0f);
    const bool blocked = open < kOpenAhead && !overGap(x + open + 32.0f);
    // Over a gap the second jump comes as late as it can, just before the hero
    // drops below the ground it left: the longest flight.
    const float vy = hero->getVelocity().y;
    const bool late = hero->getPositionY() < m_fTakeOffY + kSecondJumpHeight;
    if (!m_bSecondUsed && vy < 0.0f && ((late && overGap(x)) || blocked)) {
        m_bSecondUsed = true;
        press(hud);
    }
}

void JumpPilot::playRainbow(MainPanel* hud, PlayerBase* hero)
{
    // Flat ground and coins above it: a jump now and then from the run.
    if (hero == nullptr || m_bDown || GlobalData::anyPauseBitSet(1))
        return;
    if (hero->getMotionState() == UserEvent::MOTION_RUN && nextRandom() % 20u == 0u)
        press(hud);
}

void JumpPilot::playBossRun(VsBossBase* boss)
{
    IconButton* buttons[2] = {boss->getButton1(), boss->getButton2()};
    if (boss->getGuideLayer() != nullptr) {
        // The guide waits for either button; they come live after the entry.
        if (live(buttons[0]) && tapPaced(buttons[0], kThrowWait)) {
            ++m_nBossGuides;
            ++m_nThrows;
        }
        return;
    }
    const int pick = static_cast<int>(nextRandom() % 2u);
    if (live(buttons[pick]) && tapPaced(buttons[pick], kThrowWait))
        ++m_nThrows;
}

void JumpPilot::playMenus(pf::Scene* scene)
{
    if (auto* home = childOf<ChooseMode>(scene)) {
        if (auto* reward = childOf<LoginReward>(home)) {
            pf::Button* get = reward->getGetButton();
            pf::Button* button = live(get) ? get : reward->getCloseButton();
            if (live(button) && tapPaced(button, kPanelWait))
                ++m_nMenuTaps;
            return;
        }
        if (auto* notice = childOf<NewerTask>(home)) {
            if (live(notice->getConfirmButton()) && tapPaced(notice->getConfirmButton(), kPanelWait))
                ++m_nMenuTaps;
            return;
        }
        // The stage mode; the loading overlay takes it from there.
        if (childOf<WaitForLoading>(home) == nullptr && live(home->getStageButton()) &&
            tapPaced(home->getStageButton(), kPanelWait))
            ++m_nMenuTaps;
        return;
    }
    if (auto* heroes = childOf<SelectRole>(scene)) {
        if (live(heroes->getStartButton()) && tapPaced(heroes->getStartButton(), kPanelWait))
            ++m_nMenuTaps;
        return;
    }
    if (auto* upgrade = childOf<UpgradePanel>(scene)) {
        playUpgrade(upgrade);
        return;
    }
    if (auto* stages = childOf<EntryScene>(scene)) {
        pickStage(stages);
        return;
    }
    // The daily shop over the stage selection: closed.
    if (auto* shop = childOf<BrakmoorShop>(scene)) {
        auto* close = childOf<pf::Button>(shop->getPanel());
        if (live(close) && tapPaced(close, kPanelWait))
            ++m_nMenuTaps;
    }
}

void JumpPilot::playUpgrade(UpgradePanel* upgrade)
{
    // A guide hint lifts its button over a backdrop that takes every other
    // touch: the hinted button first.
    if (auto* hinted = dynamic_cast<pf::Widget*>(upgrade->getGuide().getTarget())) {
        if (live(hinted) && tapPaced(hinted, kSlideWait))
            ++m_nMenuTaps;
        return;
    }
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const int best = bestCategory(wolf);
    const int shown = upgrade->getSelectedIndex() + 1;
    if (shown != best) {
        pf::Button* arrow = shown < best ? upgrade->getNextArrow() : upgrade->getPrevArrow();
        if (live(arrow) && tapPaced(arrow, kSlideWait))
            ++m_nMenuTaps;
        return;
    }
    const int cost = nextLevelCost(best, wolf);
    if (cost > 0 && data->getNumOfCoins() >= cost) {
        const int level = data->getRoleCategoryLevel(best, wolf);
        if (live(upgrade->getLevelUpButton()) && tapPaced(upgrade->getLevelUpButton(), kPanelWait) &&
            data->getRoleCategoryLevel(best, wolf) > level)
            ++m_nLevelUps;
        return;
    }
    if (live(upgrade->getStartButton()) && tapPaced(upgrade->getStartButton(), kPanelWait))
        ++m_nMenuTaps;
}

void JumpPilot::pickStage(EntryScene* stages)
{
    // Going forward: the highest stage open.
    const int level = std::min(std::max(GlobalData::getInstance()->getUnlockedLevel(), 1), kLastStage);
    const int page = (level - 1) / kStagesPerPage;
    if (stages->getPage() != page) {
        pf::Button* arrow = stages->getPage() < page ? stages->getNextButton() : stages->getPrevButton();
        if (live(arrow))
            tapPaced(arrow, kSlideWait);
        return;
    }
    for (pf::Node* child : stages->getPageHolder()->getChildren()) {
        auto* cell = dynamic_cast<StageLevelCell*>(child);
        if (cell == nullptr || cell->getIndex() != level - 1)
            continue;
        if (live(cell->getHitButton()) && cell->getClickable() && tapPaced(cell->getHitButton(), kPanelWait))
            ++m_nMenuTaps;
        return;
    }
}
