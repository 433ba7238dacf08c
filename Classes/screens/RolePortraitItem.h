// One page of the role upgrade screen's category carousel: the looping portrait
// of categories 1 to 3 of a side, or the still preview of the category beyond.
// The rabbit side's preview pulses once on every "role_cat_level".
#pragma once

#include "SpriteBase.h"

namespace pf {
class Button;
class EventCustom;
class SkeletonNode;
}

class RolePortraitItem : public SpriteBase
{
public:
    static constexpr float kPageWidth = 450.0f;
    static constexpr float kPageHeight = 640.0f;

    // Autoreleased; null when init fails.
    static RolePortraitItem* create();
    bool init() override;

    // Once, right after create: builds the page, then refreshes it once.
    void setData(int category, bool wolf);
    virtual void onUnlockCategoryHandler(pf::EventCustom* event);

    int getCategory() const { return m_nCategory; }
    bool isWolfSide() const { return m_bWolf; }
    pf::SkeletonNode* getPortrait() const { return m_portrait; }
    pf::Button* getPreview() const { return m_preview; }

protected:
    RolePortraitItem() = default;
    ~RolePortraitItem() override = default;

private:
    int m_nCategory = 0;
    bool m_bWolf = false;
    pf::SkeletonNode* m_portrait = nullptr;
    pf::Button* m_preview = nullptr;
};
