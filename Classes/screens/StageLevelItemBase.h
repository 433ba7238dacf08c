// A stage item: the face of one stage level with its number, lock and stars, and
// an invisible hit button that takes its touches. Its kinds are the cells of the
// stage selection and the stage badge of the run panels.
#pragma once

#include "SpriteBase.h"
#include "platform/ui/Widget.h"

namespace pf {
class BitmapLabel;
class Button;
class Ref;
class Sprite;
}

class StageLevelItemBase : public SpriteBase
{
public:
    static constexpr int kMaxStars = 3;

    bool init() override;
    virtual void onTouchBtnHandler(pf::Ref* sender, pf::Widget::TouchEventType type);
    virtual void onClickBtnHandler(pf::Ref* sender);
    virtual void selectCurrentItem() {}
    virtual void delayCallClickHandler(float dt) { (void)dt; }

    // Shows stage index 0..44 (level index + 1) of the chosen side; stored stars
    // are taken as 0..3.
    void setData(int index);
    void setCheckPos(bool check) { m_bCheckPos = check; }
    int getIndex() const { return m_nIndex; }
    // Always with the check off; else only while the item's world x lies
    // strictly inside 230..1050.
    bool getClickable() const;
    void setSelected(bool selected);
    // Not called by any screen: all three stars with a stronger pulse.
    void on3StarsPass();

    pf::Sprite* getFace() const { return m_face; }
    pf::Button* getHitButton() const { return m_hitButton; }
    pf::BitmapLabel* getNumberLabel() const { return m_numberLabel; }
    pf::Sprite* getStar(int slot) const { return slot >= 0 && slot < kMaxStars ? m_stars[slot] : nullptr; }
    bool isLocked() const { return m_bLocked; }

protected:
    StageLevelItemBase() = default;
    ~StageLevelItemBase() override = default;

    float m_fNormalScale = 1.3f;

private:
    pf::Sprite* makeStar(int slot, float pulse);

    pf::Sprite* m_face = nullptr;
    pf::Button* m_hitButton = nullptr;
    pf::BitmapLabel* m_numberLabel = nullptr;
    pf::Sprite* m_stars[kMaxStars] = {nullptr, nullptr, nullptr};
    int m_nIndex = 0;
    bool m_bLocked = false;
    bool m_bCheckPos = false;
};
