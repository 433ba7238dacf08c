// One tree of the tree layer, drawn bottom-centre on its position in the
// picture set that GlobalData::sbGobi selects.
#pragma once

#include <string>

#include "platform/Sprite.h"

class BgdTreeItem : public pf::Sprite
{
public:
    // kindPicture: the kind's mountain-set picture. Autoreleased, or null.
    static BgdTreeItem* create(const std::string& kindPicture);

    bool init() override;
    // Swaps to the picture of the current set when it differs.
    void onChangeScene();
    const std::string& getPictureName() const { return m_strPictureName; }

protected:
    explicit BgdTreeItem(const std::string& kindPicture);
    void showPicture();

private:
    std::string m_strPictureName;
};
