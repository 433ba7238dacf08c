// The seven-day login reward: a modal panel with one cell per login day counted
// from the first start; today's item can be claimed once. The login day itself is
// worked out once per process. Game thread only.
#pragma once

#include "SpriteBase.h"

#include <map>
#include <vector>

class DayRewardItem;
namespace pf {
class Button;
class Ref;
}

class LoginReward : public SpriteBase
{
public:
    static bool s_bFirstTime;  // the login day is not worked out yet in this process
    static int s_iCurDay;      // 1 on the install day, 2 on the next, and so on
    static constexpr int kDays = 7;

    // On the first call only: whole local days from the first start (a start in
    // the future counts as now) to today, plus one. Later calls do nothing.
    static void makeTimeStamp();
    // True while today is a login day (1..7) whose reward is not claimed.
    static bool hasLoginReward();
    // True when `day` is 1..7 and its bit is set in `bits`.
    static bool isDayClaimed(int bits, int day);
    // Reward code of a login day 1..7: (1 << 16) | (item id << 8) | count; 0 outside.
    static int rewardCodeOfDay(int day);
    // Adds the code's count to the item's counter (gourd 7, peach 9, knife 11,
    // elixir 23); other ids do nothing.
    static void gotRewardByDetail(int code);
    // Tests only: the next call works the day out again.
    static void resetForTests();

    // Autoreleased; null when init fails. Its opener places it at the screen centre.
    static LoginReward* create();
    bool init() override;
    // After create, from the hero choice: outside days 1..7 the get button is off.
    void setFromBtn(bool fromButton);
    // Null: nothing; else the stamp on the button and the button disabled.
    void disableButton(pf::Button* button);
    void onClickGetBtnHandler(pf::Ref* sender);
    void onClickCloseBtnHandler(pf::Ref* sender);
    void delayRemoveThis(float dt);

    pf::Button* getGetButton() const { return m_getButton; }
    pf::Button* getCloseButton() const { return m_closeButton; }
    const std::vector<DayRewardItem*>& getCells() const { return m_cells; }

protected:
    LoginReward();
    ~LoginReward() override = default;

private:
    std::map<int, int> m_rewards;         // login day -> reward code
    std::vector<DayRewardItem*> m_cells;  // children, day order
    pf::Button* m_getButton = nullptr;
    pf::Button* m_closeButton = nullptr;
};
