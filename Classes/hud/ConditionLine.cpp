/*
 * Lays out one tier from left to right. init places the stars, then walks the conditions with a
 * running x that each addColumn call moves on, and the final x becomes the layout width the owner
 * uses for centring. For example, a tier with only kills and coins puts its icons at 420 and 590
 * and ends with a width of 760.
 */
#include "hud/ConditionLine.h"

#include "data/ConditionItem.h"
#include "data/GlobalData.h"
#include "hud/SparkleStar.h"
#include "platform/nodes/BitmapLabel.h"

#include <new>
#include <string>

namespace {
constexpr float kAdvance = 170.0f;
constexpr float kPerfectAdvance = 340.0f;
constexpr int kMaxShownDeaths = 998;

void addIcon(pf::Node* line, const char* name, const char* image, float x)
{
    pf::Sprite* icon = pf::Sprite::create(image);
    if (icon == nullptr)
        return;
    icon->setName(name);
    // Anchored at the middle of the left edge, so x is where the picture begins, whatever its
    // width.
    icon->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
    icon->setPosition(x, 0.0f);
    line->addChild(icon);
}
} // namespace

ConditionLine* ConditionLine::create(const ConditionItem* item)
{
    auto* line = new (std::nothrow) ConditionLine(item);
    if (line != nullptr && line->init()) {
        line->autorelease();
        return line;
    }
    delete line;
    return nullptr;
}

void ConditionLine::addColumn(const char* name, const char* icon, int value, float labelOffset, float advance,
                              float& x)
{
    addIcon(this, name, icon, x);
    pf::BitmapLabel* number = pf::BitmapLabel::create(std::to_string(value), "fonts/Number.fnt");
    number->setName(std::string(name) + "Num");
    number->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    number->setPosition(x + labelOffset, 0.0f);
    addChild(number);
    // x moves on even if the icon could not be created, so the later columns keep their places.
    x += advance;
}

bool ConditionLine::init()
{
    if (!pf::Sprite::init())
        return false;
    float x = kFirstColumnX;
    // Without a tier the line stays empty and reports a width of 420.
    if (m_item == nullptr) {
        m_nLayoutWidth = static_cast<int>(x);
        return true;
    }
    for (int k = 0; k < m_item->getStars() && k < 3; ++k) {
        if (SparkleStar* star = SparkleStar::create()) {
            star->setName("star" + std::to_string(k + 1));
            // Stars run from right to left: star1 at 280, star2 at 170, star3 at 60.
            star->setPosition(280.0f - 110.0f * static_cast<float>(k), 0.0f);
            addChild(star);
        }
    }
    const bool wolf = GlobalData::getInstance()->getWolfPlayer();
    bool any = false;
    if (m_item->getKills() > 0) {
        addColumn("kills", wolf ? "Images/ui/skarrow.png" : "Images/ui/pelvor.png", m_item->getKills(),
                  wolf ? 116.0f : 90.0f, kAdvance, x);
        any = true;
    }
    // Zero is a real limit here, meaning no death is allowed, so the test differs from the others,
    // where 0 means no condition. Negative values and those above 998 mean that deaths don't
    // count.
    if (m_item->getDeaths() >= 0 && m_item->getDeaths() <= kMaxShownDeaths) {
        if (pf::Sprite* lessEqual = pf::Sprite::create("Images/ui/stage/textLessEqual.png")) {
            lessEqual->setName("lessEqual");
            // Placed before addColumn, which moves x on to the next column.
            lessEqual->setPosition(x + 80.0f, 0.0f);
            addChild(lessEqual);
        }
        addColumn("deaths", "Images/ui/stage/redSkull.png", m_item->getDeaths(), 105.0f, kAdvance, x);
        any = true;
    }
    if (m_item->getCoins() > 0) {
        addColumn("coins", "Images/specie.png", m_item->getCoins(), 90.0f, kAdvance, x);
        any = true;
    }
    if (m_item->getJewels() > 0) {
        addColumn("jewels", "Images/gem.png", m_item->getJewels(), 90.0f, kAdvance, x);
        any = true;
    }
    if (m_item->getPerfects() > 0) {
        addColumn("perfects", "Images/effect/flawless.png", m_item->getPerfects(), 260.0f, kPerfectAdvance, x);
        any = true;
    }
    if (!any) {
        addIcon(this, "pass", "Images/ui/stage/textPass.png", x);
        x += kAdvance;
    }
    m_nLayoutWidth = static_cast<int>(x);
    return true;
}
