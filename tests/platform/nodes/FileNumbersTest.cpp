// Numbers read from files that do not fit the integer they become: negative,
// huge or not numbers at all. Each is clamped or its line skipped, never cast
// as it is (undefined behaviour).
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "platform/base/Value.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/skeleton/SkeletonData.h"
#include "support/EngineFixture.h"

namespace {

class FileNumbersTest : public EngineFixture {
protected:
    void SetUp() override { silenceLog(); }
};

// A bad id costs its own line and not the whole font: parse() still succeeds, and one of four
// glyphs and one of three kernings remain.
TEST_F(FileNumbersTest, FontIdsOutsideUnicodeAreSkipped)
{
    pf::BitmapFontData font;
    ASSERT_TRUE(font.parse("common lineHeight=20 base=16\n"
                           "char id=65 x=0 y=0 width=10 height=12 xadvance=11\n"
                           "char id=-1 x=0 y=0 width=10 height=12 xadvance=11\n"
                           "char id=1e12 x=0 y=0 width=10 height=12 xadvance=11\n"
                           "char id=nan x=0 y=0 width=10 height=12 xadvance=11\n"
                           "kerning first=65 second=65 amount=-2\n"
                           "kerning first=-3 second=65 amount=-2\n"
                           "kerning first=65 second=5e20 amount=-2\n"));
    ASSERT_EQ(font.glyphs.size(), 1u);
    EXPECT_EQ(font.glyphs.count(65), 1u);
    ASSERT_EQ(font.kernings.size(), 1u);
    // A kerning key holds the first id in the upper 32 bits and the second in the lower. The cast
    // to 64 bits must come before the shift, since shifting a 32-bit int by 32 is undefined.
    EXPECT_EQ(font.kernings.count((uint64_t(65) << 32) | 65), 1u);
}

TEST_F(FileNumbersTest, ParticleCountsAreClamped)
{
    struct Case {
        double maxParticles;
        int expected; // 0: refused
    };
    // Too large a count is cut to the maximum, while a negative one refuses the description. NaN
    // has its own case because comparisons with it are false, so a simple range test can miss it.
    const Case cases[] = {{40, 40}, {1e12, pf::ParticleSystem::kMaxParticles}, {-5, 0}, {-1e12, 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxParticles);
        pf::ValueMap description;
        description["maxParticles"] = pf::Value(c.maxParticles);
        description["duration"] = pf::Value(1.0);
        description["particleLifespan"] = pf::Value(1.0);
        // These three do not fit an int in any of the cases, yet the description with 40 particles
        // must still be read.
        description["positionType"] = pf::Value(1e30);
        description["emitterType"] = pf::Value(-1e30);
        description["blendFuncDestination"] = pf::Value(1e30);
        // Starts with a total of 1, so a result of 40 can only come from the description.
        pf::ParticleSystem* system = pf::ParticleSystem::createWithTotalParticles(1);
        ASSERT_NE(system, nullptr);
        const bool read = system->initWithDictionary(description, "");
        EXPECT_EQ(read, c.expected != 0);
        if (read) {
            EXPECT_EQ(system->getTotalParticles(), c.expected);
        }
    }
}

TEST_F(FileNumbersTest, SkeletonEventIntegersAreClamped)
{
    const std::string json = R"({"name": "sk", "animations": [{"name": "a", "duration": 1, "events": [
        {"name": "big", "time": 0.1, "int": 1e12},
        {"name": "small", "time": 0.2, "int": -1e12},
        {"name": "plain", "time": 0.3, "int": 7}]}]})";
    std::string error;
    auto data = pf::SkeletonData::parse(json, &error);
    ASSERT_TRUE(data) << error;
    const auto& events = data->getAnimations()[0].events;
    ASSERT_EQ(events.size(), 3u);
    // Out-of-range events are kept with the nearest int: 1e12 is above INT_MAX and -1e12 below
    // INT_MIN, while 7 passes unchanged.
    EXPECT_EQ(events[0].intValue, INT_MAX);
    EXPECT_EQ(events[1].intValue, INT_MIN);
    EXPECT_EQ(events[2].intValue, 7);
}

} // namespace
