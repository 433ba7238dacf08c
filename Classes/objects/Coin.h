// One coin (or gem) of a coin array, advanced by its array each frame. Its
// state (0 idle, 1 touched, 2 collecting, -1 finished) is what the node's user
// data points at; the array counts a coin once its state is above 0 and
// removes it once canRemove().
#pragma once

#include "platform/Sprite.h"

class Coin : public pf::Sprite
{
public:
    // kind 0: a coin ("Images/specie.png"), else a gem ("Images/gem.png");
    // attract: pulled to the hero without the magnet flag. Autoreleased, or null.
    static Coin* create(int attract, int kind);

    bool init() override;
    void update(float dt) override;
    // Ends the coin: state -1.
    virtual void removeThis() { m_nTouchState = -1; }

    int getTouchState() const { return m_nTouchState; }
    bool canRemove() const { return m_nTouchState < 0; }
    void setIndex(unsigned index) { m_nIndex = index; }
    unsigned getIndex() const { return m_nIndex; }
    bool isGotCount() const { return m_bGotCount; }
    void setGotCount(bool counted) { m_bGotCount = counted; }
    int getKind() const { return m_nKind; }
    int getAutoAttract() const { return m_nAutoAttract; }
    // Relative to the coin's position.
    const pf::Rect& getPickRect() const { return m_pickRect; }

protected:
    Coin(int attract, int kind);
    ~Coin() override;

    int m_nTouchState = 0;
    int m_nAutoAttract;
    int m_nKind;
    unsigned m_nIndex = 0;
    pf::Rect m_pickRect = pf::Rect(-27.0f, -22.0f, 48.0f, 48.0f);
    bool m_bGotCount = false;
};
