// The overlay the home screen puts over itself when a game mode is chosen: it
// darkens the screen, swallows every touch, shows the loading text and 0.2 s
// later loads the game's images and fills the skeleton pools on the game
// thread (the frame lasts as long as that takes), then sends LOADING_COMPLETE.
#pragma once

#include "foundation/SpineItemPool.h"
#include "platform/nodes/Sprite.h"

#include <string>
#include <vector>

class WaitForLoading : public pf::Sprite
{
public:
    static constexpr float kLoadDelay = 0.2f;

    // One pool the loading fills: skeleton files, ready instances, and the set-up
    // of every new instance.
    struct tagPOOL_SETUP
    {
        const char* name;
        int count;
        SpineItemPool::BrandNewCallback setup;
    };

    // Autoreleased; null when init fails. The creator listens to LOADING_COMPLETE
    // first and adds the overlay at z 999.
    static WaitForLoading* create();
    bool init() override;

    // The loading step: the images in list order, the pools, then the event, always.
    void delayCall(float dt);

    // The 245 image paths, in load order.
    static const std::vector<std::string>& getPreloadList();
    // The five pools in creation order.
    static const std::vector<tagPOOL_SETUP>& getPoolSetups();
    // Makes the pools of the table that do not exist yet; a pool that exists
    // is left as it is.
    static void createPools();

protected:
    WaitForLoading() = default;
};
