// The seven-day login reward. For now only the login day: worked out once per
// process from the day of the first start.
#pragma once

class LoginReward
{
public:
    static bool s_bFirstTime;  // the login day is not worked out yet in this process
    static int s_iCurDay;      // 1 on the install day, 2 on the next, and so on

    // On the first call only: whole local days from the first start (a start in
    // the future counts as now) to today, plus one. Later calls do nothing.
    static void makeTimeStamp();
    // Tests only: the next call works the day out again.
    static void resetForTests();
};
