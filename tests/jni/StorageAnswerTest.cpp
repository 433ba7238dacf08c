// A host whose storage answer is empty: the library turns it into "/", and
// neither the settings store nor the debug log may then write at the root.
#include "JavaBridge.h"
#include "ZorvaneGame.h"
#include "foundation/DebugOutput.h"
#include "foundation/UserSetting.h"
#include "jni/JvmEnvironment.h"
#include "platform/io/FileSystem.h"
#include "platform/io/FileWriter.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr const char* kRootHost = "org/zorvane/test/RootHost";

// Gives each test its own writable folder and makes RootHost the host class. TearDown puts back
// the default host class and the null VM before it resets the game state, and removes the folder
// last.
class StorageAnswerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string folder = GameTestSupport::makeTempFolder("root");
        ASSERT_FALSE(folder.empty());
        // The trailing slash lets file names be appended directly, and getDataFolder() is compared
        // with this exact text.
        m_dir = folder + "/";
        pf::FileSystem::getInstance()->setWritablePath(m_dir);
        JavaBridge::setJavaVM(jvmtest::vm());
        JavaBridge::setHostClass(kRootHost);
    }
    void TearDown() override
    {
        JavaBridge::setHostClass(JavaBridge::kDefaultHostClass);
        JavaBridge::setJavaVM(nullptr);
        GameTestSupport::resetAll();
        GameTestSupport::removeFolder(m_dir);
    }

    std::string m_dir;
};

TEST_F(StorageAnswerTest, AnEmptyStorageAnswerKeepsEverythingInTheWritableFolder)
{
    ASSERT_EQ(ZorvaneGame::getExternalStorageDirectory(), "/");
    // This path lies outside the temporary folder and may already exist on the machine, so the
    // test compares before and after instead of demanding that it is absent.
    const bool rootLogBefore = std::filesystem::exists("/SpecialGame/debug.log");

    UserSetting* store = UserSetting::getInstance();
    EXPECT_EQ(store->getDataFolder(), m_dir);
    store->setIntegerForKey("coins", 3);
    // The file is looked for only after both flush() and drain() have succeeded.
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
    EXPECT_TRUE(std::filesystem::is_regular_file(m_dir + UserSetting::kFileName));

    DebugOutput* overlay = DebugOutput::getInstance();
    ASSERT_NE(overlay, nullptr);
    overlay->_logWrite("kept", true);
    overlay->_logFlush();
    std::ifstream in(m_dir + "SpecialGame/debug.log", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The line break is written before the text, not after it.
    EXPECT_EQ(text.str(), "\nkept");
    EXPECT_EQ(std::filesystem::exists("/SpecialGame/debug.log"), rootLogBefore);
}

} // namespace
