// One timed state of a unit (a stun, a power mode, an action, a death): a type,
// a duration, two integer parameters and the owner's notice callback. Owned by
// the buff set that holds it and deleted right after its removal notice.
#pragma once

#include <functional>

// Buff type = category x 256 + index; a set holds one buff per category.
enum tagBUFF_TYPE_ENUM : int
{
    BUFF_NONE = 0,
    BUFF_IDLE = 1,
    BUFF_HAPPY = 2,
    BUFF_SCARE = 3,
    BUFF_RUN_IN_PLACE = 4,
    BUFF_STUN = 289,
    BUFF_TUMBLE = 290,
    BUFF_DEAD = 291,
    BUFF_GIANT = 305,
    BUFF_CASTER = 306,
    BUFF_FLY = 307,
    BUFF_BLINK = 308,
    BUFF_RUSH = 309,
    BUFF_RUSH_STOP = 310,
    BUFF_TURNHEAD = 513,
    BUFF_LAUGH = 514,
    BUFF_THROW = 515,
    BUFF_CATCH = 516,
    BUFF_BITTEN = 517,
    BUFF_FORM2 = 769,
    BUFF_FORM3 = 770,
    BUFF_FELL = 1108,
    BUFF_SHIELD = 1281,
};

// Notice codes handed to the owner's callback (buffs and skills alike).
enum : int
{
    BUFF_NOTICE_ADDED = 0,
    BUFF_NOTICE_REMOVED = 1,
    BUFF_NOTICE_EXPIRED = 2,
    BUFF_NOTICE_TICK = 3,
};

inline int buffCategoryOf(int type)
{
    return (type >> 8) & 0xFF;
}

class BuffItem;
using BuffCallback = std::function<void(int code, BuffItem* item, float seconds)>;

class BuffItem
{
public:
    BuffItem() = default;
    virtual ~BuffItem() = default;

    // Ticks the item: tick notice, then the expired notice when this tick used up
    // the time. 1 while time is left, -1 once it is gone.
    int update(float seconds);

    int type = 0;
    float duration = 0.0f;
    float remain = 0.0f;
    float elapsed = 0.0f;
    // Never read by the set; owners mark one-time steps in bits 0 and 1.
    unsigned flags = 0;
    int param1 = 0;
    int param2 = 0;
    BuffCallback callback;
};
