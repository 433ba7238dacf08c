// One row of the ranking list: the side icon, the name, the place (or a medal
// for places 1 to 3), the distance in the distance ranking and the title badge
// in the battle ranking. The own row has a look of its own and pulses.
#pragma once

#include "platform/ui/TableViewCell.h"

class RecordItem;
namespace pf {
class BitmapLabel;
class Sprite;
class SystemLabel;
}

class RankingTableViewCell : public pf::TableViewCell
{
public:
    // Autoreleased; laid out for the ranking of the current game mode.
    static RankingTableViewCell* create();
    bool init() override;
    // Shows the record (read only here, not kept).
    void setData(const RecordItem* record);

    pf::SystemLabel* getNameLabel() const { return m_nameLabel; }
    pf::BitmapLabel* getPlaceLabel() const { return m_placeLabel; }
    pf::BitmapLabel* getDistanceLabel() const { return m_distanceLabel; }
    pf::Sprite* getMedal() const { return m_medal; }
    pf::Sprite* getBattleMedal() const { return m_battleMedal; }
    bool isOwnRowShown() const { return m_bOwnRowShown; }

protected:
    RankingTableViewCell() = default;

private:
    void removeNode(pf::Sprite*& node);

    pf::Sprite* m_holder = nullptr;
    pf::Sprite* m_background = nullptr;
    pf::Sprite* m_sideIcon = nullptr;
    pf::Sprite* m_medal = nullptr;  // the medal, or the title badge in the battle ranking
    pf::Sprite* m_battleMedal = nullptr;
    pf::SystemLabel* m_nameLabel = nullptr;
    pf::BitmapLabel* m_placeLabel = nullptr;
    pf::BitmapLabel* m_distanceLabel = nullptr;
    bool m_bOwnRowShown = false;
    bool m_bBattle = false;
};
