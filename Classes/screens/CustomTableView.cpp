/*
 * Each touch handler forwards to the engine table and updates the finger flag or the starting
 * offset around that call.
 */
#include "screens/CustomTableView.h"

#include <new>

CustomTableView* CustomTableView::create(pf::TableViewDataSource* dataSource, const pf::Size& viewSize)
{
    auto* table = new (std::nothrow) CustomTableView();
    if (table == nullptr || !table->initWithViewSize(viewSize, nullptr)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    // Init was given no source, so it is set here, before the rows are laid out from it.
    table->setDataSource(dataSource);
    table->updateCellPositions();
    return table;
}

bool CustomTableView::onTouchBegan(pf::Touch* touch, pf::Event* event)
{
    const bool taken = pf::TableView::onTouchBegan(touch, event);
    m_bTouching = true;
    m_fTouchOffsetY = getContentOffset().y;
    return taken;
}

void CustomTableView::onTouchMoved(pf::Touch* touch, pf::Event* event)
{
    pf::TableView::onTouchMoved(touch, event);
    m_bTouching = true;
}

void CustomTableView::onTouchEnded(pf::Touch* touch, pf::Event* event)
{
    // Cleared before the base call, so code run from there already sees the finger lifted.
    m_bTouching = false;
    pf::TableView::onTouchEnded(touch, event);
}

void CustomTableView::onTouchCancelled(pf::Touch* touch, pf::Event* event)
{
    m_bTouching = false;
    pf::TableView::onTouchCancelled(touch, event);
}
