// A group of coins laid out from a coin pattern, 64 px apart, the top row
// highest. Coins are made column by column as the screen's right edge reaches
// them, plus one more each frame. Taking every coin of an ordinary terrain
// array sends PERFECT_COINS once. Its owner calls update(dt) every frame.
#pragma once

#include <vector>

#include "platform/Sprite.h"

class Coin;

class CoinArray : public pf::Sprite
{
public:
    static constexpr float COIN_SIZE = 64.0f;

    // attract: 0 for the terrain's arrays, 1 for the rainbow run's. Autoreleased, or null.
    static CoinArray* create(int attract);

    // Loads pattern `index` of the pattern table; an index out of range or an
    // empty slot gives an empty array.
    void SetArrayType(int index);
    float getTotalWidth() const { return m_fTotalWidth; }
    float getTotalHeight() const { return m_fTotalHeight; }
    int getNumOfCoins() const { return m_nCoinCount; }
    int getTakenCount() const { return m_nTakenCount; }
    bool isGems() const { return m_bGems; }
    // Coins made and not finished, oldest first.
    const std::vector<Coin*>& getCoins() const { return m_coins; }
    size_t getPendingCount() const { return m_pending.size(); }

    void update(float dt) override;

protected:
    explicit CoinArray(int attract) : m_nAttract(attract) {}
    ~CoinArray() override;

private:
    int m_nAttract;
    bool m_bGems = false;
    int m_nCoinCount = 0;
    int m_nTakenCount = 0;
    float m_fTotalWidth = 0.0f;
    float m_fTotalHeight = 0.0f;
    std::vector<Coin*> m_coins;
    // Bits 24-31 column, 16-23 row (0 top), 12-15 row count, 0-11 cell index.
    std::vector<int> m_pending;
};
