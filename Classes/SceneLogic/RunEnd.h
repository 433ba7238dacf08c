// The end rule the two gameplay scenes share: once the run is complete, the
// end comes after `delay` seconds, or earlier when the hero has run past the
// screen's right edge by 128 px with the opponent past it too or gone left.
#pragma once

class UnitBase;

struct tagRUN_END_RULE
{
    static bool isDue(float endTimer, float delay, const UnitBase* player, const UnitBase* enemy);
};
