/*
 * Builds a rival's name-and-rank badge and keeps it pulsing over a unit. showOver is the way in
 * for units: it fills or clears the caller's slot, using create for the nodes and runPulse for the
 * motion. rankMark only decides what the mark is, so that choice needs no nodes.
 */
#include "units/RivalTitleBadge.h"

#include "data/RecordItem.h"
#include "data/VersusData.h"
#include "foundation/Utils.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"
#include "units/UnitAssets.h"

const char* const RivalTitleBadge::kRankFont = "fonts/Num2.fnt";

RivalTitleBadge::tagRANK_MARK RivalTitleBadge::rankMark(int rank)
{
    tagRANK_MARK mark;
    if (rank <= 3) {
        mark.kind = RANK_MARK_PICTURE;
        if (rank == 2)
            mark.text = UnitAssets::kRankSecondPicture;
        else if (rank == 3)
            mark.text = UnitAssets::kRankThirdPicture;
        else
            mark.text = UnitAssets::kRankChampionPicture;
    } else if (rank <= kTopNumberedRank) {
        // Rank 12 becomes the text "12"; a rank above the limit keeps the default kind, so no mark
        // is made.
        mark.kind = RANK_MARK_NUMBER;
        mark.text = std::to_string(rank);
    }
    return mark;
}

std::string RivalTitleBadge::sanitizeName(const std::string& raw)
{
    return cleanServerName(raw, kMaxNameChars);
}

pf::Sprite* RivalTitleBadge::create(const RecordItem& record)
{
    pf::Sprite* badge = pf::Sprite::create();
    if (badge == nullptr)
        return nullptr;

    // A label that cannot be made is left out, and the badge still goes up with its mark.
    pf::SystemLabel* name = pf::SystemLabel::create(sanitizeName(record.name), "", kNameFontSize);
    if (name != nullptr) {
        name->setTextColor(pf::Color4B(255, 0, 0, 255));
        name->setPosition(0.0f, kNameY);
        badge->addChild(name);
    }

    const tagRANK_MARK mark = rankMark(record.rank);
    pf::Node* markNode = nullptr;
    if (mark.kind == RANK_MARK_PICTURE) {
        markNode = pf::Sprite::create(mark.text);
    } else if (mark.kind == RANK_MARK_NUMBER) {
        pf::BitmapLabel* number = pf::BitmapLabel::create(mark.text, kRankFont, 0.0f, pf::TextHAlignment::CENTER);
        if (number != nullptr)
            number->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
        markNode = number;
    }
    if (markNode != nullptr) {
        markNode->setPosition(0.0f, 0.0f);
        badge->addChild(markNode);
    }
    return badge;
}

void RivalTitleBadge::runPulse(pf::Node* badge)
{
    if (badge == nullptr)
        return;
    // ScaleBy multiplies the current scale, so both resets are needed: restarted at 1.1, the pulse
    // would swing between 1.1 and 1.32.
    badge->stopAllActions();
    badge->setScale(1.0f);
    pf::ScaleBy* grow = pf::ScaleBy::create(0.5f, 1.2f);
    pf::ScaleBy* shrink = grow->reverse();
    badge->runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::EaseSineIn::create(grow), pf::EaseSineOut::create(shrink), nullptr)));
}

void RivalTitleBadge::showOver(pf::Node* parent, pf::Sprite*& slot, float y, bool show)
{
    if (!show) {
        if (slot != nullptr) {
            slot->removeFromParentAndCleanup(true);
            // Must be cleared with the removal, as the slot does not keep the badge alive; an
            // empty slot also makes the next show read the record afresh.
            slot = nullptr;
        }
        return;
    }
    if (slot == nullptr) {
        slot = create(VersusData::getInstance()->getRivalRecord());
        if (slot == nullptr)
            return;
        slot->setPosition(0.0f, y);
        parent->addChild(slot);
    }
    // Reached for an existing badge too, so showing it again restarts the pulse.
    runPulse(slot);
}
