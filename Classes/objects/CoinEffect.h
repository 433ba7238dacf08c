// A "+N" coin popup: it rises in the world for 0.5 s, then flies over the HUD to
// the coin counter and reports N there with GET_COIN_ANIMATION (about 1.4 s after
// it appeared). One whose flight is held up past 3 s ends unreported.
#pragma once

#include "objects/SceneEffectBase.h"
#include "platform/Types.h"

class CoinEffect : public SceneEffectBase
{
public:
    // Autoreleased; null when the sprite cannot be initialised.
    static CoinEffect* create(int amount);

    bool init() override;
    void start() override;
    void update(float dt) override;
    // Ends the popup and reports its amount; a popup already finished reports nothing.
    virtual void removeThis();

    void doAction1();
    // Position on the screen: plus the parent's position, less the world scroll,
    // unless already on the HUD's effect layer.
    pf::Vec2 calcScreenSpaceCoord() const;
    // Moves onto the HUD's effect layer at the same screen place; nothing without
    // that layer or when already there.
    void changeToUiEffect();
    void flyTo(const pf::Vec2& target);

    int getAmount() const { return m_nAmount; }
    const std::string& getText() const { return m_strText; }

protected:
    explicit CoinEffect(int amount);

private:
    int m_nAmount;
    std::string m_strText;
};
