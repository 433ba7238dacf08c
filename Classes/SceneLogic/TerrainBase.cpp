/*
 * Turns the planner's column map into nodes and physics bodies and keeps them in step with the
 * run. showSceneObjects() walks columns and hands each word to a tile, coin array or object
 * builder; update() moves the whole node, ticks the contents and drops what is done or behind. The
 * m_ lists hold one reference per entry, so leaving a list has to go with a release. Stumps and
 * rocks share merged bodies, which are worked out again whenever one is built or removed. The rest
 * clears the way for a revive and draws jump arcs.
 */
#include "SceneLogic/TerrainBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "SceneLogic/BlockSet.h"
#include "SceneLogic/DeathBox.h"
#include "SceneLogic/TileBase.h"
#include "UserEvent.h"
#include "data/ColumnWord.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "objects/Apple.h"
#include "objects/Banana.h"
#include "objects/Bomb.h"
#include "objects/BombBanana.h"
#include "objects/BombLeaf.h"
#include "objects/BombStone.h"
#include "objects/Boss.h"
#include "objects/Carrot.h"
#include "objects/CoinArray.h"
#include "objects/Crow.h"
#include "objects/Frog.h"
#include "objects/Leaf.h"
#include "objects/Meat.h"
#include "objects/Morph2.h"
#include "objects/Morph3.h"
#include "objects/RedMushroom.h"
#include "objects/Rock.h"
#include "objects/Shit.h"
#include "objects/Snail.h"
#include "objects/Stone.h"
#include "objects/Stump.h"
#include "objects/Wing.h"
#include "platform/DrawNode.h"
#include "platform/Node.h"

namespace
{
const int kTile = SceneAI::TILE_SIZE;

bool hasItem(const std::string& name)
{
    const std::vector<std::string> items = GlobalData::getInstance()->getUnlockedItems();
    return std::find(items.begin(), items.end(), name) != items.end();
}

// Depends on the order of the mode constants: modes above GAME_MODE_INFINITY get no wings, apples,
// carrots, meat or morph items from the map.
bool pickupModes()
{
    return GlobalData::getInstance()->getGameMode() <= GlobalData::GAME_MODE_INFINITY;
}

// The types that combineNearNpcs() merges. Removing one of them must be followed by a new merge,
// or the group keeps a body that no longer fits its members.
bool isObstacle(int type)
{
    return type == NpcDefine::NPC_TYPE_STUMP || type == NpcDefine::NPC_TYPE_ROCK;
}

// Gives back the one reference taken when each entry was pushed.
template <class T>
void releaseList(std::vector<T*>& list)
{
    for (T* item : list)
        item->release();
    list.clear();
}
}  // namespace

// The planner belongs to the terrain, while m_pColInfo is only a borrowed pointer to its columns
// and is not deleted here.
TerrainBase::~TerrainBase()
{
    releaseList(m_decorations);
    releaseList(m_tiles);
    releaseList(m_coinArrays);
    releaseList(m_npcs);
    if (m_pDeathBox)
        m_pDeathBox->release();
    delete m_pPlanner;
    m_pPlanner = nullptr;
}

bool TerrainBase::init()
{
    if (!pf::Sprite::init())
        return false;
    // Tiles, decorations and objects are added straight to these layers, so init() has to succeed
    // before any column is shown.
    m_pDecorationLayer = pf::Node::create();
    m_pTileLayer = pf::Node::create();
    m_pObjectLayer = pf::Node::create();
    m_pRoleLayer = pf::Node::create();
    addChild(m_pDecorationLayer);
    addChild(m_pTileLayer);
    addChild(m_pObjectLayer);
    addChild(m_pRoleLayer);
    m_pGuideDrawNode = pf::DrawNode::create();
    m_pDebugDrawNode = pf::DrawNode::create();
    m_pDebugDraw2Node = pf::DrawNode::create();
    addChild(m_pGuideDrawNode, 400);
    addChild(m_pDebugDrawNode, 401);
    addChild(m_pDebugDraw2Node, 402);
    listenToCustomEvent(UserEvent::REMOVE_BOMBS_FROM_RIVAL, [this](pf::EventCustom* e) { onRemoveBombsHandler(e); });
    listenToCustomEvent(UserEvent::GUIDE_DRAW_SHOW, [this](pf::EventCustom* e) { guideDrawShow(e); });
    return true;
}

// Has to run before columns are built, because tiles and objects take their world from
// getPhysicsWorld(). A repeated call keeps the existing death box.
void TerrainBase::initPhysicsBody(b2World* world)
{
    SceneObjectBase::initPhysicsBody(world);
    if (m_pDeathBox)
        return;
    m_pDeathBox = DeathBox::create();
    if (!m_pDeathBox)
        return;
    m_pDeathBox->retain();
    m_pDeathBox->initPhysicsBody(world);
    m_pDeathBox->locateTo(0.0f, 0.0f);
    addChild(m_pDeathBox);
}

void TerrainBase::update(float dt)
{
    m_fSweepTimer += dt;
    GlobalData* data = GlobalData::getInstance();
    const float d = data->getDistance();
    // Children keep course coordinates and only this node moves: at distance 5000 an object at x
    // 5300 appears 300 px from the left. The death box is put at d for the same reason, so it
    // stays level with the screen's left edge.
    setPosition(-d, -data->getVertPosY());
    if (m_pDeathBox)
        m_pDeathBox->locateTo(d, 0.0f);

    // Updates may not add to these lists; walk copies all the same.
    const std::vector<CoinArray*> arrays = m_coinArrays;
    for (CoinArray* array : arrays)
        array->update(dt);
    const std::vector<NpcBase*> objects = m_npcs;
    for (NpcBase* object : objects)
        object->update(dt);

    if (m_fSweepTimer > 1.0f)
    {
        // Keeps only the fraction, so a long frame causes one sweep and not several: 3.2 s becomes
        // 0.2 s.
        m_fSweepTimer -= std::floor(m_fSweepTimer);
        // This and the other removal loops run from the back, so an erase moves only entries that
        // were already visited.
        for (size_t i = m_decorations.size(); i-- > 0;)
        {
            if (m_decorations[i]->getPositionX() < d - kTileBehind)
            {
                m_decorations[i]->removeFromParentAndCleanup(true);
                m_decorations[i]->release();
                m_decorations.erase(m_decorations.begin() + long(i));
            }
        }
        for (size_t i = m_tiles.size(); i-- > 0;)
        {
            if (m_tiles[i]->getPositionX() < d - kTileBehind)
            {
                m_tiles[i]->removeFromParentAndCleanup(true);
                m_tiles[i]->release();
                m_tiles.erase(m_tiles.begin() + long(i));
            }
        }
        for (size_t i = m_coinArrays.size(); i-- > 0;)
        {
            CoinArray* array = m_coinArrays[i];
            // Measured at the array's right end, since its position is the left one and a long
            // array may still reach into view.
            if (array->getPositionX() + array->getTotalWidth() < d + GlobalData::sKeyPosM)
            {
                array->removeFromParentAndCleanup(true);
                array->release();
                m_coinArrays.erase(m_coinArrays.begin() + long(i));
            }
        }
    }

    bool obstacleRemoved = false;
    for (size_t i = m_npcs.size(); i-- > 0;)
    {
        NpcBase* object = m_npcs[i];
        const int type = object->getType();
        const float x = object->getPositionX();
        const bool missile = type >= NpcDefine::NPC_TYPE_BOMB_LEAF && type <= NpcDefine::NPC_TYPE_BOMB_STONE;
        // A failed checkState() removes an object at once, wherever it is. The position limits
        // spare an object whose isEffect() is true, so an effect can finish off screen. Missiles
        // also have a limit on the right, because they can leave the screen ahead of the run.
        if (!object->checkState() || (x < d + GlobalData::sKeyPosM && !object->isEffect()) ||
            (missile && x > d + GlobalData::sKeyPosN && !object->isEffect()))
        {
            obstacleRemoved = obstacleRemoved || isObstacle(type);
            removeObjectAt(i);
        }
    }
    // Done once after the loop, so several obstacles lost in one frame cost a single merge and
    // m_npcs is not walked while it shrinks.
    if (obstacleRemoved)
        combineNearNpcs();

    if (m_bGuideShown)
        guideDraw(dt);
}

// Takes the entry out of the list first and releases last, so the list never holds a pointer whose
// reference is gone and the object stays alive through the clean-up calls.
void TerrainBase::removeObjectAt(size_t index)
{
    NpcBase* object = m_npcs[index];
    m_npcs.erase(m_npcs.begin() + long(index));
    object->stopAllActions();
    object->removeFromParentAndCleanup(true);
    object->release();
}

// Resumes at the last built column, which m_shownColumns then skips, so calling it every frame
// costs little. x must not lag behind the run, as columns left of the start are not looked at.
void TerrainBase::showSceneObjects(int x)
{
    if (!m_pColInfo)
        return;
    // With a screen 1000 px wide and x at 500, columns below 3548 are built.
    const int end = int(GlobalData::sScreenWidth) + x + kBuildAhead;
    for (int key = SceneAI::floorToTile(std::max(m_nLastShownX, x)); key < end; key += kTile)
    {
        if (m_shownColumns.count(key))
            continue;
        // Switches the ground style once at the middle of the cave, where the change is hidden by
        // the dark tiles. A cave from 5120 to 7168 switches at key 6144, as 2 * 6144 equals the
        // sum of both ends. Clearing the flag stops the next column from switching back.
        if (m_pPlanner && m_pPlanner->getChangeFlag1() &&
            2 * key >= m_pPlanner->caveBeginX() + m_pPlanner->caveEndX())
        {
            m_pPlanner->clearChangeFlag1();
            GlobalData::sbGobi = !GlobalData::sbGobi;
        }
        auto found = m_pColInfo->find(key);
        if (found == m_pColInfo->end())
            continue;  // tried again next frame
        unsigned int* column = found->second;
        auto prev = m_pColInfo->find(key - kTile);
        auto next = m_pColInfo->find(key + kTile);
        const unsigned ground = ColumnWord::code(column[1]);
        if (ground >= 1 && ground <= 3)
        {
            // A neighbour that is not in the map counts as equal, so the tile gets no edge on that
            // side.
            const bool prevDiffers = prev != m_pColInfo->end() && ColumnWord::code(prev->second[1]) != ground;
            const bool nextDiffers = next != m_pColInfo->end() && ColumnWord::code(next->second[1]) != ground;
            const int end0 = (3 - int(ground)) * 3;  // 0 high, 3 middle, 6 low
            // The kind packs height and edge as row * 3 + edge, with edge 0 for left, 1 for middle
            // and 2 for right. Ground 3 after a different height gives 0, ground 2 between equals
            // gives 4, and ground 1 before a different height gives 8. If both sides differ, the
            // left edge wins.
            const int kind = end0 + (prevDiffers ? 0 : (nextDiffers ? 2 : 1));
            allocateTile(kind, key);
            if (ground == SceneAI::TILE_HIGH && m_pPlanner && m_pPlanner->isInCave(key))
            {
                pf::Sprite* decoration = nullptr;
                const int edge = kind - end0;
                // Testing bit 256 of the distance from the cave's start decorates alternate 256 px
                // steps: 256 and 768 get the image, 0 and 512 do not.
                if (edge == 1 && ((key - m_pPlanner->caveBeginX()) & 256))
                {
                    decoration = pf::Sprite::create("Images/ground5.png");
                    if (decoration)
                        decoration->setPosition(float(key + 128), 230.0f);
                }
                else if (edge != 1)
                {
                    decoration = pf::Sprite::create("Images/ground6.png");
                    if (decoration)
                    {
                        decoration->setPosition(float(key), 230.0f);
                        // One edge image serves both ends, mirrored for the right one.
                        if (edge == 2)
                            decoration->setScaleX(-1.0f);
                    }
                }
                if (decoration)
                {
                    decoration->setAnchorPoint(pf::Vec2(0.5f, 0.0f));
                    m_pDecorationLayer->addChild(decoration);
                    decoration->retain();
                    m_decorations.push_back(decoration);
                }
            }
        }
        // Layer 1 is the ground handled above. In the layers from 2 on, codes below 1000 place
        // nothing, so a word set to 0 is an empty slot.
        for (int i = 2; i < SceneAI::LAYER_NUM; ++i)
        {
            const unsigned code = ColumnWord::code(column[i]);
            if (code >= 1000 && code <= 1999)
                showCoinArray(column, i, key);
            else if (code >= 2000)
                showNpc(column, i, key);
        }
        // Marked even when a slot produced no object, so an item refused by mode or unlocks is not
        // tried again later in the run.
        m_shownColumns[key] = key;
        m_nLastShownX = key;
    }
}

// Unpacks the kind made by showSceneObjects(): kind / 3 picks the height and kind % 3 the edge.
// Kind 7, for example, is a middle tile at y -170. Dark images are used inside a cave and, while
// sbGobi is set, outside it as well.
void TerrainBase::allocateTile(int kind, int key)
{
    const bool dark = (m_pPlanner && m_pPlanner->isInCave(key)) || GlobalData::sbGobi;
    const int edge = kind % 3;
    const char* image = edge == 1 ? (dark ? "Images/ground3.png" : "Images/ground1.png")
                                  : (dark ? "Images/ground4.png" : "Images/ground2.png");
    TileBase* tile = TileBase::create(image, edge == 0 ? -1.0f : 1.0f);
    if (!tile)
        return;
    tile->initPhysicsBody(getPhysicsWorld());
    static const float kTileY[3] = {0.0f, -85.0f, -170.0f};
    tile->locateTo(float(key), kTileY[kind / 3]);
    m_pTileLayer->addChild(tile);
    tile->retain();
    m_tiles.push_back(tile);
}

void TerrainBase::showCoinArray(unsigned int* column, int index, int columnX)
{
    CoinArray* array = CoinArray::create(0);
    if (!array)
        return;
    const unsigned word = column[index];
    // Codes 1000 to 1999 map to array types 0 to 999, so 1012 is type 12.
    array->SetArrayType(int(ColumnWord::code(word)) - 1000);
    array->setPosition(float(columnX + ColumnWord::xOffset(word)), float(ColumnWord::y(word)));
    m_pObjectLayer->addChild(array);
    array->retain();
    m_coinArrays.push_back(array);
}

// Builds the object for one map word, or nothing when the mode, the unlocked items or the code
// rule it out. Some slots depend on the player: a wolf gets apples and meat where the other side
// gets wings and carrots.
void TerrainBase::showNpc(unsigned int* column, int index, int columnX)
{
    const unsigned word = column[index];
    const unsigned code = ColumnWord::code(word);
    const int x = columnX + ColumnWord::xOffset(word);
    const bool wolf = GlobalData::getInstance()->getWolfPlayer();
    NpcBase* object = nullptr;
    switch (code)
    {
    case 2003:
        object = RedMushroom::create();
        break;
    case 2005:
        object = Stump::create();
        break;
    case 2006:
        object = Snail::create();
        break;
    case 2007:
        if (hasItem("gourd"))
            object = Stone::create();
        break;
    case 2008:
    case 2017:
        if (pickupModes())
            object = wolf ? static_cast<NpcBase*>(Apple::create()) : Wing::create();
        break;
    case 2009:
        if (hasItem("peach"))
            object = Banana::create();
        break;
    case 2010:
    case 2012:
        if (pickupModes())
            object = wolf ? static_cast<NpcBase*>(Meat::create()) : Carrot::create();
        break;
    case 2011:
        object = Leaf::create();
        break;
    case 2013:
    {
        Crow* crow = Crow::create();
        // The map is asked and not m_npcs, because a neighbouring crow further ahead may not be
        // built yet.
        if (crow)
            crow->setSingle(isSingleNpc(column, index, columnX, 512));
        object = crow;
        break;
    }
    case 2015:
        object = Rock::create();
        break;
    case 2016:
        object = Frog::create();
        break;
    case 2019:
        if (pickupModes())
            object = Morph2::create();
        break;
    case 2020:
        if (pickupModes())
            object = Morph3::create();
        break;
    case 2021:
        object = Boss::create();
        break;
    case 4048:
    case 4049:
        // Subclasses decide whether a boss slot is filled; a null result leaves it empty.
        object = createByType(int(code), x);
        break;
    default:
        break;
    }
    if (!object)
        return;
    const tagNPC_CATALOGUE_ITEM* row = NpcBase::getCatalogueItem(object->getType());
    // The catalogue's lift raises an object above the height in its word. Boss slots, and types
    // without a catalogue row, stand at the word's own height.
    const float lift = code >= 4048 || !row ? 0.0f : row->lift;
    addObject(object, float(x), float(ColumnWord::y(word)) + lift);
    // A new stump or rock may touch one built from an earlier column, so the groups are worked out
    // again at once.
    combineNearNpcs();
}

// The body is made before locateTo(), so the placement comes when both node and body exist. The
// retain is matched by removeObjectAt() or the destructor.
void TerrainBase::addObject(NpcBase* object, float x, float y)
{
    object->initPhysicsBody(getPhysicsWorld());
    object->locateTo(x, y);
    m_pObjectLayer->addChild(object);
    object->retain();
    m_npcs.push_back(object);
}

NpcBase* TerrainBase::createByType(int, int)
{
    return nullptr;
}

void TerrainBase::addNpc(int type, int x, int y)
{
    NpcBase* object = nullptr;
    // Only the low 12 bits name the type, so 0x1016 still makes type 22. Unknown types add
    // nothing.
    switch (type & 0xFFF)
    {
    case NpcDefine::NPC_TYPE_SHIT:
        object = Shit::create();
        break;
    case NpcDefine::NPC_TYPE_BOMB:
        object = Bomb::create();
        break;
    case NpcDefine::NPC_TYPE_BOMB_LEAF:
        object = BombLeaf::create();
        break;
    case NpcDefine::NPC_TYPE_BOMB_BANANA:
        object = BombBanana::create();
        break;
    case NpcDefine::NPC_TYPE_BOMB_STONE:
        object = BombStone::create();
        break;
    default:
        break;
    }
    if (object)
        addObject(object, float(x), float(y));
}

// Only invalidates the bombs and leaves the list alone; removal is left to update(), which drops
// objects whose checkState() fails.
void TerrainBase::onRemoveBombsHandler(pf::EventCustom*)
{
    for (NpcBase* object : m_npcs)
    {
        const int type = object->getType();
        if (type == NpcDefine::NPC_TYPE_BOMB ||
            (type >= NpcDefine::NPC_TYPE_BOMB_LEAF && type <= NpcDefine::NPC_TYPE_BOMB_STONE))
            object->invalidate();
    }
}

bool TerrainBase::compareNpcItems(NpcBase* a, NpcBase* b)
{
    return a->getPositionX() < b->getPositionX();
}

// Collects stumps and rocks, lets BlockSet join those close together, then gives each block one
// body carried by its leftmost member. Groups whose membership is unchanged are skipped, so the
// frequent calls do not rebuild bodies needlessly. The other members keep their nodes but have no
// body.
void TerrainBase::combineNearNpcs()
{
    BlockSet blocks;
    std::vector<NpcBase*> candidates;
    for (NpcBase* object : m_npcs)
    {
        if (!isObstacle(object->getType()))
            continue;
        blocks.addItem(object->getPositionX(), object->getPositionY(), object->getType());
        candidates.push_back(object);
    }
    if (candidates.empty())
        return;
    blocks.combineItems(kMergeGap);
    std::stable_sort(candidates.begin(), candidates.end(), compareNpcItems);

    for (BlockItem* block : blocks.getResult())
    {
        std::vector<NpcBase*> members;
        int groupId = 0;
        int groupCount = 0;
        bool ungrouped = false;
        for (NpcBase* candidate : candidates)
        {
            if (candidate->getType() != block->type)
                continue;
            const float x = candidate->getPositionX();
            // Valid only because the candidates are sorted by x: nothing after this one can lie
            // inside the block.
            if (x > block->right)
                break;
            if (x > block->left && x < block->right)
            {
                members.push_back(candidate);
                if (candidate->getGroupId() > 0)
                {
                    groupId = candidate->getGroupId();
                    groupCount = candidate->getGroupMembers();
                }
                else
                {
                    ungrouped = true;
                }
            }
        }
        // A group is left alone when no member is new and the count still fits. If one of three
        // stumps is removed, the other two still carry a count of 3, which differs from 2, so
        // their body is rebuilt.
        if (members.empty() || (!ungrouped && int(members.size()) == groupCount))
            continue;
        // An id already found among the members is used again. New ids start at 1, because 0 or
        // less means ungrouped.
        if (groupId <= 0)
            groupId = ++m_nGroupCounter;
        // Old bodies go first for the whole group, since a former leader may now be an ordinary
        // member and its wide body would overlap the new one.
        for (NpcBase* member : members)
        {
            member->removePhysicsBody();
            member->setGroupId(groupId);
            member->setGroupMembers(int(members.size()));
        }
        // The block and its bounds belong to the local BlockSet, so the body has to be made before
        // this method returns.
        members.front()->recreatePhysicsBody(block);
    }
}

// Searches the map outward from the column on both sides. Limits are strict: with dist 512, a
// same-code object 300 px away and 100 px higher makes the result false, while one exactly 512 px
// away does not count. Without a map the answer is true.
bool TerrainBase::isSingleNpc(unsigned int* column, int index, int columnX, int dist) const
{
    if (!m_pColInfo)
        return true;
    const unsigned word = column[index];
    const unsigned code = ColumnWord::code(word);
    const int cx = columnX + ColumnWord::xOffset(word);
    const int cy = int(ColumnWord::y(word));
    const int reach = std::max(2 * dist, 513);
    for (int k = 0; k < reach; k += kTile)
    {
        for (int key : {SceneAI::floorToTile(columnX + k), SceneAI::floorToTile(columnX - k)})
        {
            auto found = m_pColInfo->find(key);
            if (found == m_pColInfo->end())
                continue;
            const unsigned int* other = found->second;
            for (int i = 1; i < SceneAI::LAYER_NUM; ++i)
            {
                // Skips the asking word itself, which would otherwise match at distance 0.
                if (other == column && i == index)
                    continue;
                if (ColumnWord::code(other[i]) != code)
                    continue;
                const int ox = key + ColumnWord::xOffset(other[i]);
                const int oy = int(ColumnWord::y(other[i]));
                if (std::abs(ox - cx) < dist && std::abs(oy - cy) < 400)
                    return false;
            }
        }
    }
    return true;
}

// Clears in two places, because either alone would leave blockers: map words for columns still to
// be built, and live objects for those already built. The stretch runs from the current distance
// to 768 px past the hero or to the place of death, whichever is further. With d 5000, hero at 200
// and death at 6100, it ends at 6100 and not 5968.
void TerrainBase::clearAroundRevive()
{
    GlobalData* data = GlobalData::getInstance();
    const int d = int(data->getDistance());
    const int died = int(GlobalData::getDiedPosX());
    const float heroX = data->getWolfPlayer() ? GlobalData::sKeyPos8 : GlobalData::sKeyPos1;
    const int k = int(heroX + 768.0f);
    const int end = std::max(d + k, died);
    if (m_pColInfo)
    {
        // Rounds up to a column key, since the map has entries only at tile steps; with 256 px
        // tiles 6100 becomes 6144.
        const int top = (end + kTile - 1) / kTile * kTile;
        for (int key = top; key > d; key -= kTile)
        {
            auto found = m_pColInfo->find(key);
            if (found == m_pColInfo->end())
                continue;
            for (int i = 2; i < SceneAI::LAYER_NUM; ++i)
            {
                const unsigned code = ColumnWord::code(found->second[i]);
                // These codes are the blocker types below plus 2000. Type 14 has none here, as
                // peels are made during the run by addNpc(). Coins, pickups and ground stay.
                if (code == 2005 || code == 2006 || code == 2013 || code == 2015 || code == 2016)
                    found->second[i] = 0;
            }
        }
    }
    bool obstacleRemoved = false;
    for (size_t i = m_npcs.size(); i-- > 0;)
    {
        NpcBase* object = m_npcs[i];
        const int type = object->getType();
        const float x = object->getPositionX();
        const bool blocker = type == 5 || type == 6 || type == 13 || type == 14 || type == 15 || type == 16;
        const bool bomb = type == 22 || (type >= 24 && type <= 26);
        // Bombs go wherever they are, but blockers only inside the stretch. One extra tile is
        // added because an object can stand to the right of its column's key by its offset.
        if (bomb || (blocker && float(d) < x && x < float(end + kTile)))
        {
            obstacleRemoved = obstacleRemoved || isObstacle(type);
            removeObjectAt(i);
        }
    }
    if (obstacleRemoved)
        combineNearNpcs();
}

// Starts or ends the jump guide. An event of another class, an empty list or a null first arc
// hides it; otherwise the first two arcs are shown, and a missing second one becomes a copy of the
// first.
void TerrainBase::guideDrawShow(pf::EventCustom* event)
{
    m_pGuideDrawNode->clear();
    ParamEvent* param = dynamic_cast<ParamEvent*>(event);
    const auto* arcs = param ? static_cast<const std::vector<tagPARABOLA_NODE*>*>(param->getUserData()) : nullptr;
    if (!arcs || arcs->empty() || !arcs->front())
    {
        m_bGuideShown = false;
        return;
    }
    m_bGuideShown = true;
    m_fGuideTime = 0.0f;
    // Arcs and motion are copied by value because guideDraw() uses them on later frames, when the
    // event's data may be gone.
    m_guideArc1 = *arcs->front();
    m_guideArc2 = arcs->size() >= 2 && (*arcs)[1] ? *(*arcs)[1] : m_guideArc1;
    const float* motion = static_cast<const float*>(param->getParam2());
    m_guideMotion[0] = motion ? motion[0] : 0.0f;
    m_guideMotion[1] = motion ? motion[1] : 0.0f;
    guideDraw(0.0f);
}

namespace
{
// Dots every `step` px along the arc from (x0, y0) to (x1, y1) at horizontal speed a and gravity g.
void drawArc(pf::DrawNode* node, const tagPARABOLA_NODE& arc, float a, float g, float step, float radius,
             const pf::Color4F& color, float reach)
{
    const float span = std::fabs(arc.x1 - arc.x0);
    const float T = span / a;
    // Also stops a NaN, which 0 / 0 would give, and an arc with no width, whose start speed could
    // not be computed.
    if (!(T > 0.0f))
        return;
    // Solves y1 = y0 + v * T + g * T * T / 2 for the start speed. A level arc 400 px wide at a =
    // 200 and g = -1000 takes T = 2, so v = 1000; it peaks 500 px up at t = 1 and is back at y0 at
    // t = 2.
    const float v = (arc.y1 - arc.y0) / T - g * T / 2.0f;
    const float dir = arc.x1 >= arc.x0 ? 1.0f : -1.0f;
    for (float dx = 0.0f; dx <= std::min(span, reach); dx += step)
    {
        const float t = dx / a;
        node->drawDot(pf::Vec2(arc.x0 + dir * dx, arc.y0 + v * t + g * t * t / 2.0f), radius, color);
    }
}
}  // namespace

void TerrainBase::debugDraw(pf::EventCustom* event)
{
    m_pDebugDrawNode->clear();
    const auto* arcs = event ? static_cast<const std::vector<tagPARABOLA_NODE*>*>(event->getUserData()) : nullptr;
    if (!arcs)
        return;
    for (const tagPARABOLA_NODE* arc : *arcs)
    {
        if (arc)
            drawArc(m_pDebugDrawNode, *arc, std::max(GlobalData::normalSpeed, 1.0f), GlobalData::sGravity * 0.5f,
                    16.0f, 2.0f, pf::Color4F(1, 1, 0, 1), 1e9f);
    }
}

void TerrainBase::debugDraw2(pf::EventCustom* event)
{
    m_pDebugDraw2Node->clear();
    const auto* arc = event ? static_cast<const tagPARABOLA_NODE*>(event->getUserData()) : nullptr;
    if (arc)
        drawArc(m_pDebugDraw2Node, *arc, std::max(GlobalData::normalSpeed, 1.0f), GlobalData::sGravity, 4.0f, 2.0f,
                pf::Color4F(0, 1, 0, 1), 1e9f);
}

void TerrainBase::guideDraw(float dt)
{
    m_fGuideTime += dt;
    m_pGuideDrawNode->clear();
    // At least 1, so the divisions by speed here and in drawArc() stay defined when the event
    // brought no motion.
    const float a = std::max(m_guideMotion[0], 1.0f);
    const float g = m_guideMotion[1];
    const pf::Color4F white(1, 1, 1, 1);
    drawArc(m_pGuideDrawNode, m_guideArc1, a, g, 10.0f, 3.0f, white, 1e9f);
    // The green trail runs along the first arc and starts again every flight time.
    const float T = std::fabs(m_guideArc1.x1 - m_guideArc1.x0) / a;
    // Drawn after the white dots so that it covers them. With a flight time of 2 s at speed 200, a
    // guide time of 2.5 s gives a trail of 100 px.
    if (T > 0.0f)
        drawArc(m_pGuideDrawNode, m_guideArc1, a, g, 10.0f, 3.0f, pf::Color4F(0, 1, 0, 1),
                a * std::fmod(m_fGuideTime, T));
    // guideDrawShow() repeats the first arc when there is no second, and drawing it again would
    // paint white over the green trail.
    const bool same = m_guideArc2.x0 == m_guideArc1.x0 && m_guideArc2.y0 == m_guideArc1.y0 &&
                      m_guideArc2.x1 == m_guideArc1.x1 && m_guideArc2.y1 == m_guideArc1.y1;
    if (!same)
        drawArc(m_pGuideDrawNode, m_guideArc2, a, g, 10.0f, 3.0f, white, 1e9f);
}
