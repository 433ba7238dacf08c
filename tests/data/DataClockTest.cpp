/*
 * Checks DataClock against the system clock first, then against an installed source whose exact
 * reading must come back until the reset.
 */
#include <gtest/gtest.h>

#include "data/DataClock.h"
#include "foundation/Utils.h"

TEST(DataClockTest, TheSystemClockGivesTheUtilityDayAndALocalTimeOfDay)
{
    DataClock::resetForTests();
    const DataClock::tagREADING reading = DataClock::now();
    EXPECT_GE(reading.localSecondsOfDay, 0);
    EXPECT_LT(reading.localSecondsOfDay, 86400);
    // The two sides read the clock at separate moments, hence the small tolerance here and for the
    // day below.
    EXPECT_NEAR(reading.utcSeconds, getUtcTimeInSeconds(), 2);
    EXPECT_NEAR(DataClock::dayNumber(), getLocalDay(), 1);
}

TEST(DataClockTest, AnInstalledClockIsReadUntilTheReset)
{
    DataClock::setSourceForTests([] {
        DataClock::tagREADING reading;
        // This is 1728003600, one hour into its UTC day; dividing by 86400 gives 20000.
        reading.utcSeconds = 20000 * 86400 + 3600;
        reading.localSecondsOfDay = 23 * 3600;  // a zone west of UTC: still the UTC day
        return reading;
    });
    EXPECT_EQ(DataClock::utcSeconds(), 20000 * 86400 + 3600);
    EXPECT_EQ(DataClock::localSecondsOfDay(), 23 * 3600);
    EXPECT_EQ(DataClock::dayNumber(), 20000);
    DataClock::resetForTests();
    EXPECT_NE(DataClock::utcSeconds(), 20000 * 86400 + 3600);
}
