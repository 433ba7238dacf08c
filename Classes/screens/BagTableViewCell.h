// One bag row: an owned item's icon and count. It listens to "update_item_num"
// for its whole life (also while waiting for reuse).
#pragma once

#include "platform/ui/TableViewCell.h"

#include <string>

namespace pf {
class BitmapLabel;
class CustomListener;
class EventCustom;
class Sprite;
}

class BagTableViewCell : public pf::TableViewCell
{
public:
    static BagTableViewCell* create();
    bool init() override;
    // Shows `name` with its oldest queued count, else its live count.
    void setData(const std::string& name);
    void onUpdateItemNumHandler(pf::EventCustom* event);

    const std::string& getName() const { return m_name; }
    pf::BitmapLabel* getCountLabel() const { return m_countLabel; }

protected:
    BagTableViewCell() = default;
    ~BagTableViewCell() override;

private:
    pf::Sprite* m_background = nullptr;
    pf::Sprite* m_icon = nullptr;
    pf::BitmapLabel* m_countLabel = nullptr;
    pf::CustomListener* m_listener = nullptr;
    std::string m_name;
};
