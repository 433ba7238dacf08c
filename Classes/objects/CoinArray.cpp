/*
 * Turns a pattern into a queue of packed cells, makes coins from it as they come near the screen,
 * and advances those coins. SetArrayType() fills the queue and the totals; update() drains the
 * queue, updates the coins, counts touches and drops finished ones. The array keeps its own
 * reference to each coin in m_coins, because a collected coin may move to the effect layer while
 * the array still has to watch it.
 */
#include "objects/CoinArray.h"

#include <new>

#include "UserEvent.h"
#include "data/CoinArrayData.h"
#include "data/GlobalData.h"
#include "objects/Coin.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"

CoinArray* CoinArray::create(int attract)
{
    CoinArray* array = new (std::nothrow) CoinArray(attract);
    if (array && array->init())
    {
        array->autorelease();
        return array;
    }
    delete array;
    return nullptr;
}

CoinArray::~CoinArray()
{
    for (Coin* coin : m_coins)
        coin->release();
    m_coins.clear();
}

void CoinArray::SetArrayType(int index)
{
    if (index < 0 || index >= GlobalData::numOfAllArrayConfigs || index >= GlobalData::kNumOfArrayConfigSlots)
        return;
    const CoinArrayData* pattern = GlobalData::allArrayConfigData[index];
    if (!pattern)
        return;
    // The table holds the coin patterns first; those from this index on are gems.
    m_bGems = index >= GlobalData::numOfCoinArrayConfigs;
    const unsigned rows = pattern->getMaxRows();
    const unsigned cols = pattern->getMaxCols();
    // Columns on the outside keep the queue sorted from left to right, which lets update() stop at
    // the first coin past the edge.
    for (unsigned c = 0; c < cols; ++c)
    {
        for (unsigned r = 0; r < rows; ++r)
        {
            const unsigned cell = r * cols + c;
            if (!pattern->TestBit(cell))
                continue;
            // Row 2, column 3 of a 4 x 10 pattern is cell 23 and packs to 0x03024017. The fields
            // have room for 15 rows and cell numbers up to 4095.
            m_pending.push_back(int((c << 24) | (r << 16) | (rows << 12) | cell));
            ++m_nCoinCount;
        }
    }
    m_fTotalWidth = float(cols) * COIN_SIZE;
    m_fTotalHeight = float(rows) * COIN_SIZE;
}

void CoinArray::update(float dt)
{
    if (!m_pending.empty())
    {
        const float limit = GlobalData::getInstance()->getRightBorder() - getPositionX();
        size_t taken = 0;
        while (taken < m_pending.size())
        {
            // Advanced before the coin is made, so a cell whose coin fails is used up and not
            // tried again.
            const unsigned cell = unsigned(m_pending[taken++]);
            const unsigned col = cell >> 24;
            const unsigned row = (cell >> 16) & 0xFFu;
            const unsigned rows = (cell >> 12) & 0xFu;
            Coin* coin = Coin::create(m_nAttract, m_bGems ? 1 : 0);
            if (!coin)
                continue;
            coin->setIndex(cell & 0xFFFu);
            const float x = float(col) * COIN_SIZE;
            // Flips the rows: of four, row 0 lands at y = 192 and row 3 at 0.
            coin->setPosition(x, float(rows - row - 1) * COIN_SIZE);
            addChild(coin);
            coin->retain();
            m_coins.push_back(coin);
            if (x > limit)
                break;
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + long(taken));
    }

    const bool wasIncomplete = m_nTakenCount < m_nCoinCount;
    // Backwards, so an erase does not shift coins still to be visited.
    for (size_t i = m_coins.size(); i-- > 0;)
    {
        Coin* coin = m_coins[i];
        coin->update(dt);
        if (coin->getTouchState() > 0 && !coin->isGotCount())
        {
            ++m_nTakenCount;
            coin->setGotCount(true);
        }
        if (coin->canRemove())
        {
            m_coins.erase(m_coins.begin() + long(i));
            // A collected coin flies in the effect layer: its parent is no longer this array.
            coin->removeFromParentAndCleanup(true);
            // Last, because the array's reference keeps the coin alive through the removal above.
            coin->release();
        }
    }
    // True only in the frame that completes the count; an empty array was never incomplete and
    // sends nothing.
    if (wasIncomplete && m_nTakenCount >= m_nCoinCount && m_nAttract == 0 && !m_bGems)
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::PERFECT_COINS);
}
