#include "units/RivalTitleBadge.h"

#include "data/RecordItem.h"
#include "data/VersusData.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"
#include "units/UnitAssets.h"

#include <cstdint>

const char* const RivalTitleBadge::kRankFont = "fonts/Num2.fnt";

namespace {

const char* const kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the valid sequence starting at text[i] and its code point, or 0.
size_t decodeUtf8(const std::string& text, size_t i, uint32_t& codePoint)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    uint32_t value = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

bool isControl(uint32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

} // namespace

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
        mark.kind = RANK_MARK_NUMBER;
        mark.text = std::to_string(rank);
    }
    return mark;
}

std::string RivalTitleBadge::sanitizeName(const std::string& raw)
{
    std::string out;
    int chars = 0;
    size_t i = 0;
    while (i < raw.size() && chars < kMaxNameChars) {
        uint32_t codePoint = 0;
        const size_t length = decodeUtf8(raw, i, codePoint);
        if (length == 0) {
            out += kReplacement;
            ++chars;
            ++i;
            continue;
        }
        if (!isControl(codePoint)) {
            out.append(raw, i, length);
            ++chars;
        }
        i += length;
    }
    return out;
}

pf::Sprite* RivalTitleBadge::create(const RecordItem& record)
{
    pf::Sprite* badge = pf::Sprite::create();
    if (badge == nullptr)
        return nullptr;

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
    runPulse(slot);
}
