#include "objects/Coin.h"

#include <new>

Coin::Coin(int attract, int kind) : m_nAutoAttract(attract), m_nKind(kind)
{
    setUserData(&m_nTouchState);
}

Coin::~Coin()
{
    m_nTouchState = -1;
}

Coin* Coin::create(int attract, int kind)
{
    Coin* coin = new (std::nothrow) Coin(attract, kind);
    if (coin && coin->init())
    {
        coin->autorelease();
        return coin;
    }
    delete coin;
    return nullptr;
}

bool Coin::init()
{
    // Missing art is quiet: the coin still counts, without a picture.
    if (initWithFile(m_nKind ? "Images/gem.png" : "Images/specie.png"))
        return true;
    return pf::Sprite::init();
}

void Coin::update(float) {}
