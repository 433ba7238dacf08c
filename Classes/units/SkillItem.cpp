/*
 * Counts one skill's time down and reports each step to its callback.
 */
#include "units/SkillItem.h"

#include "units/BuffItem.h"

int SkillItem::update(float seconds)
{
    // Worked out before the subtraction, so a skill already at zero does not expire twice.
    const bool runsOut = remain > 0.0f && remain <= seconds;
    elapsed += seconds;
    remain -= seconds;
    if (callback)
        callback(BUFF_NOTICE_TICK, this, seconds);
    if (runsOut && callback)
        callback(BUFF_NOTICE_EXPIRED, this, seconds);
    return remain > 0.0f ? 1 : -1;
}
