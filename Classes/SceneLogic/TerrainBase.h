// The world node that shows the course: it slides left with the distance,
// builds what the column map places from the screen's left edge to 2048 px
// past its right edge (ground tiles with bodies, cave decorations, track
// objects, coin arrays), updates its objects and arrays, and removes what fell
// behind. Each column is built once. Holds what it shows with a reference.
#pragma once

#include <map>
#include <vector>

#include "SceneLogic/SceneAI.h"
#include "SceneLogic/SceneObjectBase.h"
#include "units/tagPARABOLA_NODE.h"

namespace pf {
class DrawNode;
class EventCustom;
class Node;
}
class CoinArray;
class DeathBox;
class NpcBase;
class TileBase;

class TerrainBase : public SceneObjectBase
{
public:
    static constexpr int kBuildAhead = 2048;
    static constexpr int kTileBehind = 2048;
    static constexpr int kMergeGap = 64;

    bool init() override;
    // Keeps the world and makes the death box in it at (0, 0).
    void initPhysicsBody(b2World* world) override;
    void update(float dt) override;

    pf::Node* getRoleLayer() const { return m_pRoleLayer; }
    pf::Node* getObjectLayer() const { return m_pObjectLayer; }
    pf::Node* getTileLayer() const { return m_pTileLayer; }
    pf::Node* getDecorationLayer() const { return m_pDecorationLayer; }
    SceneAI* getPlanner() const { return m_pPlanner; }
    DeathBox* getDeathBox() const { return m_pDeathBox; }
    const std::vector<TileBase*>& getTiles() const { return m_tiles; }
    const std::vector<NpcBase*>& getNpcs() const { return m_npcs; }
    const std::vector<CoinArray*>& getCoinArrays() const { return m_coinArrays; }
    const std::vector<pf::Sprite*>& getDecorations() const { return m_decorations; }
    const std::map<int, int>& getShownColumns() const { return m_shownColumns; }
    int getLastShownX() const { return m_nLastShownX; }
    bool isGuideShown() const { return m_bGuideShown; }
    pf::DrawNode* getGuideDrawNode() const { return m_pGuideDrawNode; }

    // Clears the obstacles and creatures around the revive point (subclasses).
    virtual void reborn() {}
    // An object made during the run (peel 14, bombs 22 and 24-26) at (x, y).
    virtual void addNpc(int type, int x, int y);
    virtual void onRemoveBombsHandler(pf::EventCustom* event);
    virtual void guideDrawShow(pf::EventCustom* event);
    // Builds the columns not built yet from max(last built, x) up to the band's end.
    virtual void showSceneObjects(int x);
    virtual void showCoinArray(unsigned int* column, int index, int columnX);
    virtual void showNpc(unsigned int* column, int index, int columnX);
    // The object of a boss slot (codes 4048, 4049); none here.
    virtual NpcBase* createByType(int code, int x);
    // One body per run of neighbouring stumps or rocks.
    virtual void combineNearNpcs();

    void guideDraw(float dt);
    // Drawings for checking planned jumps; bound to no event. debugDraw: yellow
    // dots every 16 px along each arc of a list of tagPARABOLA_NODE pointers (user
    // data) at the normal speed and half the gravity; debugDraw2: green dots every
    // 4 px along the one arc (a tagPARABOLA_NODE) the user data points at.
    void debugDraw(pf::EventCustom* event);
    void debugDraw2(pf::EventCustom* event);
    // No other object of the same code within `dist` px and 400 px of height.
    bool isSingleNpc(unsigned int* column, int index, int columnX, int dist) const;
    static bool compareNpcItems(NpcBase* a, NpcBase* b);

protected:
    TerrainBase() = default;
    ~TerrainBase() override;

    // The revive clearing of both terrains.
    void clearAroundRevive();
    void allocateTile(int kind, int key);
    void addObject(NpcBase* object, float x, float y);
    void removeObjectAt(size_t index);

    std::vector<pf::Sprite*> m_decorations;
    std::vector<TileBase*> m_tiles;
    std::vector<CoinArray*> m_coinArrays;
    std::vector<NpcBase*> m_npcs;
    std::map<int, int> m_shownColumns;
    SceneAI::ColumnMap* m_pColInfo = nullptr;
    SceneAI* m_pPlanner = nullptr;
    pf::Node* m_pDecorationLayer = nullptr;
    pf::Node* m_pTileLayer = nullptr;
    pf::Node* m_pObjectLayer = nullptr;
    pf::Node* m_pRoleLayer = nullptr;
    DeathBox* m_pDeathBox = nullptr;
    int m_nLastShownX = -2048;
    int m_nGroupCounter = 0;
    float m_fSweepTimer = 0.0f;
    pf::DrawNode* m_pGuideDrawNode = nullptr;
    tagPARABOLA_NODE m_guideArc1;
    tagPARABOLA_NODE m_guideArc2;
    float m_guideMotion[2] = {0.0f, 0.0f};
    float m_fGuideTime = 0.0f;
    bool m_bGuideShown = false;
    pf::DrawNode* m_pDebugDrawNode = nullptr;
    pf::DrawNode* m_pDebugDraw2Node = nullptr;
};
