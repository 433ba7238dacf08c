/*
 * Checks how ConditionSet turns two XML files, the first for the rabbit and the second for the
 * wolf, into groups of three star tiers looked up by stage level. The tests write the files to a
 * temporary directory, build a set from their paths and query it, with true selecting the wolf
 * side. The sides are independent: a missing or damaged rabbit file leaves that side empty and the
 * wolf side usable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "support/DamagedXml.h"
#include "data/ConditionGroup.h"
#include "data/ConditionSet.h"
#include "platform/base/Log.h"

namespace
{
// Level 5 occurs twice with different coins, and just the first has rewards, so a merge of the two
// would show. Level 6 uses another element name and another attribute name.
const char* const kRabbit = R"(<?xml version="1.0"?>
<conditions>
  <note text="before the first stage: not a level"/>
  <stage level="5">
    <condition lv="1" deaths="999" coins="0" rewards="coins:10"/>
    <condition lv="2" deaths="999" coins="20"/>
    <condition lv="3" deaths="0" coins="40"/>
  </stage>
  <other id="6">
    <condition lv="1" coins="1"/>
  </other>
  <stage level="5">
    <condition lv="1" deaths="999" coins="5"/>
    <condition lv="2" deaths="999" coins="25"/>
    <condition lv="3" deaths="0" coins="45"/>
  </stage>
  <stage level="seven">
    <condition lv="1"/>
  </stage>
  <stage/>
</conditions>
)";

// The level attribute is called n and the tiers c, yet the file loads: neither name matters to the
// reader.
const char* const kWolf = R"(<conditions><stage n="5"><c lv="1" kills="3"/><c lv="2" kills="4"/><c lv="3" kills="5"/></stage></conditions>)";
}  // namespace

class ConditionSetTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // Drops log lines; a test that checks warnings installs its own sink over this one.
        pf::setLogSink([](pf::LogLevel, const std::string&) {});
    }
    void TearDown() override
    {
        // A test's sink may refer to its finished locals, so it is removed before the base class
        // tears down.
        pf::resetLogForTests();
        DataTest::TearDown();
    }
};

TEST_F(ConditionSetTest, EachSideReadsItsOwnFileAndALaterLevelWins)
{
    ConditionSet set(writeTempFile("rabbit.xml", kRabbit), writeTempFile("wolf.xml", kWolf));
    const ConditionGroup* rabbit = set.getGroupByLevel(5, false);
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ(rabbit->getLevel(), 5);
    EXPECT_EQ(rabbit->getItemByLv(1)->getCoins(), 5);
    EXPECT_EQ(rabbit->getItemByLv(3)->getCoins(), 45);
    // The first level 5 gave coins:10 here; empty rewards show that the later stage replaces the
    // group and does not merge into it.
    EXPECT_TRUE(rabbit->getItemByLv(1)->getRewards().empty());
    EXPECT_EQ(rabbit->getItemByLv(2)->getStageLevel(), 5);

    const ConditionGroup* wolf = set.getGroupByLevel(5, true);
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->getItemByLv(3)->getKills(), 5);
    EXPECT_EQ(set.getGroupByLevel(6, true), nullptr);
}

TEST_F(ConditionSetTest, ElementsAfterTheFirstStageCountWhateverTheirName)
{
    ConditionSet set(writeTempFile("rabbit.xml", kRabbit), writeTempFile("wolf.xml", kWolf));
    const ConditionGroup* six = set.getGroupByLevel(6, false);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->getItemByLv(1)->getCoins(), 1);
    // The element before the first "stage" is not read; "seven" is refused; a
    // stage element without attributes is level 0.
    EXPECT_EQ(set.getGroups(false).size(), 3u);
    EXPECT_NE(set.getGroupByLevel(0, false), nullptr);
}

TEST_F(ConditionSetTest, ATierMissingFromItsStageCanNeverBeMet)
{
    ConditionSet set(writeTempFile("rabbit.xml", kRabbit), writeTempFile("wolf.xml", kWolf));
    const ConditionGroup* six = set.getGroupByLevel(6, false);
    ASSERT_NE(six, nullptr);
    // Zero deaths and a million coins would meet an ordinary coin tier, so a miss below comes from
    // the tier being unattainable.
    ConditionItem perfectRun;
    perfectRun.setCoins(1000000);
    for (int tier = 2; tier <= 3; ++tier)
    {
        const ConditionItem* missing = six->getItemByLv(tier);
        ASSERT_NE(missing, nullptr);
        EXPECT_FALSE(missing->isAttainable());
        EXPECT_EQ(missing->getStars(), 0);
        EXPECT_TRUE(missing->getRewards().empty());
        EXPECT_FALSE(perfectRun.satisfy(missing)) << tier;
    }
    EXPECT_TRUE(perfectRun.satisfy(six->getItemByLv(1)));
    // Inside 1 to 3 an absent tier is an object that cannot be met; outside that range the lookup
    // gives null, which satisfy() would accept.
    EXPECT_EQ(six->getItemByLv(0), nullptr);
    EXPECT_EQ(six->getItemByLv(4), nullptr);
}

TEST_F(ConditionSetTest, AMissingFileLeavesItsSideEmpty)
{
    ConditionSet set(m_dir + "none.xml", writeTempFile("wolf.xml", kWolf));
    EXPECT_TRUE(set.getGroups(false).empty());
    EXPECT_EQ(set.getGroupByLevel(5, false), nullptr);
    EXPECT_NE(set.getGroupByLevel(5, true), nullptr);
}

// Unlike a group read from a file, a new group returns null even for tier 1.
TEST(ConditionGroupAlone, ANewGroupHasNoTiers)
{
    ConditionGroup group;
    EXPECT_EQ(group.getLevel(), 0);
    EXPECT_EQ(group.getItemByLv(1), nullptr);
}

TEST_F(ConditionSetTest, ADamagedFileLeavesItsSideWithoutTiersAndIsNamedInOneWarning)
{
    struct Case
    {
        std::string label;
        std::string text;  // label "missing": no file
        std::string warning;
    };
    // Cases that need no damaged text; the shared list of damaged XML is added below, each with
    // the phrase its warning must contain.
    std::vector<Case> cases = {
        {"missing", "", "missing"},
        {"no root element", "<?xml version=\"1.0\"?><!-- nothing -->", "no \"stage\" element"},
        {"another structure", "<conditions><level n=\"5\"><c lv=\"1\"/></level></conditions>", "no \"stage\" element"},
    };
    for (const DamagedXml& damaged : damagedXmlTexts())
        cases.push_back({damaged.label, damaged.text, damaged.warning});
    std::vector<std::string> warnings;
    pf::setLogSink([&warnings](pf::LogLevel level, const std::string& line) {
        if (level == pf::LogLevel::Warn)
            warnings.push_back(line);
    });
    const std::string wolfPath = writeTempFile("wolf.xml", kWolf);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string path = c.label == "missing" ? m_dir + "absent.xml" : writeTempFile("rabbit.xml", c.text);
        // Cleared just before construction, so the count covers this one set and must be exactly
        // one.
        warnings.clear();
        ConditionSet set(path, wolfPath);
        EXPECT_TRUE(set.getGroups(false).empty());
        EXPECT_NE(set.getGroupByLevel(5, true), nullptr);
        // This must be an ASSERT, as the next lines index the first warning.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    }
    warnings.clear();
    // The control case: a sound file on both sides logs no warning. The message after << is
    // evaluated on failure alone, when front() exists.
    ConditionSet sound(writeTempFile("rabbit.xml", kWolf), wolfPath);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
