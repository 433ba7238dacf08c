// The item shop, pushed over any scene and popped by its close button: the items
// for sale, the bag and the coin counter. A purchase flies its icon to the bag,
// which refreshes 1.0 s later; the counters count towards their targets within
// 0.5 s. Its static queues hold, per item, the counts the bag is still to show.
#pragma once

#include "SceneLayerBase.h"

#include <list>
#include <map>
#include <string>
#include <vector>

class BagTableView;
class SceneWrapper;
class ShopTableView;
namespace pf {
class BitmapLabel;
class Button;
class EventCustom;
class Ref;
class Sprite;
}

class BrakmoorShop : public SceneLayerBase
{
public:
    static std::map<std::string, std::list<int>*> s_mapName2Num;

    // The wrapper with a new shop; the caller pushes it.
    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static BrakmoorShop* create();
    // Pushes a new shop over the running scene with a 1 s fade through black.
    static void pushWithFade();
    bool init() override;
    void update(float dt) override;
    // Only the exit confirmation, never the pause panel; the music is left alone.
    void onPauseGameHandler(pf::EventCustom* event) override;

    void onBuyItemEffectHandler(pf::EventCustom* event);
    // Null: the label jumps to the count; an event: it counts there within 0.5 s.
    void onChangeNumOfCoinsHandler(pf::EventCustom* event);
    void onChangeNumOfJewelsHandler(pf::EventCustom* event);
    void onClickCloseBtnHandler(pf::Ref* sender);

    // The live count of an item name (0 without a counter) joins its queue.
    static void pushNumOfItem(const std::string& name);
    // The oldest queued count of the item, else its live count.
    static int popNumOfItem(const std::string& name);
    static void clearAllNumOfItems();
    // One step of a shown value towards its target at `rate` per second: at
    // least one unit, never past the target.
    static int stepTowards(int shown, int target, float rate, float dt);

    pf::Sprite* getPanel() const { return m_panel; }
    BagTableView* getBagList() const { return m_bagList; }
    ShopTableView* getShopList() const { return m_shopList; }
    pf::BitmapLabel* getCoinLabel() const { return m_coinLabel; }
    pf::BitmapLabel* getJewelLabel() const { return m_jewelLabel; }
    pf::Sprite* getCoinIcon() const { return m_coinIcon; }
    int getShownCoins() const { return m_nShownCoins; }
    int getShownJewels() const { return m_nShownJewels; }
    size_t getRefreshTimerCount() const { return m_refreshTimers.size(); }

protected:
    BrakmoorShop() = default;
    ~BrakmoorShop() override;

private:
    pf::Node* makeCounter(const pf::Vec2& at, const char* icon, pf::Sprite*& iconSlot, pf::BitmapLabel*& labelSlot);

    BagTableView* m_bagList = nullptr;
    ShopTableView* m_shopList = nullptr;
    pf::Sprite* m_panel = nullptr;
    pf::Sprite* m_coinIcon = nullptr;
    pf::Sprite* m_jewelIcon = nullptr;
    pf::BitmapLabel* m_coinLabel = nullptr;
    pf::BitmapLabel* m_jewelLabel = nullptr;
    int m_nShownCoins = 0;
    int m_nShownJewels = 0;
    int m_nTargetCoins = 0;
    int m_nTargetJewels = 0;
    float m_fCoinRate = 0.0f;
    float m_fJewelRate = 0.0f;
    std::vector<float> m_refreshTimers;
};
