// The icon of a bought item that flies in an arc from its shop row to the bag and
// removes itself on arrival. It owns its parameter record.
#pragma once

#include "SpriteBase.h"

#include <string>

struct tagBUYITEM_PARAM
{
    tagBUYITEM_PARAM(const std::string& name, int price, int count, float x, float y)
        : name(name), price(price), count(count), x(x), y(y)
    {
    }
    std::string name;
    int price;
    int count;
    float x, y;  // world position where the flight starts
};

class BuyItemEffect : public SpriteBase
{
public:
    // Takes `param`; builds nothing until init. Not autoreleased: the maker does it.
    explicit BuyItemEffect(tagBUYITEM_PARAM* param) : m_param(param) {}
    // The icon and its "x%d" label.
    bool init() override;
    // To (x, y) of the parent in 1.0 s, rising to 500 on the way; then removeThis.
    void flyTo(float x, float y);
    void removeThis();
    const tagBUYITEM_PARAM* getItemInfo() const { return m_param; }

protected:
    ~BuyItemEffect() override;

private:
    tagBUYITEM_PARAM* m_param;
};
