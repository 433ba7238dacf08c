// The real host on damaged copies of the files it reads at launch: each run
// ends normally within a bounded time, and a damaged configuration file is
// named in the log.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "support/GameTestSupport.h"

namespace fs = std::filesystem;

namespace {

struct Damage {
    const char* label;
    const char* file;     // under the resources folder
    std::string text;     // what the file holds; ignored when `remove`
    bool remove;
    const char* scene;    // the screen to start on; null for the logo screen
    bool warned;          // the log names the file
};

// The count is the largest 32-bit int while only one item is described, so a reader that trusts
// the count would loop or allocate far too much.
const std::string kHugeShop =
    "<plist><dict><key>numOfItems</key><integer>2147483647</integer>"
    "<key>item_1_name</key><string>knife</string><key>item_1_price</key><integer>100</integer></dict></plist>";

// A hex escape in a string literal swallows every hex digit after it, so the character following
// one must not be 0-9 or a-f. The shop rows have `warned` false, which means the log is not
// checked for them, not that it must stay silent.
const std::vector<Damage> kDamages = {
    {"a shop file with a huge count", "Configs/store.plist", kHugeShop, false, nullptr, false},
    {"a shop file of random bytes", "Configs/store.plist", "\x93q\xff<plist><dict><key>", false, nullptr, false},
    {"an empty language file", "Lang/language.xml", "", false, nullptr, true},
    {"a cut-short server file", "Lang/serverConfig.xml", "<config><gameUrlPrefix>http://127.0.0.1:1/x", false, nullptr,
     true},
    {"a random grade file", "Xmls/gradeAttr.xml", "\x01\xfe<<&&\x93 <rabbit", false, nullptr, true},
    {"no grade file", "Xmls/gradeAttr.xml", "", true, nullptr, true},
    {"a star file of another structure", "Xmls/conditions_skarrow.xml",
     "<conditions><level n=\"1\"><c lv=\"1\"/></level></conditions>", false, "7", true},
    {"no star file", "Xmls/conditions_pelvor.xml", "", true, "8", true},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Damage.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.label;
}

class DamagedResourcesTest : public ::testing::TestWithParam<Damage>
{
protected:
    void SetUp() override { m_dir = GameTestSupport::makeTempFolder("damaged"); }
    // Runs even after a fatal assertion in the test body, so the copied resources are removed then
    // too.
    void TearDown() override { GameTestSupport::removeFolder(m_dir); }

    std::string m_dir;
};

TEST_P(DamagedResourcesTest, TheRunEndsNormallyAndNamesTheDamagedFile)
{
    const Damage& damage = GetParam();
    ASSERT_FALSE(m_dir.empty());
    const std::string resources = m_dir + "/resources";
    const std::string data = m_dir + "/data";
    // The damage is done to a full copy, so the real resources stay intact for the other cases.
    fs::copy(ZORVANE_RESOURCES, resources, fs::copy_options::recursive);
    fs::create_directories(data);
    const std::string target = resources + "/" + damage.file;
    if (damage.remove) {
        // fs::remove returns false when there was nothing to remove, so a mistyped path in the
        // table fails here.
        ASSERT_TRUE(fs::remove(target));
    } else {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the host starts. Binary mode writes them unchanged.
        std::ofstream(target, std::ios::binary | std::ios::trunc) << damage.text;
    }
    // The frame limit lets the host end by itself; the wait below allows it 60 seconds and expects
    // exit code 0.
    std::vector<std::string> args = {"--no-jvm", "--resources", resources, "--data", data, "--frames", "60"};
    if (damage.scene != nullptr)
        args.insert(args.end(), {"--scene", damage.scene});

    HostProcess host(args);
    ASSERT_TRUE(host.started());
    EXPECT_EQ(0, host.wait(60.0));
    // Counts lines, not mentions, so a warned file must appear in exactly one line: silence fails,
    // and so does a repeated warning.
    int naming = 0;
    for (const std::string& line : host.lines())
        naming += line.find(damage.file) != std::string::npos ? 1 : 0;
    if (damage.warned) {
        EXPECT_EQ(naming, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(LaunchFiles, DamagedResourcesTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so "a
                             // cut-short server file" becomes a_cut_short_server_file. Labels must
                             // still differ after this, as names have to be unique. The cast is
                             // needed because isalnum is undefined for negative char values.
                             for (const char* c = info.param.label; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
