/*
 * Checks the shared configuration store, which is filled from property list files and read by key.
 * Each load merges into what is already there, with later files winning key by key. A failed load
 * changes nothing, and an engine reset empties the store.
 */
#include "platform/io/Configuration.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using pf::Configuration;
using pf::Value;

namespace {

// Ends in a slash so that tests can append bare file names.
const std::string kFixtures = std::string(ZORVANE_TEST_FIXTURES) + "/platform/";

class ConfigurationTest : public EngineFixture {};

} // namespace

TEST_F(ConfigurationTest, LoadedKeysStayAndLaterLoadsOverride)
{
    Configuration* config = Configuration::getInstance();
    ASSERT_TRUE(config->loadConfigFile(kFixtures + "config_base.plist"));
    EXPECT_EQ(config->getValue("frame_rate").asInt(), 30);
    EXPECT_EQ(config->getValue("title").asString(), "base");

    ASSERT_TRUE(config->loadConfigFile(kFixtures + "config_override.plist"));
    EXPECT_EQ(config->getValue("title").asString(), "override");
    EXPECT_TRUE(config->getValue("sound").asBool());
    // The second load does not bring this key back to its default; the value from the first file
    // stays.
    EXPECT_EQ(config->getValue("frame_rate").asInt(), 30);
}

TEST_F(ConfigurationTest, MissingKeyGivesTheDefault)
{
    Configuration* config = Configuration::getInstance();
    EXPECT_TRUE(config->getValue("absent").isNull());
    // The default is returned for this call, and without one the result is null.
    EXPECT_EQ(config->getValue("absent", Value(9)).asInt(), 9);
}

TEST_F(ConfigurationTest, UnreadableFileLeavesTheConfigurationAsItWas)
{
    Configuration* config = Configuration::getInstance();
    ASSERT_TRUE(config->loadConfigFile(kFixtures + "config_base.plist"));
    EXPECT_FALSE(config->loadConfigFile(kFixtures + "broken.plist"));
    EXPECT_FALSE(config->loadConfigFile(kFixtures + "none.plist"));
    EXPECT_EQ(config->getValue("title").asString(), "base");
}

TEST_F(ConfigurationTest, EngineResetForgetsEveryKey)
{
    Configuration* config = Configuration::getInstance();
    ASSERT_TRUE(config->loadConfigFile(kFixtures + "config_base.plist"));
    pf::Engine::resetForTests();
    // The pointer from before the reset is used again, so the reset has to empty this object, not
    // replace it.
    EXPECT_TRUE(config->getValue("title").isNull());
}
