/*
 * Draws a horizontal bar centred on its own origin, with background and fill each made of a left
 * cap, a stretched middle and a mirrored right cap. setSize lays out the pieces, stores their
 * widths and replaces the clipping rectangle, then calls setValue. setValue turns a value into a
 * filled length, slides the rectangle to it and moves the right fill cap to the end of the fill.
 * It relies on the widths stored by setSize, which is why init ends with a setSize call. Changing
 * the minimum or maximum shows only at the next setValue.
 */
#include "hud/ProgressBar.h"

#include "platform/ClippingNode.h"
#include "platform/DrawNode.h"
#include "platform/Sprite.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {
const char* const kBgdEnd = "Images/ui/stage/progressBar/barBgdEnd.png";
const char* const kBgd = "Images/ui/stage/progressBar/barBgd.jpg";
const char* const kBarEnd = "Images/ui/stage/progressBar/barEnd.png";
const char* const kBar = "Images/ui/stage/progressBar/bar.jpg";

// A missing piece counts as zero wide, so the layout sums work without it.
float widthOf(const pf::Sprite* sprite)
{
    return sprite != nullptr ? sprite->getContentSize().width : 0.0f;
}
} // namespace

ProgressBar* ProgressBar::create()
{
    auto* bar = new (std::nothrow) ProgressBar();
    if (bar != nullptr && bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

// Gives up the reference that setSize took on the current stencil; the clipping node manages its
// own.
ProgressBar::~ProgressBar()
{
    if (m_stencil != nullptr)
        m_stencil->release();
}

pf::Sprite* ProgressBar::piece(const char* image, const pf::Vec2& anchor, bool mirrored)
{
    pf::Sprite* sprite = pf::Sprite::create(image);
    // A zero width is refused because setSize and setValue divide by the width of the middle
    // pieces.
    if (sprite == nullptr || sprite->getContentSize().width <= 0.0f)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    if (mirrored)
        sprite->setScaleX(-1.0f);
    return sprite;
}

bool ProgressBar::init()
{
    if (!SpriteBase::init())
        return false;
    m_bgdLeft = piece(kBgdEnd, pf::Vec2(1.0f, 0.5f), false);
    m_bgdMiddle = piece(kBgd, pf::Vec2(0.0f, 0.5f), false);
    // The right cap is the left cap's image flipped around its right edge, so it extends to the
    // right of its position.
    m_bgdRight = piece(kBgdEnd, pf::Vec2(1.0f, 0.5f), true);
    m_fillLeft = piece(kBarEnd, pf::Vec2(1.0f, 0.5f), false);
    m_fillMiddle = piece(kBar, pf::Vec2(0.0f, 0.5f), false);
    m_fillRight = piece(kBarEnd, pf::Vec2(1.0f, 0.5f), true);
    for (pf::Sprite* sprite : {m_bgdLeft, m_bgdMiddle, m_bgdRight}) {
        if (sprite != nullptr)
            addChild(sprite);
    }
    m_fillHolder = pf::Sprite::create();
    for (pf::Sprite* sprite : {m_fillLeft, m_fillMiddle, m_fillRight}) {
        if (sprite != nullptr)
            m_fillHolder->addChild(sprite);
    }
    pf::ClippingNode* clip = pf::ClippingNode::create(nullptr);
    clip->setTag(kClipTag);
    clip->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    clip->setPosition(0.0f, 0.0f);
    addChild(clip);
    clip->addChild(m_fillHolder);
    setSize(static_cast<int>(m_fWidth), static_cast<int>(m_fHeight));
    return true;
}

void ProgressBar::setSize(int width, int height)
{
    if (width <= 40 || height <= 10)
        return;
    m_fWidth = static_cast<float>(width);
    m_fHeight = static_cast<float>(height);
    const float half = m_fWidth / 2.0f;
    m_fFillLeftWidth = widthOf(m_fillLeft);
    const float rightWidth = widthOf(m_fillRight);
    m_fCapsWidth = m_fFillLeftWidth + rightWidth;
    m_fFillMiddleWidth = widthOf(m_fillMiddle);

    // The left cap ends at leftX, where the middle begins, and the right cap begins at rightX.
    // With a width of 160 and caps of 12, these are -68 and 68, and the middle is stretched to
    // 136.
    const float leftX = m_fFillLeftWidth - half;
    const float rightX = half - rightWidth;
    for (pf::Sprite* sprite : {m_bgdLeft, m_bgdMiddle, m_fillLeft, m_fillMiddle}) {
        if (sprite != nullptr)
            sprite->setPosition(leftX, 0.0f);
    }
    for (pf::Sprite* sprite : {m_bgdRight, m_fillRight}) {
        if (sprite != nullptr)
            sprite->setPosition(rightX, 0.0f);
    }
    const float middle = m_fWidth - m_fCapsWidth;
    if (m_bgdMiddle != nullptr)
        m_bgdMiddle->setScaleX(middle / widthOf(m_bgdMiddle));
    if (m_fillMiddle != nullptr)
        m_fillMiddle->setScaleX(middle / m_fFillMiddleWidth);

    if (m_stencil != nullptr)
        m_stencil->release();
    m_stencil = drawShape();
    // drawShape returns an autoreleased node, so the bar needs its own reference to move the
    // stencil in later frames.
    m_stencil->retain();
    if (auto* clip = dynamic_cast<pf::ClippingNode*>(getChildByTag(kClipTag)))
        clip->setStencil(m_stencil);
    setValue(m_fValue);
}

// The rectangle is centred like the bar, so at x = 0 it uncovers the full width. As a stencil it
// only marks where the fill may appear; its green is not seen.
pf::DrawNode* ProgressBar::drawShape()
{
    pf::DrawNode* shape = pf::DrawNode::create();
    const float w = m_fWidth / 2.0f;
    const float h = m_fHeight / 2.0f;
    const std::vector<pf::Vec2> corners = {pf::Vec2(-w, -h), pf::Vec2(w, -h), pf::Vec2(w, h), pf::Vec2(-w, h)};
    const pf::Color4F green(0.0f, 1.0f, 0.0f, 1.0f);
    shape->drawPolygon(corners, green, 0.0f, green);
    return shape;
}

void ProgressBar::setValue(float value)
{
    // Keeps the division below from meeting a zero or negative range; written as a negation, it
    // also turns away limits that are not numbers.
    if (!(m_fMax > m_fMin))
        return;
    const float x = std::min(std::max(value, m_fMin), m_fMax);
    // For a width of 160 and a range of 0 to 100, the value 50 gives 80. The stencil then moves to
    // x = -80 and covers -160 to 0, which uncovers the left half.
    const float filled = m_fWidth * (x - m_fMin) / (m_fMax - m_fMin);
    if (m_stencil != nullptr)
        m_stencil->setPositionX(filled - m_fWidth);
    if (m_fillRight != nullptr)
        m_fillRight->setVisible(filled > m_fFillLeftWidth);
    const float half = m_fWidth / 2.0f;
    if (filled > m_fCapsWidth) {
        if (m_fillMiddle != nullptr) {
            m_fillMiddle->setVisible(true);
            // The middle takes what the caps leave. With caps of 12 and 80 filled it is 56 wide,
            // from -68 to -12, and the right cap follows from -12 to 0, exactly at the stencil's
            // edge.
            m_fillMiddle->setScaleX((filled - m_fCapsWidth) / m_fFillMiddleWidth);
        }
        if (m_fillRight != nullptr)
            m_fillRight->setPositionX(m_fFillLeftWidth + filled - m_fCapsWidth - half);
    } else {
        // There is no room for a middle, so the caps touch and the stencil cuts the excess: with
        // caps of 12 and 20 filled, 8 units of the right cap remain visible.
        if (m_fillMiddle != nullptr)
            m_fillMiddle->setVisible(false);
        if (m_fillRight != nullptr)
            m_fillRight->setPositionX(m_fFillLeftWidth - half);
    }
}
