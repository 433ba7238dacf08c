// The world node of one run: owns the physics world, the sky and backgrounds,
// the terrain with its objects, the hero and the opposing unit, the pool of
// rabbit followers, thrown items and screen effects, and advances them once a
// frame in a fixed order. Answers the in-run events that create or remove those
// things, carries out the revive and pays the category's coin bonus. Made by
// InfinityScene::create or StageScene::create; the run layer calls createRoles
// and then update from its own frame. Game thread only.
#pragma once

#include "SpriteBase.h"

#include <vector>

class BgdLayerBase;
class EffectBase;
class NearBgd;
class PhysicsScene;
class PlayerBase;
class EnemyBase;
class RabbitEpigone;
class SceneEffectBase;
class TerrainBase;
class UnitBase;
class b2World;
namespace pf {
class EventCustom;
class Sprite;
}

class CoreScene : public SpriteBase
{
public:
    // The tag the rainbow layer looks the run's scene up by.
    static constexpr int kSceneTag = 305419896;
    static constexpr int kFollowerPoolSize = 3;
    static constexpr int kTerrainZOrder = 100;
    static constexpr int kRoleZOrder = 800;
    static constexpr int kFollowerZOrder = 700;
    static constexpr int kEffectZOrder = 880;

    bool init() override;
    // The world's order of one frame (see the source).
    void update(float dt) override;

    // Hero and opponent of the side (followers on the rabbit side); once.
    virtual void createRoles(bool rabbitSide);
    virtual void onUseSkillHandler(pf::EventCustom* event);
    virtual void onShieldMissileHandler(pf::EventCustom* event);
    virtual void onReviveHandler(pf::EventCustom* event);
    virtual void onRenewEnemyHandler(pf::EventCustom* event);
    virtual void onEnemyShootBombHandler(pf::EventCustom* event);
    virtual void onCrowShitHandler(pf::EventCustom* event);
    virtual void onCreateEpigoneHandler(pf::EventCustom* event);
    virtual void onChangeSceneBgdHandler(pf::EventCustom* event);
    virtual void onRivalShieldMissileHandler(pf::EventCustom*) {}
    virtual void onRivalUseSkillHandler(pf::EventCustom* event);
    virtual void onAddSceneEffect(pf::EventCustom* event);
    virtual void onAddCoinEffect(pf::EventCustom* event);
    virtual void onRewardCoinsHandler(pf::EventCustom* event);
    virtual void onCollectableItem2EffectHandler(pf::EventCustom* event);
    virtual void updateSkills(float dt);
    virtual void useSkill(int skill);
    virtual void clearSkills();
    virtual void clearAllEpigones();
    virtual void delayCreateEffectItem(float dt);

    PlayerBase* getPlayer() const { return m_player; }
    EnemyBase* getEnemy() const { return m_enemy; }
    b2World* getWorld() const;
    PhysicsScene* getPhysicsScene() const { return m_physics; }
    TerrainBase* getTerrain() const { return m_terrain; }
    float getPlayerPosX() const;
    bool isPlayerDead() const;
    int getNumOfRabbits() const { return static_cast<int>(m_activeFollowers.size()) + 1; }
    // The hero, or an alive follower at most as far right (ties: the later one).
    UnitBase* getLeftMostRabbit() const;
    // Hands the effect layer to the HUD.
    void onActiveScene();
    void onChangeScene();
    void debugDraw() {}

    const std::vector<EffectBase*>& getThrownItems() const { return m_thrownItems; }
    const std::vector<SceneEffectBase*>& getSceneEffects() const { return m_sceneEffects; }
    const std::vector<RabbitEpigone*>& getActiveFollowers() const { return m_activeFollowers; }
    const std::vector<RabbitEpigone*>& getFollowerPool() const { return m_followerPool; }
    pf::Sprite* getEffectLayer() const { return m_effectLayer; }
    pf::Sprite* getSkyHolder() const { return m_skyHolder; }
    bool isRabbitSide() const { return m_bRabbitSide; }
    int getBonusCoinsPaid() const { return m_nBonusCoinsPaid; }
    int getPendingSkill() const { return m_nPendingSkill; }

protected:
    CoreScene() = default;
    ~CoreScene() override;

    // The subclass's terrain, given the world and added at z 100.
    void setTerrain(TerrainBase* terrain);
    // Retains and adds the unit to the role layer at z 800, placed at (x, y).
    void addRole(UnitBase* unit, float x, float y, bool place);
    void makeFollowers();
    // Retains `item` and lists it among the thrown items at z 880.
    void addThrownItem(EffectBase* item);
    void markSide(bool rabbitSide) { m_bRabbitSide = rabbitSide; }

    PlayerBase* m_player = nullptr;
    EnemyBase* m_enemy = nullptr;

private:
    void putSky();
    bool isListedItem(const void* item) const;

    std::vector<BgdLayerBase*> m_farLayers;
    std::vector<EffectBase*> m_thrownItems;
    std::vector<SceneEffectBase*> m_sceneEffects;
    std::vector<RabbitEpigone*> m_activeFollowers;
    std::vector<RabbitEpigone*> m_followerPool;
    PhysicsScene* m_physics = nullptr;
    pf::Sprite* m_skyHolder = nullptr;
    NearBgd* m_nearBgd = nullptr;
    TerrainBase* m_terrain = nullptr;
    pf::Sprite* m_effectLayer = nullptr;
    float m_fBonusCoinAccum = 0.0f;
    int m_nBonusCoinsPaid = 0;
    int m_nLastTempCoins = 0;
    int m_nPendingSkill = 0;
    bool m_bRabbitSide = true;

protected:
    void resetBonusCoins() { m_fBonusCoinAccum = 0.0f; }
};
