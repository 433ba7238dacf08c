/*
 * Shows a tree as a child sprite of a plain node, so a change of picture set replaces the child
 * and leaves the node's position alone. The picture name is resolved once at construction and
 * again on each scene change.
 */
#include "SceneLogic/BgdTreeItem.h"

#include <new>

#include "SceneLogic/NearBgd.h"
#include "data/GlobalData.h"

BgdTreeItem::BgdTreeItem(const std::string& kindPicture)
    : m_strPictureName(NearBgd::getTreeName(kindPicture, GlobalData::sbGobi))
{
}

BgdTreeItem* BgdTreeItem::create(const std::string& kindPicture)
{
    BgdTreeItem* tree = new (std::nothrow) BgdTreeItem(kindPicture);
    if (tree && tree->init())
    {
        tree->autorelease();
        return tree;
    }
    delete tree;
    return nullptr;
}

bool BgdTreeItem::init()
{
    if (!pf::Sprite::init())
        return false;
    showPicture();
    return true;
}

void BgdTreeItem::showPicture()
{
    if (pf::Sprite* picture = pf::Sprite::create(m_strPictureName))
    {
        picture->setAnchorPoint(pf::Vec2(0.5f, 0.0f));
        addChild(picture);
    }
}

void BgdTreeItem::onChangeScene()
{
    // The lookup starts from the name now shown, so after a swap it is no longer the kind picture
    // given to create().
    const std::string name = NearBgd::getTreeName(m_strPictureName, GlobalData::sbGobi);
    if (name == m_strPictureName)
        return;
    removeAllChildren();
    m_strPictureName = name;
    showPicture();
}
