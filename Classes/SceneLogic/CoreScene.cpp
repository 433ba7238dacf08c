/*
 * Holds and steps the world of one run: physics, backgrounds, hero, opposing runner, followers,
 * thrown items and effects. init has to come first, then setTerrain, then createRoles, because the
 * roles hang in the terrain's role layer. update moves everything by one frame, while custom
 * events ask for items, effects, followers, terrain NPCs, a revive or a coin bonus. A unit, item
 * or effect kept in a member or list carries one reference of the scene's own; it moves along
 * between the follower lists and is released once the scene drops the object.
 */
#include "SceneLogic/CoreScene.h"

#include "UserEvent.h"
#include "SceneLogic/BgdLayerBase.h"
#include "SceneLogic/NearBgd.h"
#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/SceneAI.h"
#include "SceneLogic/SceneObjectBase.h"
#include "SceneLogic/TerrainBase.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataCategory.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "hud/MainPanel.h"
#include "objects/CoinEffect.h"
#include "objects/EffectItem.h"
#include "objects/SceneEffect.h"
#include "objects/ShieldMissile.h"
#include "platform/Engine.h"
#include "platform/EventCustom.h"
#include "platform/EventDispatcher.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"
#include "units/RabbitEpigone.h"
#include "units/RabbitPlayer.h"
#include "units/RabbitRole.h"
#include "units/WolfPlayer.h"
#include "units/WolfRival.h"
#include "units/WolfRole.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace {

// ChaseRule.cpp tests 515, 517, 1108 and 291 as bare numbers, so a change of these ids has to be
// made there too.
constexpr int kBuffGiant = 305;
constexpr int kBuffThrow = 515;
constexpr int kBuffBitten = 517;
constexpr int kBuffFell = 1108;
constexpr int kBuffDead = 291;
constexpr int kKnifeSkill = 11;

// Gives null for a null event as well as for one that is not a ParamEvent, so the handlers need a
// single check for both.
ParamEvent* asParamEvent(pf::EventCustom* event)
{
    return dynamic_cast<ParamEvent*>(event);
}

// The data pointer is only passed on, and callers hand in locals, so a listener has to read the
// value while the event is being sent.
void dispatch(const std::string& name, void* data = nullptr)
{
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
}

bool downOrDead(const UnitBase* unit)
{
    return unit->hasBuff(kBuffBitten) || unit->hasBuff(kBuffFell) || unit->hasBuff(kBuffDead);
}

} // namespace

// Gives back the references taken in addRole, makeFollowers, setTerrain and the item and effect
// lists. The order matters: units, items and terrain go before the physics scene, since their
// bodies live in its world.
CoreScene::~CoreScene()
{
    for (RabbitEpigone* follower : m_followerPool)
        follower->release();
    m_followerPool.clear();
    for (RabbitEpigone* follower : m_activeFollowers)
        follower->release();
    m_activeFollowers.clear();
    for (EffectBase* item : m_thrownItems)
        item->release();
    m_thrownItems.clear();
    for (SceneEffectBase* effect : m_sceneEffects)
        effect->release();
    m_sceneEffects.clear();
    if (m_player != nullptr)
        m_player->release();
    if (m_enemy != nullptr)
        m_enemy->release();
    m_player = nullptr;
    m_enemy = nullptr;
    if (GlobalData::spPlayer != nullptr) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    // Cleared only while the panel still points at this scene's layer; a scene made active since
    // then keeps its own.
    if (MainPanel::getEffectLayer() == m_effectLayer)
        MainPanel::setEffectLayer(nullptr);
    if (m_terrain != nullptr)
        m_terrain->release();
    removeAllChildrenWithCleanup(true);
    // Last: every body's owner has let go of the world.
    delete m_physics;
}

bool CoreScene::init()
{
    if (!SpriteBase::init())
        return false;
    setTag(kSceneTag);
    m_physics = new PhysicsScene();

    // The holder stays a child for good and only its picture is swapped, so a new sky keeps its
    // place among the siblings.
    m_skyHolder = pf::Sprite::create();
    addChild(m_skyHolder);
    putSky();
    const bool gobi = GlobalData::sbGobi;
    BgdLayerBase* far = BgdLayerBase::create(gobi ? "cityBgd.png" : "mountainBgd.png", 0.1f,
                                             gobi ? pf::Size(1280.0f, 522.0f) : pf::Size(1280.0f, 600.0f));
    if (far != nullptr) {
        addChild(far);
        m_farLayers.push_back(far);
    }
    m_nearBgd = NearBgd::create();
    if (m_nearBgd != nullptr)
        addChild(m_nearBgd);
    m_effectLayer = pf::Sprite::create();
    addChild(m_effectLayer);

    listenToCustomEvent(UserEvent::USE_SKILL, [this](pf::EventCustom* e) { onUseSkillHandler(e); });
    listenToCustomEvent(UserEvent::COLLECTABLEITEM_2_EFFECT,
                        [this](pf::EventCustom* e) { onCollectableItem2EffectHandler(e); });
    listenToCustomEvent(UserEvent::RIVAL_SHIELD_MISSILE, [this](pf::EventCustom* e) { onShieldMissileHandler(e); });
    listenToCustomEvent(UserEvent::ADD_SCENE_EFFECT, [this](pf::EventCustom* e) { onAddSceneEffect(e); });
    listenToCustomEvent(UserEvent::ADD_COIN_EFFECT, [this](pf::EventCustom* e) { onAddCoinEffect(e); });
    listenToCustomEvent(UserEvent::REVIVE, [this](pf::EventCustom* e) { onReviveHandler(e); });
    listenToCustomEvent(UserEvent::RENEW_ENEMY, [this](pf::EventCustom* e) { onRenewEnemyHandler(e); });
    listenToCustomEvent(UserEvent::ENEMY_SHOOT_BOMB, [this](pf::EventCustom* e) { onEnemyShootBombHandler(e); });
    listenToCustomEvent(UserEvent::NPC_SHIT, [this](pf::EventCustom* e) { onCrowShitHandler(e); });
    listenToCustomEvent(UserEvent::RIVAL_SKILL, [this](pf::EventCustom* e) { onRivalUseSkillHandler(e); });
    listenToCustomEvent(UserEvent::CREATE_EPIGONE, [this](pf::EventCustom* e) { onCreateEpigoneHandler(e); });
    listenToCustomEvent(UserEvent::CHANGE_SCENE_BGD, [this](pf::EventCustom* e) { onChangeSceneBgdHandler(e); });
    listenToCustomEvent(UserEvent::REWARD_COINS, [this](pf::EventCustom* e) { onRewardCoinsHandler(e); });

    // Coins already held when the scene starts become the baseline, so onRewardCoinsHandler pays
    // no bonus on them.
    m_nLastTempCoins = GlobalData::getInstance()->getTempCoins();
    return true;
}

// The old picture goes first, so the holder stays empty when the new one cannot be made. Anchor
// (0, 1) at the screen height pins the picture's top left corner to that of the screen.
void CoreScene::putSky()
{
    m_skyHolder->removeAllChildrenWithCleanup(true);
    pf::Sprite* sky = pf::Sprite::create(GlobalData::sbGobi ? "heavenBgd3.jpg" : "heavenBgd1.jpg");
    if (sky == nullptr)
        return;
    sky->setAnchorPoint(pf::Vec2(0.0f, 1.0f));
    sky->setPosition(0.0f, GlobalData::sScreenHeight);
    m_skyHolder->addChild(sky);
}

// Reads GlobalData::sbGobi, which has to hold the new setting before CHANGE_SCENE_BGD is sent.
void CoreScene::onChangeScene()
{
    putSky();
    const bool gobi = GlobalData::sbGobi;
    for (BgdLayerBase* far : m_farLayers)
        far->changeScene(gobi ? "cityBgd.png" : "mountainBgd.png",
                         gobi ? pf::Size(1280.0f, 522.0f) : pf::Size(1280.0f, 600.0f));
    if (m_nearBgd != nullptr)
        m_nearBgd->onChangeScene();
}

// Needs init to have run, as the terrain's bodies are made in this scene's world. A null terrain
// is ignored, and the handlers that need one then do nothing.
void CoreScene::setTerrain(TerrainBase* terrain)
{
    if (terrain == nullptr)
        return;
    m_terrain = terrain;
    m_terrain->retain();
    m_terrain->initPhysicsBody(getWorld());
    addChild(m_terrain, kTerrainZOrder);
}

b2World* CoreScene::getWorld() const
{
    return m_physics != nullptr ? m_physics->getWorld() : nullptr;
}

// Takes the reference that the destructor releases. Without a terrain the unit still gets its body
// and that reference but no parent, so it would not be in the node tree.
void CoreScene::addRole(UnitBase* unit, float x, float y, bool place)
{
    unit->initPhysicsBody(getWorld());
    if (place)
        unit->locateTo(x, y);
    unit->retain();
    if (m_terrain != nullptr)
        m_terrain->getRoleLayer()->addChild(unit, kRoleZOrder);
}

// Makes the followers and their bodies up front, so that one joining the run later needs no new
// body. They wait disabled and without a parent until onCreateEpigoneHandler takes them; one that
// cannot be made just leaves the pool smaller.
void CoreScene::makeFollowers()
{
    for (int i = 0; i < kFollowerPoolSize; ++i) {
        RabbitEpigone* follower = RabbitEpigone::create();
        if (follower == nullptr)
            continue;
        follower->initPhysicsBody(getWorld());
        follower->retain();
        follower->setEnable(false);
        m_followerPool.push_back(follower);
    }
}

// Does nothing once there is a hero, so a repeated call cannot add a second set of roles.
// Followers are made on the rabbit side only, which leaves the pool empty on the wolf side.
void CoreScene::createRoles(bool rabbitSide)
{
    if (m_player != nullptr)
        return;
    m_bRabbitSide = rabbitSide;
    const float y = GlobalData::sRespawnY;
    if (rabbitSide) {
        m_player = RabbitPlayer::create();
        if (m_player != nullptr)
            addRole(m_player, GlobalData::sKeyPos1, y, true);
        m_enemy = WolfRole::create();
        if (m_enemy != nullptr)
            addRole(m_enemy, GlobalData::sKeyPos2, y, true);
        makeFollowers();
        return;
    }
    m_player = WolfPlayer::create();
    if (m_player != nullptr)
        addRole(m_player, GlobalData::sKeyPos8, y, true);
    m_enemy = RabbitRole::create();
    if (m_enemy == nullptr)
        return;
    GlobalData* data = GlobalData::getInstance();
    // In the first stage the rabbit is not put at sKeyPos7; reborn brings it into the run instead.
    // A mode up to GAME_MODE_STAGE with level 1 counts, level 2 does not.
    const bool firstStage = data->getGameMode() <= GlobalData::GAME_MODE_STAGE && data->getStageLevel() <= 1;
    addRole(m_enemy, GlobalData::sKeyPos7, y, !firstStage);
    if (firstStage)
        m_enemy->reborn();
}

float CoreScene::getPlayerPosX() const
{
    return m_player != nullptr ? m_player->getPositionX() : 0.0f;
}

// A missing hero counts as dead.
bool CoreScene::isPlayerDead() const
{
    return m_player == nullptr || m_player->isDead();
}

// Starts from the hero and moves to any living follower at or left of the best so far, so a tie
// goes to the follower. With the hero at 500 and followers at 420 and 610 the one at 420 is
// returned. On the wolf side there are no followers and the result is the hero itself.
UnitBase* CoreScene::getLeftMostRabbit() const
{
    UnitBase* best = m_player;
    float least = getPlayerPosX();
    for (RabbitEpigone* follower : m_activeFollowers) {
        if (follower->isAlive() && follower->getPositionX() <= least) {
            best = follower;
            least = follower->getPositionX();
        }
    }
    return best;
}

void CoreScene::onActiveScene()
{
    MainPanel::setEffectLayer(m_effectLayer);
}

// The physics step comes before terrain and units, so these work with this frame's contacts.
// Followers are then returned to the pool, items and effects advanced, HUD bits set and objects
// matched to their bodies. A dt of 0, as used after a revive, refreshes all of it without time
// passing.
void CoreScene::update(float dt)
{
    for (BgdLayerBase* far : m_farLayers)
        far->update(dt);
    if (m_nearBgd != nullptr)
        m_nearBgd->update(dt);
    m_physics->advance(dt);
    if (m_terrain != nullptr)
        m_terrain->update(dt);
    if (m_player != nullptr)
        m_player->update(dt);
    if (m_enemy != nullptr)
        m_enemy->update(dt);
    // A copy is walked because a follower's update may change the active list. The pointers stay
    // valid if followers go back to the pool meanwhile, since the pool keeps the reference.
    const std::vector<RabbitEpigone*> followers = m_activeFollowers;
    for (RabbitEpigone* follower : followers)
        follower->update(dt);
    // Walks backwards so that erasing an entry does not skip the next one.
    for (size_t i = m_activeFollowers.size(); i-- > 0;) {
        RabbitEpigone* follower = m_activeFollowers[i];
        if (!follower->isIdle())
            continue;
        m_followerPool.push_back(follower);
        m_activeFollowers.erase(m_activeFollowers.begin() + static_cast<long>(i));
        // No cleanup, because the follower will be used again; its reference now belongs to the
        // pool.
        follower->removeFromParentAndCleanup(false);
    }
    updateSkills(dt);

    MainPanel* hud = MainPanel::getInstance();
    if (m_enemy != nullptr && hud != nullptr) {
        // Position on screen: world x less the distance scrolled so far.
        const float e = m_enemy->getPositionX() - GlobalData::getInstance()->getDistance();
        const float width = GlobalData::sScreenWidth;
        // The 10 unit gaps between clearing and setting keep the bit from flickering at the edges.
        // With a width of 1280, an enemy at 1345 keeps whatever bit it had; at 1351 it is cleared
        // and at 1339 set.
        if (e < -90.0f || e > width + 70.0f)
            hud->clearUseItemBits(MainPanel::USE_ITEM_BIT_ENEMY_ON_SCREEN);
        else if (e > -80.0f && e < width + 60.0f)
            hud->setUseItemBits(MainPanel::USE_ITEM_BIT_ENEMY_ON_SCREEN);
        if (downOrDead(m_enemy))
            hud->clearUseItemBits(MainPanel::USE_ITEM_BIT_ENEMY_ALIVE);
        else
            hud->setUseItemBits(MainPanel::USE_ITEM_BIT_ENEMY_ALIVE);
    }
    if (m_player != nullptr && hud != nullptr) {
        if (downOrDead(m_player))
            hud->clearUseItemBits(MainPanel::USE_ITEM_BIT_PLAYER_ALIVE);
        else
            hud->setUseItemBits(MainPanel::USE_ITEM_BIT_PLAYER_ALIVE);
    }

    // Comes last, so the HUD bits above were worked out before this sync. Static bodies do not
    // move and are skipped, as are bodies that belong to no scene object.
    for (b2Body* body = getWorld()->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody)
            continue;
        if (SceneObjectBase* object = SceneObjectBase::fromBody(body))
            object->synchPos(body);
    }
}

// ---- Thrown items and effects ----------------------------------------------

void CoreScene::addThrownItem(EffectBase* item)
{
    // This reference keeps the item alive for the list; updateSkills, clearSkills or the
    // destructor gives it back.
    item->retain();
    m_thrownItems.push_back(item);
    if (m_terrain != nullptr)
        m_terrain->getRoleLayer()->addChild(item, kEffectZOrder);
}

// Compares addresses and never reads through the pointer, so it can be asked about an item that
// may already be gone.
bool CoreScene::isListedItem(const void* item) const
{
    return std::find(m_thrownItems.begin(), m_thrownItems.end(), item) != m_thrownItems.end();
}

// Both loops run backwards, so an entry appended by a callback waits for the next frame. An item
// stays while its advance returns true, an effect while its state is 0 or more.
void CoreScene::updateSkills(float dt)
{
    for (size_t i = m_thrownItems.size(); i-- > 0;) {
        // advance may have shortened the list, for instance through clearSkills, so the index is
        // checked again on each turn.
        if (i >= m_thrownItems.size())
            continue;
        EffectBase* item = m_thrownItems[i];
        if (item->advance(m_enemy, dt))
            continue;
        // Found again by pointer, as the list may have changed during advance and the index may no
        // longer fit.
        m_thrownItems.erase(std::find(m_thrownItems.begin(), m_thrownItems.end(), item));
        item->removeFromParentAndCleanup(true);
        item->release();
    }
    for (size_t i = m_sceneEffects.size(); i-- > 0;) {
        if (i >= m_sceneEffects.size())
            continue;
        SceneEffectBase* effect = m_sceneEffects[i];
        effect->update(dt);
        if (effect->getState() >= 0)
            continue;
        m_sceneEffects.erase(std::find(m_sceneEffects.begin(), m_sceneEffects.end(), effect));
        effect->removeFromParentAndCleanup(true);
        effect->release();
    }
}

// The lists are emptied before any node is removed, so code that runs during the removal finds
// nothing listed and cannot reach an item about to be released. The copies still hold the
// references, which are given up one by one.
void CoreScene::clearSkills()
{
    const std::vector<EffectBase*> items = m_thrownItems;
    const std::vector<SceneEffectBase*> effects = m_sceneEffects;
    m_thrownItems.clear();
    m_sceneEffects.clear();
    for (EffectBase* item : items) {
        item->removeFromParentAndCleanup(true);
        item->release();
    }
    for (SceneEffectBase* effect : effects) {
        effect->removeFromParentAndCleanup(true);
        effect->release();
    }
}

// Decides whether a skill may be used, and when. Kinds 10 and 12 act at once on the hero; the
// others need the enemy on the side the hero throws to: behind a rabbit hero, ahead of a wolf
// hero. A refused use costs nothing, since the stock is only lowered in delayCreateEffectItem.
void CoreScene::onUseSkillHandler(pf::EventCustom* event)
{
    // An event without data stands for the knife skill, 11. The kind is kept in a member because
    // the delayed call reads it later.
    m_nPendingSkill = event != nullptr && event->getUserData() != nullptr ? *static_cast<int*>(event->getUserData())
                                                                          : kKnifeSkill;
    if (m_player == nullptr || m_enemy == nullptr)
        return;
    const float e = m_enemy->getPositionX();
    const float right = GlobalData::getInstance()->getRightBorder() + 60.0f;
    const float x = m_player->getPositionX();
    const bool instant = m_nPendingSkill == 10 || m_nPendingSkill == 12;
    const bool ahead = m_enemy->isWolf() ? (e > -80.0f && x > e) : (e < right && x < e);
    if (!instant && !ahead)
        return;
    if (instant) {
        delayCreateEffectItem(0.0f);
        return;
    }
    // 515 also bars a bite in ChaseRule::rabbitSide, so the wolf cannot bite while this buff
    // holds.
    m_player->addBuffEx(kBuffThrow, 0.57f, 0, 0);
    m_enemy->onPlayerUseSkill(m_nPendingSkill);
    // The item appears part way through the 0.57 throw, slightly later on the rabbit side.
    const float delay = m_bRabbitSide ? 0.37f : 0.32f;
    scheduleOnce([this](float dt) { delayCreateEffectItem(dt); }, delay, "delayCreateEffectItem");
}

// Pays for the skill and then carries it out. An unknown kind leaves through the default case,
// before anything is paid or thrown.
void CoreScene::delayCreateEffectItem(float)
{
    GlobalData* data = GlobalData::getInstance();
    switch (m_nPendingSkill) {
    case 7: data->incrNumOfStones(-1); break;
    case 9: data->incrNumOfBananas(-1); break;
    case 10: data->incrNumOfCarrots(-1); break;
    case 11: data->incrNumOfLeaves(-1); break;
    case 12: data->incrNumOfMeats(-1); break;
    default: return;
    }
    useSkill(m_nPendingSkill);
    if (MainPanel* hud = MainPanel::getInstance())
        hud->setItemCoolDownTime(0.0f);
}

// Carries out a skill already paid for. Kinds 10 and 12 only put buff 305 on the hero for 5
// seconds; any other kind becomes a thrown item with a body of its own.
void CoreScene::useSkill(int skill)
{
    if (m_player == nullptr)
        return;
    if (skill == 10 || skill == 12) {
        m_player->addBuffEx(kBuffGiant, 5.0f, 0, 0);
        return;
    }
    playSoundEffect("Audio/useGoods.ogg", false);
    EffectItem* item = EffectItem::create(skill, false);
    if (item == nullptr)
        return;
    item->initPhysicsBody(getWorld());
    // A rabbit hero at (500, 200) throws from (500, 280), a wolf hero at the same spot from (540,
    // 350).
    const pf::Vec2 offset = m_bRabbitSide ? pf::Vec2(0.0f, 80.0f) : pf::Vec2(40.0f, 150.0f);
    item->locateTo(m_player->getPositionX() + offset.x, m_player->getPositionY() + offset.y);
    addThrownItem(item);
    if (auto* rival = dynamic_cast<WolfRival*>(m_enemy))
        rival->onPlayerThrowItem(item);
}

// Expects the position as first parameter and the item kind as second, and copies both out of the
// event. Unlike useSkill it takes nothing from the stock.
void CoreScene::onCollectableItem2EffectHandler(pf::EventCustom* event)
{
    ParamEvent* params = asParamEvent(event);
    if (params == nullptr || params->getUserData() == nullptr || params->getParam2() == nullptr)
        return;
    const pf::Vec2 at = *static_cast<pf::Vec2*>(params->getUserData());
    const int type = *static_cast<int*>(params->getParam2());
    EffectItem* item = EffectItem::create(type, true);
    if (item == nullptr)
        return;
    item->initPhysicsBody(getWorld());
    item->locateTo(at.x, at.y);
    addThrownItem(item);
    if (auto* rival = dynamic_cast<WolfRival*>(m_enemy))
        rival->onPlayerThrowItem(item);
}

// Here the target comes first and the position second. The missile takes its type from the target
// and joins the same list, so updateSkills advances and removes it like a thrown item.
void CoreScene::onShieldMissileHandler(pf::EventCustom* event)
{
    ParamEvent* params = asParamEvent(event);
    // Only an item this scene threw and still holds may be aimed at.
    if (params == nullptr || params->getParam2() == nullptr || !isListedItem(params->getUserData()))
        return;
    auto* target = static_cast<EffectBase*>(params->getUserData());
    const pf::Vec2 at = *static_cast<pf::Vec2*>(params->getParam2());
    ShieldMissile* missile = ShieldMissile::create(target->getType());
    if (missile == nullptr)
        return;
    missile->setTarget(target);
    missile->setPosition(at);
    addThrownItem(missile);
}

// Takes the image name first and the position second. The name is copied into a string, so the
// sender's buffer need not outlive the event. Without a terrain nothing is listed, as there is no
// role layer to hold the effect.
void CoreScene::onAddSceneEffect(pf::EventCustom* event)
{
    ParamEvent* params = asParamEvent(event);
    if (params == nullptr || params->getUserData() == nullptr || params->getParam2() == nullptr)
        return;
    const std::string image = static_cast<const char*>(params->getUserData());
    const pf::Vec2 at = *static_cast<pf::Vec2*>(params->getParam2());
    SceneEffect* effect = SceneEffect::create(image);
    if (effect == nullptr || m_terrain == nullptr)
        return;
    effect->setPosition(at);
    effect->retain();
    m_sceneEffects.push_back(effect);
    m_terrain->getRoleLayer()->addChild(effect, kEffectZOrder);
}

// Takes the number of coins first and the position second; onRewardCoinsHandler sends it this way.
// The effect shares m_sceneEffects with the image effects and ends by the same state rule.
void CoreScene::onAddCoinEffect(pf::EventCustom* event)
{
    ParamEvent* params = asParamEvent(event);
    if (params == nullptr || params->getUserData() == nullptr || params->getParam2() == nullptr)
        return;
    const int coins = *static_cast<int*>(params->getUserData());
    const pf::Vec2 at = *static_cast<pf::Vec2*>(params->getParam2());
    CoinEffect* effect = CoinEffect::create(coins);
    if (effect == nullptr || m_terrain == nullptr)
        return;
    effect->setPosition(at);
    effect->retain();
    m_sceneEffects.push_back(effect);
    m_terrain->getRoleLayer()->addChild(effect, -1);
}

// ---- Other world events ----------------------------------------------------

void CoreScene::onRenewEnemyHandler(pf::EventCustom*)
{
    if (m_enemy != nullptr)
        m_enemy->reborn();
}

void CoreScene::onEnemyShootBombHandler(pf::EventCustom*)
{
    if (m_enemy == nullptr || m_terrain == nullptr)
        return;
    // Starts 80 above the enemy, with fractions cut off: an enemy at (812.6, 140.0) gives (812,
    // 220).
    m_terrain->addNpc(22, static_cast<int>(m_enemy->getPositionX()), static_cast<int>(m_enemy->getPositionY() + 80.0f));
}

void CoreScene::onCrowShitHandler(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr || m_terrain == nullptr)
        return;
    const pf::Vec2 at = *static_cast<pf::Vec2*>(event->getUserData());
    m_terrain->addNpc(14, static_cast<int>(at.x), static_cast<int>(at.y));
}

// Takes the position first and the kind second. The hero is told before the NPC is added, and
// either step still happens when the other's object is missing.
void CoreScene::onRivalUseSkillHandler(pf::EventCustom* event)
{
    ParamEvent* params = asParamEvent(event);
    if (params == nullptr || params->getUserData() == nullptr || params->getParam2() == nullptr)
        return;
    const pf::Vec2 at = *static_cast<pf::Vec2*>(params->getUserData());
    const int kind = *static_cast<int*>(params->getParam2());
    if (m_player != nullptr)
        m_player->onRivalUseSkill(kind);
    if (m_terrain != nullptr)
        m_terrain->addNpc(kind, static_cast<int>(at.x), static_cast<int>(at.y));
}

// Takes the follower that has waited longest, since returned ones join at the back. A request is
// dropped when the pool is empty, so the number of active followers never exceeds the pool size.
void CoreScene::onCreateEpigoneHandler(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr || m_followerPool.empty() || m_terrain == nullptr)
        return;
    const pf::Vec2 at = *static_cast<pf::Vec2*>(event->getUserData());
    RabbitEpigone* follower = m_followerPool.front();
    m_activeFollowers.push_back(follower);
    m_followerPool.erase(m_followerPool.begin());
    follower->reborn();
    // Placed after reborn, so that the requested spot is the one that stands, 60 above the given
    // point.
    follower->locateTo(at.x, at.y + 60.0f);
    m_terrain->getRoleLayer()->addChild(follower, kFollowerZOrder);
}

// Returns every active follower to the pool without cleanup, ready for reuse. The active list is
// emptied first, and the references pass to the pool with the pointers.
void CoreScene::clearAllEpigones()
{
    const std::vector<RabbitEpigone*> followers = m_activeFollowers;
    m_activeFollowers.clear();
    for (RabbitEpigone* follower : followers) {
        follower->setIdle(true);
        follower->removeFromParentAndCleanup(false);
        m_followerPool.push_back(follower);
    }
}

void CoreScene::onChangeSceneBgdHandler(pf::EventCustom*)
{
    onChangeScene();
}

// ---- Revive and coin bonus -------------------------------------------------

void CoreScene::onReviveHandler(pf::EventCustom*)
{
    GlobalData::clearBackgroundMusicPauseBits(2);
    const float key = m_bRabbitSide ? GlobalData::sKeyPos1 : GlobalData::sKeyPos8;
    pf::Vec2 spot;
    if (!findSpawnDot(static_cast<int>(GlobalData::getDiedPosX() + key), spot, false, 8, 2, true)) {
        dispatch(UserEvent::RESTART_GAME);
        return;
    }
    GlobalData* data = GlobalData::getInstance();
    // Scrolls so that the spot lies at the hero's usual place on screen: a spot at 5340 with a key
    // of 300 gives a distance of 5040.
    data->setDistance(spot.x - key);
    clearSkills();
    clearAllEpigones();
    if (m_terrain != nullptr)
        m_terrain->reborn();
    if (m_player != nullptr)
        m_player->reborn();
    if (m_enemy != nullptr)
        m_enemy->reborn();
    // On the rabbit side the wolf is put back at its own key position, measured from the distance
    // just set. It takes only the x of the spot and drops in from the respawn height.
    if (m_bRabbitSide && m_enemy != nullptr) {
        pf::Vec2 enemySpot(0.0f, 0.0f);
        findSpawnDot(static_cast<int>(data->getDistance() + GlobalData::sKeyPos2), enemySpot, false, 8, 2, true);
        m_enemy->locateTo(enemySpot.x, GlobalData::sRespawnY);
    }
    // Brings positions and HUD bits up to date while the pause flags are still set, so the first
    // running frame starts from the new state.
    update(0.0f);
    int hide = 0;
    dispatch(UserEvent::SHOW_REVIVE, &hide);
    GlobalData::setPauseFlags(0);
    dispatch(UserEvent::RESUME_GAME);
}

void CoreScene::onRewardCoinsHandler(pf::EventCustom*)
{
    GlobalData* data = GlobalData::getInstance();
    const int t = data->getTempCoins();
    const int diff = t - m_nLastTempCoins;
    if (diff <= 0 || GlobalData::sbStageComplete)
        return;
    const bool wolf = data->getWolfPlayer();
    const int current = wolf ? data->getWolfCategory() : data->getRabbitCategory();
    int factor = 100;
    // A temporary category above the player's own sets the factor. If its entry is missing, the
    // factor stays at 100, which means no bonus.
    if (current < data->getTempCategory()) {
        LevelConfigDataCategory* category = LevelConfig::getInstance()->getCategory(data->getTempCategory(), wolf);
        if (category != nullptr)
            factor = category->basiccoin;
    } else {
        factor = data->getCoinFactor();
    }
    if (factor <= 100) {
        // The baseline moves on even without a bonus, so these coins are not rewarded later under
        // a higher factor.
        m_nLastTempCoins = t;
        return;
    }
    m_fBonusCoinAccum += static_cast<float>(diff) * static_cast<float>(factor - 100) * 0.01f;
    m_nLastTempCoins = t;
    int extra = static_cast<int>(m_fBonusCoinAccum - static_cast<float>(m_nBonusCoinsPaid));
    if (extra <= 0)
        return;
    m_nBonusCoinsPaid = static_cast<int>(m_fBonusCoinAccum);
    data->incrNumOfCoins(extra);
    // Moves the baseline past the bonus itself, so that it does not earn a bonus in turn.
    m_nLastTempCoins += extra;
    pf::Vec2 at = m_player != nullptr ? m_player->getPosition() : pf::Vec2();
    at.y += wolf ? 170.0f : 120.0f;
    // Points at two locals, which is enough because onAddCoinEffect copies both values during the
    // dispatch.
    ParamEvent event(UserEvent::ADD_COIN_EFFECT, &extra, &at);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}
