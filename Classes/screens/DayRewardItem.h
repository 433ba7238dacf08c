// One cell of the login reward panel: the day's label, item and count, the
// highlight on today and the stamp once claimed.
#pragma once

#include "platform/nodes/Sprite.h"

class DayRewardItem : public pf::Sprite
{
public:
    // Autoreleased; null when init fails. An empty sprite with the cell background.
    static DayRewardItem* create();
    bool init() override;
    // Stores the login day and reward code and builds the cell.
    void setArgs(int day, int code);
    // When the cell's day is claimed: the stamp lands (scale 8 to 1 in 0.3 s).
    void updateOnChange();

    int getDay() const { return m_nDay; }
    int getCode() const { return m_nCode; }

protected:
    DayRewardItem() = default;
    ~DayRewardItem() override = default;

private:
    int m_nDay = 0;
    int m_nCode = 0;
};
