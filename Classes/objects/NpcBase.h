// Base of every object standing on the track of a run: pickups, obstacles,
// bonus-run entries, creatures, missiles and the rainbow run's gold. Each shows
// one picture as a child and carries its NPC type and its object state (0 idle,
// 1 touched, 2 collecting, -1 finished), which the node's user data points at
// so that the contact rules can fire it once. Owners call update(dt) and remove
// an object whose checkState() is false; the engine never schedules it.
#pragma once

#include <new>
#include <string>

#include "SceneLogic/SceneObjectBase.h"
#include "data/NpcDefine.h"

struct BlockItem;
namespace pf {
class SkeletonNode;
}

// One row of the track-object catalogue.
struct tagNPC_CATALOGUE_ITEM
{
    enum BODY_KIND_ENUM
    {
        BODY_NONE = -1,
        BODY_STATIC = 0,
        BODY_KINEMATIC = 1,
        BODY_DYNAMIC = 2,
    };

    int type;
    const char* className;
    const char* art;     // image file, or the skeleton file of a creature
    int bodyKind;
    float width;         // full box size, px
    float height;
    float offsetX;       // body centre - node position, px
    float offsetY;
    float lift;          // added to the column word's y by the terrain
};

class NpcBase : public SceneObjectBase
{
public:
    // The catalogue row of an NPC type, or null for a type that names no object.
    static const tagNPC_CATALOGUE_ITEM* getCatalogueItem(int type);
    static const tagNPC_CATALOGUE_ITEM s_catalogue[];
    static const int s_numOfCatalogueItems;

    bool init() override;
    // The default collect: acts only on state 1 (counts the collect statistic,
    // disables the body, plays the rise and fade, then removeThis()).
    void update(float dt) override;

    // The idle animation (a bob of the child); called once by init.
    virtual void start();
    virtual void stop() {}
    virtual bool batchMove() { return true; }
    // True while the state is 0 or above.
    virtual bool checkState() { return m_nState >= 0; }
    // Obstacles rebuild one body over a merged run; nothing here.
    virtual void recreatePhysicsBody(BlockItem*) {}
    virtual void removeThis() { m_nState = -1; }

    NpcDefine::tagNPC_TYPE_ENUM getType() const { return m_nType; }
    const std::string& getImageName() const { return m_strImageName; }
    int getState() const { return m_nState; }
    int getGroupId() const { return m_nGroupId; }
    void setGroupId(int id) { m_nGroupId = id; }
    int getGroupMembers() const { return m_nGroupMembers; }
    void setGroupMembers(int members) { m_nGroupMembers = members; }
    pf::Sprite* getChild() const { return m_pChild; }
    // State -1: the owner removes the object at its next pass.
    void invalidate() { m_nState = -1; }
    // True while the object's parent is the HUD's effect layer.
    bool isEffect() const;
    // Moves the object onto the HUD's effect layer at its screen position,
    // keeping its actions; nothing without a layer or when already there.
    void changeToEffect();
    // The node position less the world scroll (unchanged off-world or on the effect layer).
    pf::Vec2 calcScreenSpaceCoord() const;

protected:
    NpcBase(const std::string& imageName, NpcDefine::tagNPC_TYPE_ENUM type);
    ~NpcBase() override = default;

    // The body of the catalogue row of this type: box, offset, tag 0x500 | type,
    // filter UNIT_FILTER. Keeps the world in any case.
    void initCatalogueBody(b2World* world);
    // An obstacle laid on `block` (null is ignored): the body is made again as a
    // static box as wide as the block and `height` high, offset
    // ((block width - artWidth) / 2 + offset.x, offset.y); the object is placed again.
    // Hands a creature's skeleton back to the pool: its listeners cleared, out of
    // its parent, and the slot emptied (an empty slot is ignored).
    static void releasePooledSkeleton(pf::SkeletonNode*& slot);
    void recreateBlockBody(BlockItem* block, float artWidth, float height, const pf::Vec2& offset);

    NpcDefine::tagNPC_TYPE_ENUM m_nType;
    std::string m_strImageName;
    pf::Vec2 m_velocity;
    pf::Sprite* m_pChild = nullptr;
    int m_nState = 0;
    int m_nGroupId = 0;
    int m_nGroupMembers = 0;
};

// Allocates, constructs and inits a track object; autoreleased, or null.
template <class T>
T* createNpc()
{
    T* object = new (std::nothrow) T();
    if (object && object->init())
    {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}
