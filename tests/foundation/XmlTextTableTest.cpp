// The two text tables on damaged files: the callers' defaults stay, and a file
// that is there but cannot be used is named in one warning.
#include "foundation/GameServerConfig.h"
#include "foundation/TextConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "support/DamagedXml.h"
#include "support/GameTestSupport.h"

namespace {

struct Table {
    const char* file;
    std::function<std::string(const std::string&)> lookUp;  // the table's text of a key, default "dflt"
};

const Table kTables[] = {
    {"Lang/language.xml", [](const std::string& key) { return TextConfig::getText(key, "dflt"); }},
    {"Lang/serverConfig.xml", [](const std::string& key) { return GameServerConfig::getText(key, "dflt"); }},
};

struct Damage {
    const char* label;
    const char* text;     // null: no file at all
    const char* warning;  // what the warning says; null: none
    const char* value;    // what key "k" then reads
};

std::vector<Damage> damages()
{
    std::vector<Damage> all = {
        {"well-formed", "<t><k>v</k></t>", nullptr, "v"},
        {"missing", nullptr, nullptr, "dflt"},
        {"no root element", "<?xml version=\"1.0\"?><!-- nothing -->", "no root element", "dflt"},
        {"a root without entries", "<t><k/><j></j></t>", "no key-value entry", "dflt"},
    };
    for (const DamagedXml& damaged : damagedXmlTexts())
        all.push_back({damaged.label, damaged.text, damaged.warning, "dflt"});
    return all;
}

class XmlTextTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = GameTestSupport::makeTempFolder("texttable");
    }
    void TearDown() override
    {
        GameTestSupport::resetAll();
        GameTestSupport::removeFolder(m_dir);
    }

    std::string m_dir;
    std::vector<std::string> m_warnings;
};

TEST_F(XmlTextTableTest, ADamagedFileKeepsTheDefaultsAndIsNamedInOneWarning)
{
    for (const Table& table : kTables) {
        for (const Damage& damage : damages()) {
            SCOPED_TRACE(std::string(table.file) + ", " + damage.label);
            GameTestSupport::resetAll();
            const std::string root = m_dir + "/" + damage.label + "/";
            pf::FileSystem* files = pf::FileSystem::getInstance();
            ASSERT_TRUE(files->createDirectory(root + "Lang"));
            if (damage.text != nullptr) {
                ASSERT_TRUE(files->writeStringToFile(damage.text, root + table.file));
            }
            files->setAssetRoot(root);
            m_warnings.clear();
            // After the reset, which puts the log back to standard error.
            pf::setLogSink([this](pf::LogLevel level, const std::string& line) {
                if (level == pf::LogLevel::Warn)
                    m_warnings.push_back(line);
            });

            EXPECT_EQ(table.lookUp("k"), damage.value);
            EXPECT_EQ(table.lookUp("absent"), "dflt");
            if (damage.warning == nullptr) {
                EXPECT_TRUE(m_warnings.empty()) << m_warnings.front();
                continue;
            }
            ASSERT_EQ(m_warnings.size(), 1u);
            EXPECT_NE(m_warnings[0].find(table.file), std::string::npos) << m_warnings[0];
            EXPECT_NE(m_warnings[0].find(damage.warning), std::string::npos) << m_warnings[0];
        }
    }
}

} // namespace
