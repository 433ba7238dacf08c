// The ranking list's table view: the engine table that also remembers whether a
// finger is on it and the content offset's y where the touch began, so that the
// list can tell a pull at its top from a push at its bottom.
#pragma once

#include "platform/ui/TableView.h"

class CustomTableView : public pf::TableView
{
public:
    // Autoreleased, with the data source set (not owned) and the rows laid out.
    static CustomTableView* create(pf::TableViewDataSource* dataSource, const pf::Size& viewSize);

    bool onTouchBegan(pf::Touch* touch, pf::Event* event) override;
    void onTouchMoved(pf::Touch* touch, pf::Event* event) override;
    void onTouchEnded(pf::Touch* touch, pf::Event* event) override;
    void onTouchCancelled(pf::Touch* touch, pf::Event* event) override;

    bool isTouching() const { return m_bTouching; }
    float getTouchOffsetY() const { return m_fTouchOffsetY; }

protected:
    CustomTableView() = default;

private:
    bool m_bTouching = false;
    float m_fTouchOffsetY = 0.0f;
};
