#include "SceneLogic/VersusModeAI.h"

#include "data/GlobalData.h"

void VersusModeAI::generate1(int x, bool flag)
{
    if (layRunUp())
        return;
    if (float(x) < kFlatFrom)
    {
        InfinityModeAI::generate1(x, flag);
        endPos = cursor;
        return;
    }
    // Only while the course ends within two screen widths, like the chunks.
    if (!(float(x) + 2.0f * GlobalData::sScreenWidth > float(cursor)))
        return;
    const int end = floorToTile(cursor + kFlatStep);
    for (int column = floorToTile(cursor); column < end; column += TILE_SIZE)
        putColumn(column, nullptr);
    cursor = end;
}
