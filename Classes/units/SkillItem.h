// One timed skill of a unit, keyed by an id; owned by its skill set. The same
// notice codes as the buffs (BuffItem.h).
#pragma once

#include <functional>

struct SkillItem;
using SkillCallback = std::function<void(int code, SkillItem* item, float seconds)>;

struct SkillItem
{
    // As BuffItem::update: tick notice, expired notice when this tick used up the
    // time; 1 while time is left, -1 once it is gone.
    int update(float seconds);

    // Copies every field, the callback included (the default assignment).
    SkillItem& operator=(const SkillItem& other) = default;

    int id = 0;
    float duration = 0.0f;
    float elapsed = 0.0f;
    float remain = 0.0f;
    SkillCallback callback;
    void* userData = nullptr; // the adder's; never read by the set
};
