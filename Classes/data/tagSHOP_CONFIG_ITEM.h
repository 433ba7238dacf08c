// One row of the shop file "Configs/store.plist": an item's price and currency.
#pragma once

#include <string>

struct tagSHOP_CONFIG_ITEM
{
    tagSHOP_CONFIG_ITEM(const std::string& name, int price, int index, int costType)
        : name(name), price(price), index(index), costType(costType)
    {
    }

    std::string name;
    int price;
    int index;     // the row number - 1
    int costType;  // 0 coins, anything else jewels
};
