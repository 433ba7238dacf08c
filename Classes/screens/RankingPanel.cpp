/*
 * Draws a ranking page and drives its requests. create and init build the nodes and listeners;
 * initWithArgs then grants rewards, drops the board in and posts the own-order request. The reply
 * reaches handleMyOrder, which updates the statics shared with the list and only then makes the
 * list ask for rows around the player's place. The list answers with events of its own: a new
 * ranking period makes the panel ask again, a changed own order makes it redraw, and the time left
 * starts a countdown. update runs that countdown, triggers the single reload at its end and drives
 * the list's timer.
 */
#include "screens/RankingPanel.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/TextConfig.h"
#include "foundation/Utils.h"
#include "hud/EnergyPrompt.h"
#include "hud/PortraitSkeleton.h"
#include "hud/PropItemWrapper.h"
#include "hud/SparkleStar.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/EaseBounceOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/Json.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"
#include "screens/RankingTableView.h"
#include "screens/BrakmoorShop.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

// An absent rankId in a reply reads as 0, so -1 differs from it too: until an own-order reply or
// the list sets this value, a list page of period 0 or above counts as a new period.
int RankingPanel::s_nLastRankId = -1;
int RankingPanel::m_nMyScore = 10;
int RankingPanel::m_nMyOrder = 1;

namespace {
const char* const kClickSound = "Audio/click.ogg";
// Keeps the low 24 bits of the last distance figure: 0x01000064 becomes 100. The largest result,
// 16777215, is still exact in the float arithmetic of endlessCoins.
constexpr unsigned kDistanceBits = 0xFFFFFF;
const pf::Vec2 kScorePos(936.6f, 630.0f);
const pf::Vec2 kOrderPos(936.6f, 570.0f);

bool isBattle()
{
    return GlobalData::getInstance()->getGameMode() == GlobalData::GAME_MODE_VERSUS;
}

// An order above 2 gets the third medal however large it is, so places beyond 3 must be sorted out
// before the call, as addMedal does.
const char* medalImage(int order)
{
    if (order <= 1)
        return "Images/ui/rank/champion.png";
    return order == 2 ? "Images/ui/rank/second.png" : "Images/ui/rank/third.png";
}

// Returns null and adds nothing when the image gives no sprite, so members filled from here may be
// null.
pf::Sprite* addSprite(pf::Node* parent, const char* image, const pf::Vec2& at, const pf::Vec2& anchor, int z = 0)
{
    pf::Sprite* sprite = pf::Sprite::create(image);
    if (sprite == nullptr)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

void sendWaitingPanel()
{
    std::vector<int> ints = {1, 5000, 0, 0};
    std::vector<std::string> texts = {TextConfig::getText("lblText017", "")};
    // The event carries the addresses of the two local vectors, so listeners must read them during
    // the dispatch and keep no pointer to them.
    ParamEvent event(UserEvent::WAITING_PANEL_SHOW, &ints, &texts);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}
} // namespace

RankingPanel* RankingPanel::create()
{
    auto* panel = new (std::nothrow) RankingPanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

RankingPanel::~RankingPanel()
{
    // Balances the retain in initEmitter.
    if (m_starEmitter != nullptr) {
        m_starEmitter->release();
        m_starEmitter = nullptr;
    }
}

void RankingPanel::resetForTests()
{
    s_nLastRankId = -1;
    m_nMyScore = 10;
    m_nMyOrder = 1;
}

// Wolves earn a tenth of the distance whatever the factor; the other side earns coinFactor
// thousandths of it. Fractions are cut off, not rounded: a distance of 1255 gives a wolf 125
// coins, and 62 to the other side at a factor of 50 (62.75 before the cut).
int RankingPanel::endlessCoins(int distance, bool wolf, int coinFactor)
{
    const float d = static_cast<float>(distance);
    const float coins = wolf ? d * 0.1f : d * (static_cast<float>(coinFactor) * 0.001f);
    return static_cast<int>(std::trunc(coins));
}

// Takes the member pointer by reference and clears it, so a second call does nothing and no member
// is left pointing at a removed node. The overload for labels is needed because a reference to a
// derived pointer does not bind to a reference to a base pointer.
void RankingPanel::removeNode(pf::Sprite*& node)
{
    if (node == nullptr)
        return;
    node->removeFromParentAndCleanup(true);
    node = nullptr;
}

void RankingPanel::removeNode(pf::BitmapLabel*& node)
{
    if (node == nullptr)
        return;
    node->removeFromParentAndCleanup(true);
    node = nullptr;
}

pf::Sprite* RankingPanel::createImageSprite(const char* file)
{
    pf::Sprite* sprite = pf::Sprite::create(file);
    if (sprite == nullptr)
        return nullptr;
    const float width = GlobalData::sScreenWidth;
    const float height = GlobalData::sScreenHeight;
    const pf::Size size = sprite->getContentSize();
    // The larger ratio makes the image cover the whole screen, cropping one direction if the
    // shapes differ: a 640x640 image on a 1280x720 screen is scaled by 2, not 1.125. An empty size
    // is skipped because it would divide by zero.
    if (size.width > 0.0f && size.height > 0.0f)
        sprite->setScale(std::max(width / size.width, height / size.height));
    sprite->setPosition(width * 0.5f, height * 0.5f);
    return sprite;
}

bool RankingPanel::init()
{
    if (!SpriteBase::init())
        return false;
    const float height = GlobalData::sScreenHeight;
    if (pf::Sprite* backdrop = createImageSprite("Images/ui/home/bgd.jpg"))
        addChild(backdrop);
    if (pf::Sprite* dimmer = createImageSprite("Images/ui/black.png")) {
        dimmer->setOpacity(208);
        addChild(dimmer);
    }
    m_board = pf::Sprite::create("Images/ui/rank/panel.png");
    // An empty sprite stands in for a missing panel image, since the headings, the list and the
    // drop-in move all use m_board without a null check.
    if (m_board == nullptr)
        m_board = pf::Sprite::create();
    m_board->setPosition(384.0f, 324.0f);
    // The board lies one level above the reward nodes, which are added at 0.
    addChild(m_board, 1);
    const pf::Vec2 centre(0.5f, 0.5f);
    addSprite(m_board, "Images/ui/rank/rankTitle.png", pf::Vec2(320.0f, 560.0f), centre);
    const bool battle = isBattle();
    if (battle) {
        const char* heads[] = {"Images/ui/rank/titleSide.png", "Images/ui/rank/titlePlayer.png",
                               "Images/ui/rank/titleOrder.png", "Images/ui/rank/titleTitle.png"};
        const float xs[] = {142.0f, 240.0f, 340.0f, 440.0f};
        for (int i = 0; i < 4; ++i)
            addSprite(m_board, heads[i], pf::Vec2(xs[i], 470.0f), centre);
    } else {
        const char* heads[] = {"Images/ui/rank/titlePlayer.png", "Images/ui/rank/result.png",
                               "Images/ui/rank/titleOrder.png"};
        const float xs[] = {230.0f, 350.0f, 450.0f};
        for (int i = 0; i < 3; ++i)
            addSprite(m_board, heads[i], pf::Vec2(xs[i], 470.0f), centre);
    }
    addSprite(this, battle ? "Images/ui/textMyTitle.png" : "Images/ui/textMyScore.png", pf::Vec2(921.6f, 630.0f),
              pf::Vec2(1.0f, 0.5f));
    addSprite(this, "Images/ui/textMyOrder.png", pf::Vec2(921.6f, 570.0f), pf::Vec2(1.0f, 0.5f));
    m_scoreLabel = pf::BitmapLabel::create("0", "fonts/Num2.fnt");
    m_scoreLabel->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
    m_scoreLabel->setPosition(kScorePos);
    addChild(m_scoreLabel);
    m_orderLabel = pf::BitmapLabel::create("0", "fonts/Num2.fnt");
    m_orderLabel->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
    m_orderLabel->setPosition(kOrderPos);
    addChild(m_orderLabel);
    initEmitter();
    initPortrait();

    pf::Button* shop = pf::Button::create("Images/ui/mall/title.png");
    shop->setName("shop");
    shop->setPosition(1280.0f - shop->getContentSize().width * 0.5f, 360.0f);
    shop->addClickEventListener([this](pf::Ref* sender) { onClickShopBtnCallback(sender); });
    addChild(shop);
    addHomeButton(height, [this](pf::Ref* sender) { onClickHomeBtnHandler(sender); });

    m_list = RankingTableView::create();
    // update and handleMyOrder use m_list unchecked, so a panel without a list must not come into
    // being. The listeners and the update schedule are set up only after this check.
    if (m_list == nullptr)
        return false;
    m_list->setPosition(60.0f, 50.0f);
    m_board->addChild(m_list);

    listenToCustomEvent(UserEvent::QUERY_MYDIST_ORDER, [this](pf::EventCustom* e) { onGetMyOrderHandler(e); });
    listenToCustomEvent(UserEvent::QUERY_MYVERSUS_ORDER, [this](pf::EventCustom* e) { onGetMyOrderHandler(e); });
    listenToCustomEvent(UserEvent::RANK_ID_CHANGE, [this](pf::EventCustom* e) { onRankIdChangeHandler(e); });
    listenToCustomEvent(UserEvent::RANK_LEFT_TIME, [this](pf::EventCustom* e) { onRankLeftTimeHandler(e); });
    listenToCustomEvent(UserEvent::RANK_MY_ORDER, [this](pf::EventCustom* e) { onRefreshMyOrderHandler(e); });
    scheduleUpdate();
    return true;
}

void RankingPanel::initEmitter()
{
    m_starEmitter =
        SparkleStar::makeTwinkle({9, "Images/ui/rank/star2.png", 6.0f, 0.0f, 360.0f, 0.0f, 640.0f, 40.0f, 0.5f});
    if (m_starEmitter == nullptr)
        return;
    // The extra reference keeps m_starEmitter valid until the destructor, even if the node leaves
    // the tree earlier.
    m_starEmitter->retain();
    m_starEmitter->setPosition(960.0f, 288.0f);
    addChild(m_starEmitter);
}

// Shows an animated skeleton for the low categories and a still image for the higher ones. When
// the skeleton cannot be made, no still takes its place and m_portrait stays null.
void RankingPanel::initPortrait()
{
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    // A saved category below 1 shows the first one.
    const int category = std::max(1, wolf ? data->getWolfCategory() : data->getRabbitCategory());
    struct Place
    {
        float x;
        float y;
        float scale;
    };
    // Indexed by category - 1, so kSkeletonCategories must not grow beyond the three entries here
    // without new rows. Wolf category 2, for example, takes the entry at 992, 115.2.
    static const Place kWolf[3] = {{960.0f, 115.2f, 0.35f}, {992.0f, 115.2f, 0.35f}, {960.0f, 72.0f, 0.25f}};
    static const Place kRabbit[3] = {{928.0f, 216.0f, 0.3f}, {960.0f, 115.2f, 0.3f}, {960.0f, 72.0f, 0.3f}};
    if (category <= PortraitSkeleton::kSkeletonCategories) {
        const Place& place = (wolf ? kWolf : kRabbit)[category - 1];
        if (pf::SkeletonNode* portrait = PortraitSkeleton::create(wolf, category, place.scale)) {
            portrait->setPosition(place.x, place.y);
            addChild(portrait);
            m_portrait = portrait;
        }
        return;
    }
    if (pf::Sprite* still = pf::Sprite::create(PortraitSkeleton::previewImage(wolf, category))) {
        still->setPosition(960.0f, 288.0f);
        addChild(still);
        m_portrait = still;
    }
}

// Credits the coins at once; the animation only shows them. With no coins the delay stays as it
// was, so the board drops in without waiting for a reward.
void RankingPanel::grantEndlessReward(float& delay)
{
    GlobalData* data = GlobalData::getInstance();
    const int distance = static_cast<int>(static_cast<unsigned>(GlobalData::getLastDistanceScore()) & kDistanceBits);
    const int coins = endlessCoins(distance, data->getWolfPlayer(), data->getCoinFactor());
    if (coins <= 0)
        return;
    // Matches the animation below: the reward is hidden at 0.3 + 0.25 + 1.2 = 1.75 s, and
    // initWithArgs starts the board at 0.3 + 1.5 = 1.8 s.
    delay = 1.5f;
    PropItemWrapper* reward = PropItemWrapper::create();
    reward->setArgs("Images/specie.png", coins, "+%d");
    reward->setPosition(1480.0f, 360.0f);
    reward->setScale(1.5f);
    addChild(reward, 0);
    m_rewardNode = reward;
    reward->runAction(pf::Sequence::create(
        pf::Delay::create(0.3f), pf::EaseBackOut::create(pf::MoveTo::create(0.4f, pf::Vec2(358.4f, 360.0f)))));
    // Runs beside the slide above. The sound falls at 0.55 s, while the reward is still moving
    // until 0.7 s.
    reward->runAction(pf::Sequence::create(pf::Delay::create(0.55f), pf::Call::create([this] { doAction1(); }),
                                           pf::Delay::create(1.2f), pf::Call::create([this] { doAction2(); })));
    data->incrNumOfCoins(coins);
}

// Grants up to two daily rewards, then shows one row for each item granted. delay grows with the
// number of rows, so that the board comes in only after the rows are hidden.
void RankingPanel::grantVersusRewards(float& delay)
{
    GlobalData* data = GlobalData::getInstance();
    struct Row
    {
        const char* icon;
        const char* format;
        int amount;
        bool energy;
    };
    std::vector<Row> rows;
    // A stored count of 4 passes (4 + 1 > 4) and 3 does not. The reward counter must still be 0
    // and is raised first, so the next versus run finds it taken and grants nothing again until
    // the counter is back at 0.
    if (data->getTodayVersusTimes() + 1 > 4 && data->getTodayVersusTimesReward() == 0) {
        data->incrTodayVersusTimesReward(1);
        data->incrNumOfCoins(288);
        const bool wolf = data->getWolfPlayer();
        data->setPhysicalPower(wolf ? data->getWolfCategory() : data->getRabbitCategory(), wolf, 1000);
        rows.push_back({"Images/ui/imgPower.png", "%d%%", 100, true});
        rows.push_back({"Images/specie.png", "+%d", 288, false});
    }
    // The same scheme for kills: a stored count of 30 passes and 29 does not.
    if (data->getTodayVersusKills() + 1 > 30 && data->getTodayVersusKillsReward() == 0) {
        data->incrTodayVersusKillsReward(1);
        data->incrNumOfRevives(1);
        rows.push_back({"Images/elixir.png", "+%d", 1, false});
    }
    if (rows.empty())
        return;
    delay = 0.3f;
    const int n = static_cast<int>(rows.size());
    pf::Sprite* holder = pf::Sprite::create();
    holder->setName("rewards");
    addChild(holder);
    m_rewardNode = holder;
    // Centres the rows on y = 360 with 140 between them: one row lies at 360, two at 430 and 290.
    float y = (720.0f + static_cast<float>(n - 1) * 140.0f) / 2.0f;
    for (int i = 0; i < n; ++i, y -= 140.0f) {
        PropItemWrapper* row = PropItemWrapper::create();
        row->setName("row" + std::to_string(i));
        row->setArgs(rows[static_cast<size_t>(i)].icon, rows[static_cast<size_t>(i)].amount,
                     rows[static_cast<size_t>(i)].format);
        if (rows[static_cast<size_t>(i)].energy) {
            if (pf::Node* icon = row->getIcon())
                icon->setScale(0.75f);
            if (pf::Node* label = row->getLabel())
                label->setPositionX(60.0f);
        }
        row->setPosition(1480.0f, y);
        row->setScale(1.5f);
        holder->addChild(row, 0);
        // Each row starts one second after the one before, the first at 0.3 + 0.3 = 0.6 s. Odd
        // rows stop 100 further left, which staggers them.
        row->runAction(pf::Sequence::create(
            pf::Delay::create(0.3f + delay),
            pf::EaseBackOut::create(pf::MoveTo::create(0.4f, pf::Vec2(358.4f - static_cast<float>(i % 2) * 100.0f, y)))));
        row->runAction(pf::Sequence::create(pf::Delay::create(0.3f + delay + 0.25f),
                                            pf::Call::create([this] { doAction1(); })));
        delay += 1.0f;
    }
    // With three rows delay runs from 0.3 to 3.3 and ends at 4.5: the holder hides all rows
    // together then, and the board starts at 4.8 s.
    delay += 1.2f;
    holder->runAction(pf::Sequence::create(pf::Delay::create(delay), pf::Call::create([this] { doAction2(); })));
}

// Call it once per panel. A second call would add another replay button and, for argument 1,
// credit the coins again. The reward step must come before the board's move, because it sets the
// delay that move waits for.
void RankingPanel::initWithArgs(int argument)
{
    m_nArgument = argument;
    m_bReloadAtZero = argument > 0;
    float delay = 0.0f;
    if (argument == 1)
        grantEndlessReward(delay);
    else if (argument == 2)
        grantVersusRewards(delay);
    if (argument > 0) {
        m_replayBtn = pf::Button::create("Images/ui/btnReplay.png");
        m_replayBtn->setName("replay");
        m_replayBtn->setScale(0.8f);
        m_replayBtn->setZoomScale(-0.15f);
        m_replayBtn->setPosition(GlobalData::sScreenWidth - 64.0f, GlobalData::sScreenHeight - 64.0f);
        m_replayBtn->addClickEventListener([this](pf::Ref* sender) { onClickRestartBtnCallback(sender); });
        addChild(m_replayBtn);
    }
    // The resting place is read before the board is lifted out of sight, as the move below needs
    // it as its target.
    const pf::Vec2 place = m_board->getPosition();
    m_board->setPositionY(1.5f * GlobalData::sScreenWidth);
    m_board->runAction(pf::Sequence::create(pf::Delay::create((argument > 0 ? 0.3f : 1.0f) + delay),
                                            pf::EaseBounceOut::create(pf::MoveTo::create(0.8f, place))));
    // Posts the first own-order request; the null event keeps the prompt away.
    onRankIdChangeHandler(nullptr);
}

// Asks the server for the player's own place; the answer comes back as an event to
// onGetMyOrderHandler. The event is null when the panel itself asks, and set when the list has met
// a new period, in which case the player is told by a prompt.
void RankingPanel::onRankIdChangeHandler(pf::EventCustom* event)
{
    const bool battle = isBattle();
    NetMsgBase* msg = NetMsgBase::create(battle ? "/api/showmybattlerank" : "/api/showmydisrank",
                                         battle ? UserEvent::QUERY_MYVERSUS_ORDER : UserEvent::QUERY_MYDIST_ORDER, 5);
    msg->addProp("animalType", GlobalData::getInstance()->getWolfPlayer() ? 2 : 1);
    NetService::getInstance()->postMsg(msg);
    if (event != nullptr)
        promptText("lblText018", 255, 255, 0, 32.0f);
}

// Clears whatever earlier replies or the countdown have put beside the two captions. It also
// leaves both number labels visible, so callers must hide the ones they don't want afterwards.
void RankingPanel::removeOrderMarks()
{
    removeNode(m_titleBadge);
    removeNode(m_medal);
    removeNode(m_unrankedMark);
    removeNode(m_scoreWaitMark);
    removeNode(m_orderWaitMark);
    removeNode(m_scoreCountdown);
    removeNode(m_orderCountdown);
    showWaitPrompt(false);
}

// The medal takes the spot of the order label, which is hidden for places 1 to 3. removeOrderMarks
// must have run before, or the former medal would stay on screen with nothing pointing at it.
void RankingPanel::addMedal()
{
    if (m_nMyOrder > 3)
        return;
    m_medal = addSprite(this, medalImage(m_nMyOrder), kOrderPos, pf::Vec2(0.0f, 0.5f));
}

void RankingPanel::onGetMyOrderHandler(pf::EventCustom* event)
{
    auto* reply = dynamic_cast<ParamEvent*>(event);
    handleMyOrder(reply != nullptr ? static_cast<const pf::Json*>(reply->getParam2()) : nullptr);
}

// Takes the own place from the reply and then starts the list in every case. After a null root,
// missing data or a nonzero rt, the defaults set below stay, no medal is added and the list is
// asked from place 1.
void RankingPanel::handleMyOrder(const pf::Json* root)
{
    removeOrderMarks();
    const pf::Json* data = root != nullptr ? root->getItem("data") : nullptr;
    const int rt = root != nullptr ? root->getInt("rt", 0) : 0;
    m_nMyScore = 100;
    m_nMyOrder = 1;
    if (data != nullptr && rt == 0) {
        // Must be set before the list is asked below: the list compares its pages with this period
        // and takes a difference as a change.
        s_nLastRankId = data->getInt("rankId", 0);
        const bool battle = isBattle();
        int rank = data->getInt("rank", kUnranked);
        // A place outside the ranking counts as no place.
        if (rank < 1 || rank > kUnranked)
            rank = kUnranked;
        if (!battle) {
            m_nMyScore = data->getInt("distance", 0);
            // In the distance ranking a player without a place counts as 1, so only the battle
            // ranking can reach the unranked mark below.
            m_nMyOrder = rank == kUnranked ? 1 : rank;
            m_scoreLabel->setVisible(true);
        } else {
            RecordItem& own = VersusData::getInstance()->getPlayerRecord();
            own.title = data->getInt("title", 0);
            own.kills = data->getInt("killed", 0);
            m_nMyOrder = rank;
            m_nMyScore = own.kills;
            m_scoreLabel->setVisible(false);
        }
        if (m_nMyOrder > kUnranked - 1) {
            if (m_unrankedMark == nullptr)
                m_unrankedMark = addSprite(this, "Images/ui/textWaitRank.png", kOrderPos, pf::Vec2(0.0f, 0.5f));
            m_orderLabel->setVisible(false);
        } else {
            // For places 1 to 3 the medal shows the place instead of the number.
            m_orderLabel->setVisible(m_nMyOrder > 3);
        }
        if (!battle)
            m_scoreLabel->setString(std::to_string(m_nMyScore));
        m_orderLabel->setString(std::to_string(m_nMyOrder));
        const int title = VersusData::getInstance()->getPlayerRecord().title;
        if (battle && title > 0) {
            // A title the art does not know shows no badge.
            m_titleBadge = addSprite(this, ("Images/ui/honour/" + std::to_string(title) + ".png").c_str(), kScorePos,
                                     pf::Vec2(0.0f, 0.5f));
        }
        addMedal();
    }
    // Begins two places above the player, so place 57 asks for 55 to 64. Places 1 to 3 and an
    // unranked player start at 1.
    const int start = m_nMyOrder <= kUnranked - 1 ? std::max(1, m_nMyOrder - 2) : 1;
    m_list->resetList();
    m_list->requestRange(start, 10);
}

void RankingPanel::onRefreshMyOrderHandler(pf::EventCustom*)
{
    removeOrderMarks();
    m_scoreLabel->setVisible(true);
    m_scoreLabel->setString(std::to_string(m_nMyScore));
    if (m_nMyOrder <= kUnranked - 1)
        m_orderLabel->setVisible(m_nMyOrder > 3);
    m_orderLabel->setString(std::to_string(m_nMyOrder));
    addMedal();
}

// Starts the countdown from the seconds sent by the list. The pointer is good only during the
// dispatch, so the value is copied. Without a reload to wait for, the time is noted but nothing is
// drawn.
void RankingPanel::onRankLeftTimeHandler(pf::EventCustom* event)
{
    const auto* seconds = event != nullptr ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (seconds == nullptr)
        return;
    // The extra second puts the reload after the announced moment: 10 seconds left means 11 until
    // zero.
    m_fCountdown = static_cast<float>(*seconds) + 1.0f;
    if (!m_bReloadAtZero)
        return;
    removeNode(m_scoreWaitMark);
    removeNode(m_orderWaitMark);
    removeNode(m_scoreCountdown);
    removeNode(m_orderCountdown);
    const std::string text = std::to_string(*seconds);
    // The slots are the addresses of the two members, so one loop fills both. The number is
    // anchored at its right end, 42 from the caption's value position, and the waiting text begins
    // at 48: the gap stays 6 however many digits there are.
    for (auto* slot : {&m_scoreCountdown, &m_orderCountdown}) {
        *slot = pf::BitmapLabel::create(text, "fonts/Number.fnt", 0.0f, pf::TextHAlignment::RIGHT);
        (*slot)->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
        (*slot)->setPosition((slot == &m_scoreCountdown ? kScorePos : kOrderPos) + pf::Vec2(42.0f, 0.0f));
        addChild(*slot);
    }
    m_scoreWaitMark = addSprite(this, "Images/ui/textWaiting.png", kScorePos + pf::Vec2(48.0f, 0.0f), pf::Vec2(0.0f, 0.5f));
    m_orderWaitMark = addSprite(this, "Images/ui/textWaiting.png", kOrderPos + pf::Vec2(48.0f, 0.0f), pf::Vec2(0.0f, 0.5f));
    showWaitPrompt(true);
}

// Switches between the waiting display and the ordinary one, which share the same spots. Turning
// it on leaves the waiting marks and countdowns alone, as its caller has just made them.
void RankingPanel::showWaitPrompt(bool waiting)
{
    m_scoreLabel->setVisible(!waiting);
    m_orderLabel->setVisible(!waiting);
    if (waiting) {
        removeNode(m_unrankedMark);
        removeNode(m_medal);
        removeNode(m_titleBadge);
    } else {
        removeNode(m_scoreWaitMark);
        removeNode(m_orderWaitMark);
        removeNode(m_scoreCountdown);
        removeNode(m_orderCountdown);
    }
}

void RankingPanel::update(float dt)
{
    // Tested before dt is taken off, so it is true only in the frame that reaches or passes zero,
    // even a long one: 0.5 left with a dt of 2 counts. The start value of -1 never does.
    const bool crossing = m_fCountdown > 0.0f && m_fCountdown <= dt;
    m_fCountdown -= dt;
    const int s = static_cast<int>(m_fCountdown);
    // The labels are written only when the whole second changes. The number is rounded up: 4.3
    // seconds left shows 5.
    if (m_fCountdown >= 0.0f && s >= 0 && s != m_nShownSeconds) {
        m_nShownSeconds = s;
        const std::string text = std::to_string(s + 1);
        if (m_scoreCountdown != nullptr)
            m_scoreCountdown->setString(text);
        if (m_orderCountdown != nullptr)
            m_orderCountdown->setString(text);
    }
    if (crossing && m_bReloadAtZero) {
        // Cleared before the request, so a new time left in the following replies draws no second
        // countdown and leads to no second reload.
        m_bReloadAtZero = false;
        onRankIdChangeHandler(nullptr);
    }
    // The list's fallback timer advances only through this call.
    m_list->refresh(dt);
}

// Only one prompt exists at a time: the former one is removed first. The new one rises from y =
// 324 to 534 in 0.35 s, stays for 2 s and then removes itself.
void RankingPanel::promptText(const char* key, uint8_t r, uint8_t g, uint8_t b, float size)
{
    doActionRemovePrompt();
    m_promptLabel = pf::SystemLabel::create(TextConfig::getText(key, ""), "", size);
    m_promptLabel->setPosition(640.0f, 324.0f);
    m_promptLabel->setTextColor(pf::Color4B(r, g, b, 255));
    addChild(m_promptLabel, 100);
    m_promptLabel->runAction(pf::Sequence::create(pf::EaseSineOut::create(pf::MoveBy::create(0.35f, pf::Vec2(0.0f, 210.0f))),
                                                  pf::Delay::create(2.0f),
                                                  pf::Call::create([this] { doActionRemovePrompt(); })));
}

void RankingPanel::doActionRemovePrompt()
{
    if (m_promptLabel == nullptr)
        return;
    pf::SystemLabel* label = m_promptLabel;
    // Runs from the label's own action sequence as well as from promptText. The member is cleared
    // first, so from here on the panel no longer refers to a label that is going away.
    m_promptLabel = nullptr;
    label->stopAllActions();
    label->removeFromParentAndCleanup(true);
}

void RankingPanel::doAction1()
{
    playSoundEffect("Audio/jiangli.ogg", false);
}

// Called from an action running on this very node. It is hidden, not removed, so the node outlives
// the call and m_rewardNode stays valid.
void RankingPanel::doAction2()
{
    if (m_rewardNode != nullptr)
        m_rewardNode->setVisible(false);
}

void RankingPanel::doAction3()
{
    EnergyPrompt::remove(m_energyOverlay);
}

void RankingPanel::onClickHomeBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // Replaces the whole stack: the hero choice under a pushed ranking screen,
    // or a run under a pushed bonus run, goes too.
    ZorvaneGame::changeScene(SCENE_SELECT_ROLE);
}

void RankingPanel::onClickCloseBtnHandler(pf::Ref* sender)
{
    onClickHomeBtnHandler(sender);
}

void RankingPanel::onClickShopBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    BrakmoorShop::pushWithFade();
}

void RankingPanel::onClickRestartBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // Without enough energy the click only opens the energy prompt. With it, the game mode picks
    // the way back in, and a mode other than endless or versus starts nothing.
    if (!checkEnergyForNewGame()) {
        EnergyPrompt::show(this, 200, EnergyPrompt::energy(true, 192), m_energyOverlay);
        return;
    }
    GlobalData* data = GlobalData::getInstance();
    const int mode = data->getGameMode();
    if (mode == GlobalData::GAME_MODE_INFINITY) {
        ZorvaneGame::changeScene(data->getWolfPlayer() ? 6 : 5);
    } else if (mode == GlobalData::GAME_MODE_VERSUS) {
        sendWaitingPanel();
        ZorvaneGame::startVersusBattle();
    }
}
