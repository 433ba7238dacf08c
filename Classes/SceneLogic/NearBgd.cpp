/*
 * Keeps a scrolling row of trees filled ahead of the view. Each update moves the layer, drops a
 * tree that has gone by, then fills blocks until the last one starts at least 2048 px past the
 * scroll position. Tree kinds are drawn by weight from ranges built once at static initialisation.
 */
#include "SceneLogic/NearBgd.h"

#include <new>

#include "SceneLogic/BgdTreeItem.h"
#include "data/GlobalData.h"
#include "platform/Random.h"

unsigned NearBgd::tagTREE_NAME_RATE::sTotalRate = 0;

NearBgd::tagTREE_NAME_RATE::tagTREE_NAME_RATE(const std::string& name, unsigned rate)
    : name(name), rate(rate), from(int(sTotalRate))
{
    // The running total gives each kind a half-open range: weights 3, 4 and 1 become 0-3, 3-7 and
    // 7-8, so a draw of 3 picks the second kind.
    sTotalRate += rate;
    to = int(sTotalRate);
}

const NearBgd::tagTREE_NAME_RATE NearBgd::s_treeKinds[3] = {
    {"plant1.png", 3},
    {"plant2.png", 4},
    {"plant3.png", 1},
};

NearBgd* NearBgd::create()
{
    NearBgd* layer = new (std::nothrow) NearBgd();
    if (layer && layer->init())
    {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

NearBgd::~NearBgd()
{
    for (BgdTreeItem* tree : m_trees)
        tree->release();
}

bool NearBgd::init()
{
    if (!pf::Sprite::init())
        return false;
    resetNow();
    return true;
}

void NearBgd::resetNow()
{
    for (BgdTreeItem* tree : m_trees)
    {
        tree->removeFromParentAndCleanup(true);
        tree->release();
    }
    m_trees.clear();
    // With both marks far to the left, the next update sees a new block and its first slot always
    // gets a tree.
    m_nBlockStart = kEmpty;
    m_nLastTreeX = kEmpty;
}

std::string NearBgd::getTreeName(const std::string& name, bool city)
{
    static const char* const kMountain[3] = {"plant1.png", "plant2.png", "plant3.png"};
    static const char* const kCity[3] = {"plant4.png", "plant5.png", "plant6.png"};
    for (int i = 0; i < 3; ++i)
    {
        if (city && name == kMountain[i])
            return kCity[i];
        if (!city && name == kCity[i])
            return kMountain[i];
    }
    return name;
}

BgdTreeItem* NearBgd::createRandomTree()
{
    const int r = pf::Random::nextInt(0, int(tagTREE_NAME_RATE::sTotalRate) - 1);
    for (const tagTREE_NAME_RATE& kind : s_treeKinds)
    {
        if (kind.from <= r && r < kind.to)
            return BgdTreeItem::create(kind.name);
    }
    return nullptr;
}

void NearBgd::update(float)
{
    GlobalData* data = GlobalData::getInstance();
    const float v = data->getVertPosY() * kRate;
    const float s = data->getDistance() * kRate;
    // Only the change in vertical shift is applied, so a y offset set from elsewhere survives.
    setPosition(-s, m_fLastVertShift + getPositionY() - v);
    m_fLastVertShift = v;

    for (size_t i = 0; i < m_trees.size(); ++i)
    {
        if (m_trees[i]->getPositionX() + 256.0f < s)
        {
            m_trees[i]->removeFromParentAndCleanup(true);
            m_trees[i]->release();
            m_trees.erase(m_trees.begin() + long(i));
            // The erase has shifted the list, so the loop stops; further trees wait for later
            // frames.
            break;
        }
    }

    const int end = int(s + float(kBlock));
    float p = float(m_nBlockStart) > s ? float(m_nBlockStart) : s;
    do
    {
        // The shift divides by 2048 and rounds down. From a fresh start at s = 0, the first pass
        // fills block 0 and the second block 1, whose start of 2048 ends the loop.
        const int block = int(p) >> 11;
        if (block != (m_nBlockStart >> 11))
        {
            m_nBlockStart = block * kBlock;
            for (int x = m_nBlockStart; x < m_nBlockStart + kBlock; x += kSlot)
            {
                // After a tree at 0, slot 512 is left to chance, but slot 1024 is certain if 512
                // stayed empty.
                if (x - m_nLastTreeX > kSlot || pf::Random::nextInt(0, 100) <= 49)
                {
                    BgdTreeItem* tree = createRandomTree();
                    if (!tree)
                        continue;
                    tree->setPosition(float(x), 0.0f);
                    addChild(tree);
                    tree->retain();
                    m_trees.push_back(tree);
                    m_nLastTreeX = x;
                }
            }
        }
        p += float(kBlock);
    } while (m_nBlockStart < end);
}

void NearBgd::onChangeScene()
{
    for (BgdTreeItem* tree : m_trees)
        tree->onChangeScene();
}
