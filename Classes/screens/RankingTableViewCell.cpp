/*
 * Builds a row's nodes once in init, for the game mode read there, and redraws them from a record
 * each time setData runs. The labels and the holder stay for the cell's life. The side icon and
 * medals are dropped and made again per record, and the background is swapped only when the row
 * changes between own and other. The holder is drawn above the background, so icons and medals are
 * put in it.
 */
#include "screens/RankingTableViewCell.h"

#include "data/GlobalData.h"
#include "data/RecordItem.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"

#include <new>
#include <string>

namespace {
// Callers ask only for ranks up to 3, so the last branch means rank 3; a rank of 0 or below gets
// the champion image.
const char* medalImage(int rank)
{
    if (rank <= 1)
        return "Images/ui/rank/champion.png";
    return rank == 2 ? "Images/ui/rank/second.png" : "Images/ui/rank/third.png";
}
} // namespace

RankingTableViewCell* RankingTableViewCell::create()
{
    auto* cell = new (std::nothrow) RankingTableViewCell();
    if (cell != nullptr && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool RankingTableViewCell::init()
{
    if (!pf::TableViewCell::init())
        return false;
    // The mode is kept for the cell's life: init makes the distance label only outside the battle
    // ranking, and setData tests the same flag before touching it.
    m_bBattle = GlobalData::getInstance()->getGameMode() == GlobalData::GAME_MODE_VERSUS;
    m_holder = pf::Sprite::create();
    m_holder->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
    m_holder->setPositionX(30.0f);
    addChild(m_holder, 1);
    m_nameLabel = pf::SystemLabel::create("", "", 24.0f);
    m_nameLabel->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
    m_nameLabel->setPosition(106.0f, 42.0f);
    addChild(m_nameLabel);
    m_placeLabel = pf::BitmapLabel::create("0", "fonts/Num2.fnt", 0.0f, pf::TextHAlignment::RIGHT);
    // Anchored at the right edge, so longer numbers grow to the left and the column stays aligned.
    m_placeLabel->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
    m_placeLabel->setPosition(m_bBattle ? 270.0f : 390.0f, 42.0f);
    addChild(m_placeLabel);
    if (!m_bBattle) {
        m_distanceLabel = pf::BitmapLabel::create("0", "fonts/Number.fnt", 0.0f, pf::TextHAlignment::RIGHT);
        m_distanceLabel->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
        m_distanceLabel->setPosition(300.0f, 40.0f);
        addChild(m_distanceLabel);
    }
    return true;
}

// Takes the pointer by reference so that the field itself becomes null; a second call then does
// nothing.
void RankingTableViewCell::removeNode(pf::Sprite*& node)
{
    if (node == nullptr)
        return;
    node->removeFromParentAndCleanup(true);
    node = nullptr;
}

void RankingTableViewCell::setData(const RecordItem* record)
{
    // Cells are reused, so what the last record added goes first, even for a null record, which
    // leaves the labels and background as they were.
    removeNode(m_sideIcon);
    removeNode(m_battleMedal);
    removeNode(m_medal);
    if (record == nullptr)
        return;
    const bool own = record->ownEntry;
    if (m_background == nullptr || own != m_bOwnRowShown) {
        m_bOwnRowShown = own;
        removeNode(m_background);
        m_background = pf::Sprite::create(own ? "Images/ui/rank/selected.png" : "Images/ui/rank/itemPanel.png");
        // A cell that showed the own row may still be pulsing; without the stop and the reset,
        // another player's row would go on pulsing or keep a scale between 1 and 1.05.
        stopAllActions();
        setScale(1.0f);
        if (m_background != nullptr) {
            m_background->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
            m_background->setPosition(own ? pf::Vec2(18.0f, -10.0f) : pf::Vec2(30.0f, 0.0f));
            addChild(m_background, 0);
        }
    }
    if (own) {
        stopAllActions();
        // ScaleBy multiplies the current scale, so the pulse has to start at 1: begun at 1.04 it
        // would swing between 1.04 and 1.092.
        setScale(1.0f);
        pf::ScaleBy* grow = pf::ScaleBy::create(0.5f, 1.05f);
        runAction(pf::RepeatForever::create(
            pf::Sequence::create(pf::EaseSineInOut::create(grow), pf::EaseSineInOut::create(grow->reverse()))));
    }
    m_nameLabel->setString(record->name);
    m_placeLabel->setString(std::to_string(record->rank));
    m_sideIcon = pf::Sprite::create(record->wolfSide ? "Images/ui/pelvor.png" : "Images/ui/skarrow.png");
    if (m_sideIcon != nullptr) {
        m_sideIcon->setScale(0.8f);
        m_sideIcon->setPosition(record->wolfSide ? pf::Vec2(50.0f, 46.0f) : pf::Vec2(50.0f, 44.0f));
        m_holder->addChild(m_sideIcon);
    }
    if (!m_bBattle) {
        m_distanceLabel->setString(std::to_string(record->distance));
        // Places 1 to 3 show a medal instead of the number; place 4 shows "4".
        m_placeLabel->setVisible(record->rank > 3);
        if (record->rank <= 3) {
            m_medal = pf::Sprite::create(medalImage(record->rank));
            if (m_medal != nullptr) {
                m_medal->setPosition(360.0f, 44.0f);
                m_holder->addChild(m_medal);
            }
        }
        return;
    }
    // Battle ranking only from here. The title badge takes m_medal, so the place medal needs
    // m_battleMedal, as a row can show both: title 2 at place 1 loads honour/2.png and the
    // champion medal.
    if (record->title > 0) {
        // A title the art does not know shows no badge.
        m_medal = pf::Sprite::create("Images/ui/honour/" + std::to_string(record->title) + ".png");
        if (m_medal != nullptr) {
            m_medal->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
            m_medal->setPosition(394.0f, 40.0f);
            m_holder->addChild(m_medal);
        }
    }
    m_placeLabel->setVisible(record->rank > 3);
    if (record->rank <= 3) {
        m_battleMedal = pf::Sprite::create(medalImage(record->rank));
        if (m_battleMedal != nullptr) {
            m_battleMedal->setPosition(250.0f, 42.0f);
            m_holder->addChild(m_battleMedal);
        }
    }
}
