#include "data/DataClock.h"

#include <utility>

#include "foundation/Utils.h"

DataClock::Source DataClock::s_source;

DataClock::tagREADING DataClock::now()
{
    if (s_source)
        return s_source();
    tagREADING reading;
    reading.utcSeconds = getUtcTimeInSeconds();
    const int dayStart = reading.utcSeconds - reading.utcSeconds % 86400;
    reading.localSecondsOfDay = localTimeInSecondsAt(reading.utcSeconds) - dayStart;
    return reading;
}

int DataClock::dayNumber()
{
    const tagREADING reading = now();
    // Start of the UTC day plus the local time of day, as the utility day rule has it.
    const int dayStart = reading.utcSeconds - reading.utcSeconds % 86400;
    return (dayStart + reading.localSecondsOfDay) / 86400;
}

void DataClock::setSourceForTests(Source source)
{
    s_source = std::move(source);
}

void DataClock::resetForTests()
{
    s_source = nullptr;
}
