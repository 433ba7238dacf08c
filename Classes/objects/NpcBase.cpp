/*
 * Gives track objects their common life: body data looked up by type, a bobbing picture, a default
 * collect, and the move from the world to the HUD. init builds the picture child and then calls
 * start; initCatalogueBody turns the type's table row into a Box2D body. m_nState steers the rest:
 * once it reads 1, update counts the pickup and plays the farewell, and removeThis sets it to -1
 * so that the owner drops the object. Subclasses override start, update or recreatePhysicsBody
 * where they differ.
 */
#include "objects/NpcBase.h"

#include <box2d/b2_body.h>

#include "SceneLogic/BlockItem.h"
#include "data/GlobalData.h"
#include "foundation/SpinePool.h"
#include "hud/MainPanel.h"
#include "platform/actions/Call.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"

using Row = tagNPC_CATALOGUE_ITEM;

// The type is the key and must stay unique, since the lookup stops at the first match. The rock
// and the stump repeat their offsets as constants in their own files for merged bodies, so a
// change here has to be made there too.
const tagNPC_CATALOGUE_ITEM NpcBase::s_catalogue[] = {
    {3, "RedMushroom", "Images/redWinejar.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 29},
    {5, "Stump", "Images/barrel.png", Row::BODY_STATIC, 106, 172, 5, 9, 70},
    {6, "Snail", "Images/snail.png", Row::BODY_KINEMATIC, 136, 88, 0, 3, 42},
    {7, "Stone", "Images/gourd.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {8, "Apple", "Images/watermelon.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {9, "Banana", "Images/peach.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {10, "Carrot", "Images/pear.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {11, "Leaf", "Images/knife.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {12, "Meat", "Images/ambrosia.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {13, "Crow", "Spines/wuya/wuya", Row::BODY_KINEMATIC, 90, 50, 0, 0, 0},
    {14, "Shit", "Images/peel.png", Row::BODY_DYNAMIC, 64, 55, 0, 0, 0},
    {15, "Rock", "Images/roche.png", Row::BODY_STATIC, 84, 84, 3, 9, 34},
    {16, "Frog", "Spines/qingwa/skeleton", Row::BODY_DYNAMIC, 110, 90, -6, 20, 26},
    {17, "Wing", "Images/plumage.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {18, "Gold", "Images/jinbi.png", Row::BODY_NONE, 0, 0, 0, 0, 0},
    {19, "Morph2", "Images/lv2.png", Row::BODY_KINEMATIC, 100, 80, 0, 0, 0},
    {20, "Morph3", "Images/lv3.png", Row::BODY_KINEMATIC, 100, 80, 0, 0, 0},
    {21, "Boss", "Images/leader.png", Row::BODY_KINEMATIC, 100, 100, 0, 0, 0},
    {22, "Bomb", "Images/knife.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {24, "BombLeaf", "Images/knife.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {25, "BombBanana", "Images/peach.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
    {26, "BombStone", "Images/gourd.png", Row::BODY_KINEMATIC, 54, 54, 0, 0, 0},
};
const int NpcBase::s_numOfCatalogueItems = int(sizeof(s_catalogue) / sizeof(s_catalogue[0]));

const tagNPC_CATALOGUE_ITEM* NpcBase::getCatalogueItem(int type)
{
    // Numbers without a row, such as 4 or 23, run through to the null below, so callers must
    // check. The result points into static data and is not to be freed.
    for (const tagNPC_CATALOGUE_ITEM& row : s_catalogue)
    {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

NpcBase::NpcBase(const std::string& imageName, NpcDefine::tagNPC_TYPE_ENUM type)
    : m_nType(type), m_strImageName(imageName)
{
    // The address of the field is handed out, not a copy: a write through the user data is what
    // update reads next. Setting other user data on the node would cut that link.
    setUserData(&m_nState);
}

bool NpcBase::init()
{
    if (!pf::Sprite::init())
        return false;
    // A missing picture leaves the object without a child, quietly.
    m_pChild = pf::Sprite::create(m_strImageName);
    if (m_pChild)
        addChild(m_pChild);
    // Virtual, and called from init rather than the constructor so that a subclass's version runs.
    // It comes after the child is made because the bob acts on the child.
    start();
    return true;
}

void NpcBase::start()
{
    if (!m_pChild)
        return;
    pf::MoveBy* up = pf::MoveBy::create(0.4f, pf::Vec2(0.0f, 20.0f));
    // 20 px up in 0.4 s and the exact reverse back, so a cycle takes 0.8 s and leaves no drift.
    // Only the child moves; the node's own position is untouched.
    pf::Sequence* bob =
        pf::Sequence::create(pf::EaseSineInOut::create(up), pf::EaseSineInOut::create(up->reverse()));
    m_pChild->runAction(pf::RepeatForever::create(bob));
}

void NpcBase::initCatalogueBody(b2World* world)
{
    // Comes before the row check so that the world is kept even for a type without a body, such as
    // the gold.
    SceneObjectBase::initPhysicsBody(world);
    const tagNPC_CATALOGUE_ITEM* row = getCatalogueItem(m_nType);
    if (!row || row->bodyKind == tagNPC_CATALOGUE_ITEM::BODY_NONE)
        return;
    setBodyOffset(pf::Vec2(row->offsetX, row->offsetY));
    // Category and type share one number: for the rock, 0x500 | 15 gives 0x50F.
    setBodyTag(BODY_CAT_NPC | m_nType);
    b2BodyDef def;
    def.type = row->bodyKind == tagNPC_CATALOGUE_ITEM::BODY_STATIC
                   ? b2_staticBody
                   : (row->bodyKind == tagNPC_CATALOGUE_ITEM::BODY_KINEMATIC ? b2_kinematicBody : b2_dynamicBody);
    def.fixedRotation = true;
    const pf::Size size(row->width, row->height);
    // The size is captured by value, so the builder does not lean on this function's locals.
    createBody(def, [size](b2Body* body) { addBoxFixture(body, size, pf::Vec2(), 0.0f, UNIT_FILTER); });
}

void NpcBase::update(float)
{
    if (m_nState != 1)
        return;
    GlobalData* data = GlobalData::getInstance();
    // Apple and wing share one counter, carrot and meat another. A type not listed is still
    // collected, just without a statistic.
    switch (m_nType)
    {
    case NpcDefine::NPC_TYPE_RED_MUSHROOM:
        data->incrStatMushroomCollect(1);
        break;
    case NpcDefine::NPC_TYPE_APPLE:
    case NpcDefine::NPC_TYPE_WING:
        data->incrStatWingCollect(1);
        break;
    case NpcDefine::NPC_TYPE_CARROT:
    case NpcDefine::NPC_TYPE_MEAT:
        data->incrStatCarrotCollect(1);
        break;
    case NpcDefine::NPC_TYPE_MORPH2:
        data->incrStatLv2Collect(1);
        break;
    case NpcDefine::NPC_TYPE_MORPH3:
        data->incrStatLv3Collect(1);
        break;
    case NpcDefine::NPC_TYPE_BOSS:
        data->incrStatBossCollect(1);
        break;
    default:
        break;
    }
    // Leaving state 1 at once keeps the next update from counting the same pickup again.
    m_nState = 2;
    stopAllActions();
    setEnable(false);
    // Without its body: the run copies every body onto its node after the
    // objects' updates, which would hold the node where it stood.
    removePhysicsBody();
    if (m_pChild)
    {
        m_pChild->stopAllActions();
        m_pChild->runAction(pf::Sequence::create(pf::ScaleTo::create(0.3f, 2.0f), pf::ScaleTo::create(0.3f, 0.01f)));
    }
    // Both sequences last 0.3 + 0.3 = 0.6 s: the child swells and shrinks while the node rises 160
    // px and then fades. removeThis stands last so that the owner keeps the object until the
    // animation is over.
    runAction(pf::Sequence::create(pf::MoveBy::create(0.3f, pf::Vec2(0.0f, 160.0f)), pf::FadeTo::create(0.3f, 0),
                                   pf::Call::create([this] { removeThis(); })));
}

bool NpcBase::isEffect() const
{
    pf::Node* layer = MainPanel::getEffectLayer();
    return layer && getParent() == layer;
}

pf::Vec2 NpcBase::calcScreenSpaceCoord() const
{
    pf::Vec2 p = getPosition();
    if (getParent() && getParent() != MainPanel::getEffectLayer())
    {
        // The rainbow run has its own horizontal scroll, while the vertical one is shared. A node
        // at (5000, 300) with a distance of 4600 and a vertical scroll of 50 gives (400, 250).
        p.x -= GlobalData::bRainbowMode ? GlobalData::rainbowDistance : GlobalData::getInstance()->getDistance();
        p.y -= GlobalData::getInstance()->getVertPosY();
    }
    return p;
}

void NpcBase::changeToEffect()
{
    pf::Node* layer = MainPanel::getEffectLayer();
    if (!layer || getParent() == layer)
        return;
    // Must be worked out before the object leaves its parent, because the conversion looks at the
    // parent.
    const pf::Vec2 screen = calcScreenSpaceCoord();
    // The old parent may hold the last reference, so this one bridges the gap until the layer has
    // taken the object.
    retain();
    removeFromParentAndCleanup(false);
    setPosition(screen);
    layer->addChild(this);
    release();
}

void NpcBase::recreateBlockBody(BlockItem* block, float artWidth, float height, const pf::Vec2& offset)
{
    if (block == nullptr) {
        return;
    }
    const float width = block->right - block->left;
    removePhysicsBody();
    // The box is centred on the body, so a wider block pushes the centre right. For a rock (art
    // 84, offset 3) on a block 252 wide, x is (252 - 84) / 2 + 3 = 87; on a block 84 wide it is
    // the usual 3.
    setBodyOffset(pf::Vec2((width - artWidth) / 2.0f + offset.x, offset.y));
    b2BodyDef def;
    def.type = b2_staticBody;
    def.fixedRotation = true;
    createBody(def, [width, height](b2Body* body) {
        addBoxFixture(body, pf::Size(width, height), pf::Vec2(), 0.0f, UNIT_FILTER);
    });
    locateTo(getPositionX(), getPositionY());
}

void NpcBase::releasePooledSkeleton(pf::SkeletonNode*& slot)
{
    if (slot == nullptr) {
        return;
    }
    // Held across the hand-over: the pool may be gone, and then the parent held the last reference.
    pf::SkeletonNode* skeleton = slot;
    // The slot is a reference, so this empties the owner's own pointer. The listeners go next,
    // since a pooled skeleton may serve another object and must not call back into this one.
    slot = nullptr;
    skeleton->setEndListener(nullptr);
    skeleton->setStartListener(nullptr);
    skeleton->setCompleteListener(nullptr);
    skeleton->setEventListener(nullptr);
    skeleton->retain();
    skeleton->removeFromParentAndCleanup(false);
    SpinePool::getInstance()->releaseInstance(skeleton);
    skeleton->release();
}
