/*
 * Looks up interface texts by key, first in a fixture file, then with the file missing, then in
 * the shipped table. The static getText works on the table built from the document, where a later
 * duplicate wins and an empty entry counts as absent. The inherited getter reads the document
 * itself and returns the first match.
 */
#include "foundation/TextConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/io/FileSystem.h"
#include "support/GameTestSupport.h"

namespace {

const std::string kFixtures = std::string(ZORVANE_TEST_FIXTURES) + "/foundation/";

class TextConfigTest : public ::testing::Test
{
protected:
    void TearDown() override { GameTestSupport::resetAll(); }
};

TEST_F(TextConfigTest, TableFromTheAssetFile)
{
    pf::FileSystem::getInstance()->setAssetRoot(kFixtures);
    EXPECT_EQ("Fixture nickname", TextConfig::getText("lblText001", ""));
    EXPECT_EQ("<ok>", TextConfig::getText("lblText004", ""));
    EXPECT_EQ("new", TextConfig::getText("lblText003", "")); // the later entry wins
    EXPECT_EQ("dflt", TextConfig::getText("lblText002", "dflt")); // empty entry: absent
    EXPECT_EQ("dflt", TextConfig::getText("lblText999", "dflt"));
    // The base getters still see the document: first match, empty entry default.
    EXPECT_EQ("old", TextConfig::getInstance()->getStringForKey("lblText003", ""));
    EXPECT_EQ(TextConfig::getInstance(), TextConfig::getInstance());
}

TEST_F(TextConfigTest, MissingFileKeepsEveryDefault)
{
    pf::FileSystem::getInstance()->setAssetRoot(kFixtures + "Lang/");
    EXPECT_EQ("", TextConfig::getText("lblText001", ""));
    EXPECT_FALSE(TextConfig::getInstance()->loadXmlFile("absent.xml"));
}

TEST_F(TextConfigTest, AFailedReloadKeepsTheTable)
{
    pf::FileSystem::getInstance()->setAssetRoot(kFixtures);
    TextConfig* texts = TextConfig::getInstance();
    // The table is already loaded when this load fails, and it must not be cleared on the way.
    EXPECT_FALSE(texts->loadXmlFile("absent.xml"));
    EXPECT_EQ("Fixture nickname", texts->getTextByKey("lblText001", ""));
}

TEST_F(TextConfigTest, ShippedTableHoldsEveryKeyTheScreensUse)
{
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    // The gaps are deliberate: only the listed numbers are required.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 14, 15, 17, 18, 19, 21, 22, 23, 24, 25}) {
        char key[16];
        // Pads to three digits, so 1 gives "lblText001", which takes 11 of the 16 bytes with its
        // terminator.
        std::snprintf(key, sizeof key, "lblText%03d", n);
        EXPECT_NE("", TextConfig::getText(key, "")) << key;
    }
    EXPECT_EQ("Zorvane", TextConfig::getText("lblText025", ""));
}

} // namespace
