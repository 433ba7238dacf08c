// The tree layer: scrolls at 0.4 of the distance and fills each 2048 px block
// of layer space that comes into reach with trees at four 512 px slots (a slot
// 1024 px or more after the last tree always gets one, the others by chance),
// removing at most one tree a frame once it is left of the view.
#pragma once

#include <string>
#include <vector>

#include "platform/Sprite.h"

class BgdTreeItem;

class NearBgd : public pf::Sprite
{
public:
    static constexpr float kRate = 0.4f;
    static constexpr int kBlock = 2048;
    static constexpr int kSlot = 512;
    static constexpr int kEmpty = -32768;

    // One weighted tree kind; its draw range follows the kinds made before it.
    struct tagTREE_NAME_RATE
    {
        tagTREE_NAME_RATE(const std::string& name, unsigned rate);

        std::string name;
        unsigned rate;
        int from;
        int to;

        static unsigned sTotalRate;
    };
    static const tagTREE_NAME_RATE s_treeKinds[3];

    static NearBgd* create();

    bool init() override;
    void update(float dt) override;
    BgdTreeItem* createRandomTree();
    // Removes every tree and starts again from nothing.
    void resetNow();
    // Every tree to the picture set of GlobalData::sbGobi.
    void onChangeScene();
    // A tree picture in the city set (true) or the mountain set.
    static std::string getTreeName(const std::string& name, bool city);

    const std::vector<BgdTreeItem*>& getTrees() const { return m_trees; }
    int getBlockStart() const { return m_nBlockStart; }

protected:
    NearBgd() = default;
    ~NearBgd() override;

private:
    std::vector<BgdTreeItem*> m_trees;  // retained, oldest first
    int m_nBlockStart = kEmpty;
    int m_nLastTreeX = kEmpty;
    float m_fLastVertShift = 0.0f;
};
