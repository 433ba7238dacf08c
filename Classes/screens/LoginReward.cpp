#include "screens/LoginReward.h"

#include "data/DataClock.h"
#include "data/GlobalData.h"

#include <algorithm>

bool LoginReward::s_bFirstTime = true;
int LoginReward::s_iCurDay = 0;

void LoginReward::makeTimeStamp()
{
    if (!s_bFirstTime)
        return;
    s_bFirstTime = false;
    const long long setup = GlobalData::getInstance()->getSetupTimeStamp();
    const DataClock::tagREADING reading = DataClock::now();
    const long long now = reading.utcSeconds;
    const long long offset = reading.localSecondsOfDay - now % 86400;
    const long long installDay = (std::min(setup, now) + offset) / 86400;
    const long long today = (now + offset) / 86400;
    s_iCurDay = static_cast<int>(today - installDay + 1);
}

void LoginReward::resetForTests()
{
    s_bFirstTime = true;
    s_iCurDay = 0;
}
