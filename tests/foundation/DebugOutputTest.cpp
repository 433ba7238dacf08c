/*
 * Exercises the on-screen debug overlay: the label and its line list, the log file it writes below
 * the writable folder, and the elapsed-time line it builds from pieces. The fixture points the
 * file system at a fresh temporary folder before it fetches the shared overlay, so log writes stay
 * inside that folder. The tests mix the static entry points with the underscore methods of the
 * instance, and both act on the same overlay.
 */
#include "foundation/DebugOutput.h"

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/scene/Engine.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class DebugOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string folder = GameTestSupport::makeTempFolder("overlay");
        // With an empty name m_dir would become "/", so the test stops here before the writable
        // path is set.
        ASSERT_FALSE(folder.empty());
        m_dir = folder + "/";
        pf::FileSystem::getInstance()->setWritablePath(m_dir);
        overlay = DebugOutput::getInstance();
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override
    {
        GameTestSupport::resetAll();
        GameTestSupport::removeFolder(m_dir);
    }
    std::string label() const { return overlay->getLabel()->getString(); }

    std::string m_dir;
    DebugOutput* overlay = nullptr;
};

TEST_F(DebugOutputTest, InitLaysTheLabelOverTheDesignArea)
{
    pf::SystemLabel* l = overlay->getLabel();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getParent(), overlay);
    EXPECT_EQ(l->getAnchorPoint(), pf::Vec2(0.0f, 1.0f));
    EXPECT_EQ(l->getPosition(), pf::Vec2(4.0f, 716.0f));
    EXPECT_EQ(overlay->getMaxLines(), 30);
    EXPECT_EQ(label(), "");
}

TEST_F(DebugOutputTest, KeepsTheLastHundredLinesAndShowsTheLastThirty)
{
    for (int i = 0; i < 120; ++i) {
        DebugOutput::appendText("line " + std::to_string(i));
    }
    ASSERT_EQ(overlay->getLines().size(), 100u);
    EXPECT_EQ(overlay->getLines().front(), "line 20");
    std::string shown;
    for (int i = 90; i < 120; ++i) {
        shown += "line " + std::to_string(i) + "\n";
    }
    EXPECT_EQ(label(), shown);
}

TEST_F(DebugOutputTest, SetTextReplacesEverything)
{
    overlay->_appendText("a");
    overlay->_appendText("b");
    overlay->_setText("only");
    EXPECT_EQ(label(), "only\n");
    // An empty text clears the list; it does not leave one blank line.
    overlay->_setText("");
    EXPECT_TRUE(overlay->getLines().empty());
    EXPECT_EQ(label(), "");
}

TEST_F(DebugOutputTest, LogWritesAppendUnderSpecialGame)
{
    // Without a host nothing creates the folder: the test does.
    const std::string folder = m_dir + "SpecialGame/";
    std::filesystem::create_directories(folder);
    overlay->_logWrite("A", true);
    overlay->_logWrite("B", true);
    // The flag puts a newline before the text, not after it. A and B each start a line and C joins
    // B's; the second flush then appends "\nD" to what the first one wrote.
    overlay->_logWrite("C", false);
    overlay->_logFlush();
    overlay->_logWrite("D", true);
    overlay->_logFlush();
    std::ifstream in(folder + "debug.log", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "\nA\nBC\nD");
}

TEST_F(DebugOutputTest, ALogThatCannotBeOpenedIsQuiet)
{
    // The SpecialGame folder is not created in this test, so the log cannot be opened; both calls
    // must return without leaving a file.
    overlay->_logWrite("lost", true);
    overlay->_logFlush();
    EXPECT_FALSE(std::filesystem::exists(m_dir + "SpecialGame/debug.log"));
}

TEST_F(DebugOutputTest, TimePrintCollectsALineAndFlushesIt)
{
    std::string logged;
    // Keeps just the latest logged line, which must equal the one the overlay receives at the end.
    pf::setLogSink([&](pf::LogLevel, const std::string& line) { logged = line; });
    DebugOutput::startRecord();
    DebugOutput::timePrint("a=%d", false, true, true);
    DebugOutput::timePrint("b=%d", false, true, true);
    const std::string line = DebugOutput::getTimeLine();
    EXPECT_EQ(line.rfind(" a=", 0), 0u) << line;
    EXPECT_NE(line.find(" b="), std::string::npos) << line;
    EXPECT_EQ(line.find('-'), std::string::npos) << "an elapsed time is never negative: " << line;
    // The second argument is true for the first time: the collected pieces go out as one line to
    // the log and the overlay, and the pending line is empty again.
    DebugOutput::timePrint("c=%d", true, true, true);
    EXPECT_EQ(DebugOutput::getTimeLine(), "");
    ASSERT_EQ(overlay->getLines().size(), 1u);
    EXPECT_EQ(overlay->getLines().back(), logged);
    EXPECT_NE(logged.find(" c="), std::string::npos);
}

TEST_F(DebugOutputTest, TheOverlaySurvivesTheEngineLettingGoOfIt)
{
    pf::Engine::getInstance()->setNotificationNode(overlay);
    // A frame runs after each change of the notification node, so the engine has a chance to let
    // go of its references.
    pf::Engine::getInstance()->step(0.0f);
    pf::Engine::getInstance()->setNotificationNode(nullptr);
    pf::Engine::getInstance()->step(0.0f);
    EXPECT_EQ(DebugOutput::getInstance(), overlay);
    DebugOutput::appendText("still here");
    EXPECT_EQ(label(), "still here\n");
}

} // namespace
