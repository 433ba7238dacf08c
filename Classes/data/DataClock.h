// Where the game data reads the wall clock: the C library's time through the
// utility functions, or a fixed clock that a test installs to cross day and
// hour boundaries. Game thread only.
#pragma once

#include <functional>

class DataClock
{
public:
    // One moment: UTC seconds since the epoch and the local time of day in
    // seconds since local midnight (0..86399).
    struct tagREADING
    {
        int utcSeconds = 0;
        int localSecondsOfDay = 0;
    };
    using Source = std::function<tagREADING()>;

    static tagREADING now();
    static int utcSeconds() { return now().utcSeconds; }
    static int localSecondsOfDay() { return now().localSecondsOfDay; }
    // The day number of every daily counter: whole UTC days since the epoch.
    static int dayNumber();

    // Tests only: replaces the clock until resetForTests (null restores it).
    static void setSourceForTests(Source source);
    static void resetForTests();

private:
    static Source s_source;
};
