/*
 * Creates an autoreleased player, or returns null when init() fails.
 */
#include "objects/TestPlayer.h"

TestPlayer* TestPlayer::create()
{
    auto* player = new TestPlayer();
    if (player->init()) {
        player->autorelease();
        return player;
    }
    delete player;
    return nullptr;
}
