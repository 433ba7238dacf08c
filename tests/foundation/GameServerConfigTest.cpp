/*
 * Reads server address settings with the asset root pointed at three places: a fixture with a
 * usable value for only one of the two keys, a folder without the settings file, and the shipped
 * resources. Where no value is found, the caller's default must come back.
 */
#include "foundation/GameServerConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/io/FileSystem.h"
#include "support/GameTestSupport.h"

namespace {

const std::string kFixtures = std::string(ZORVANE_TEST_FIXTURES) + "/foundation/";

class GameServerConfigTest : public ::testing::Test
{
protected:
    void TearDown() override { GameTestSupport::resetAll(); }
};

TEST_F(GameServerConfigTest, MissingSettingsFallBackToTheCallersDefault)
{
    pf::FileSystem::getInstance()->setAssetRoot(kFixtures);
    EXPECT_EQ("http://127.0.0.1:9999/fixture", GameServerConfig::getText("gameUrlPrefix", "x"));
    EXPECT_EQ("fallback", GameServerConfig::getText("logUrlPrefix", "fallback"));
}

TEST_F(GameServerConfigTest, MissingFileGivesBothDefaults)
{
    pf::FileSystem::getInstance()->setAssetRoot(kFixtures + "Lang/");
    EXPECT_EQ("g", GameServerConfig::getText("gameUrlPrefix", "g"));
    EXPECT_EQ("l", GameServerConfig::getText("logUrlPrefix", "l"));
}

TEST_F(GameServerConfigTest, ShippedSettingsPointAtALocalServer)
{
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    // The empty default cannot equal the expected address, so a key missing from the shipped
    // settings fails as well.
    for (const char* key : {"gameUrlPrefix", "logUrlPrefix"})
        EXPECT_EQ("http://127.0.0.1:8080/brakmoor", GameServerConfig::getText(key, "")) << key;
}

} // namespace
