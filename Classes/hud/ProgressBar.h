// A horizontal bar of fixed images whose filled part is revealed by a clipping
// rectangle: background caps and middle, and the same three fill pieces inside
// a clipping node (tag 273). A piece whose image is missing or has no width is
// left out. Call setSize, setMax (setMin), setValue, then place it.
#pragma once

#include "SpriteBase.h"

namespace pf {
class ClippingNode;
class DrawNode;
class Sprite;
}

class ProgressBar : public SpriteBase
{
public:
    static constexpr int kClipTag = 273;

    // 160 x 32, showing 50 of 0..100; null on failure.
    static ProgressBar* create();
    bool init() override;
    void update(float) override {}

    // Ignored unless width > 40 and height > 10; shows the stored value 50 again.
    virtual void setSize(int width, int height);
    virtual void setMax(float max) { m_fMax = max; }
    virtual void setMin(float min) { m_fMin = min; }
    // Clamped to the range; nothing when max is not above min. Not stored.
    virtual void setValue(float value);
    // A new stencil rectangle of the current size (autoreleased).
    virtual pf::DrawNode* drawShape();

    float getWidth() const { return m_fWidth; }
    float getHeight() const { return m_fHeight; }
    pf::Node* getStencil() const { return m_stencil; }
    pf::Sprite* getFillMiddle() const { return m_fillMiddle; }
    pf::Sprite* getFillRightCap() const { return m_fillRight; }
    pf::Sprite* getFillLeftCap() const { return m_fillLeft; }
    pf::Sprite* getBackgroundMiddle() const { return m_bgdMiddle; }
    pf::Sprite* getBackgroundRightCap() const { return m_bgdRight; }

protected:
    ProgressBar() = default;
    ~ProgressBar() override;

private:
    static pf::Sprite* piece(const char* image, const pf::Vec2& anchor, bool mirrored);

    pf::Sprite* m_bgdLeft = nullptr;
    pf::Sprite* m_bgdMiddle = nullptr;
    pf::Sprite* m_bgdRight = nullptr;
    pf::Sprite* m_fillLeft = nullptr;
    pf::Sprite* m_fillMiddle = nullptr;
    pf::Sprite* m_fillRight = nullptr;
    pf::Sprite* m_fillHolder = nullptr;
    pf::Node* m_stencil = nullptr;
    float m_fMax = 100.0f;
    float m_fMin = 0.0f;
    float m_fValue = 50.0f;
    float m_fWidth = 160.0f;
    float m_fHeight = 32.0f;
    float m_fCapsWidth = 0.0f;
    float m_fFillMiddleWidth = 10.0f;
    float m_fFillLeftWidth = 0.0f;
};
