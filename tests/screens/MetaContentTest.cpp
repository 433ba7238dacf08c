// The content the meta screens read: the text keys, the forbidden word list in
// its CR LF form sparing ordinary names, the shop rows, and a manifest entry for
// every image named.
#include "screens/MetaScreenTest.h"

#include "data/GlobalData.h"
#include "data/tagSHOP_CONFIG_ITEM.h"
#include "foundation/TextConfig.h"
#include "screens/ChangeNameScene.h"

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kResources = ZORVANE_RESOURCES;

// Binary mode keeps each CR, which the word list test looks for. A file that can't be opened gives
// an empty string, so callers check for content.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> manifestPaths()
{
    std::set<std::string> paths;
    std::istringstream lines(readFile(kResources + "/image_manifest.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // The path ends at the first space; a line without one is taken whole.
        paths.insert(line.substr(0, line.find(' ')));
    }
    return paths;
}

using MetaContentTest = MetaScreenTest;

// The empty fallback is what a missing key would return, so a missing key and an empty text fail
// alike.
TEST_F(MetaContentTest, EveryTextKeyOfTheScreensHasAText)
{
    for (const char* key : {"lblText001", "lblText002", "lblText003", "lblText004", "lblText005", "lblText006",
                            "lblText007", "lblText008", "lblText010", "lblText011", "lblText014", "lblText015",
                            "lblText017"})
        EXPECT_FALSE(TextConfig::getText(key, "").empty()) << key;
}

TEST_F(MetaContentTest, TheWordListIsCrLfSeparatedInThreeCasesAndSparesOrdinaryNames)
{
    const std::string text = readFile(kResources + "/Lang/wordList.txt");
    ASSERT_FALSE(text.empty());
    // Each LF must have a CR just before it. The test for at > 0 keeps the look back inside the
    // string when the file starts with an LF.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a bare LF at byte " << at;
    std::map<std::string, int> words;
    ChangeNameScene::splitWordList(text, words);
    EXPECT_GE(words.size(), 30u);
    // Each entry must have its lower, upper and capitalised forms in the map: idiot needs IDIOT
    // and Idiot beside it. Adding a word to the list therefore means adding three lines.
    for (const auto& entry : words) {
        const std::string& word = entry.first;
        // Very short words would turn up inside many ordinary names.
        EXPECT_GE(word.size(), 3u) << word;
        std::string lower = word;
        std::string upper = word;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string capital = lower;
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        for (const std::string& form : {lower, upper, capital})
            EXPECT_EQ(words.count(form), 1u) << form;
    }
    for (const char* name : {"zorvane", "Sysadmin", "MODERATOR", "Gamemaster", "idiot"})
        EXPECT_EQ(words.count(name), 1u) << name;
    // These names must pass. None is longer than ten characters, so the cut leaves them whole.
    for (const char* name : {"Ila", "Cassandra", "Bob", "Pelle", "Mia", "Sam", "Scunthorpe", "Olivia", "Mohammed",
                             "Wolfgang", "Hannah", "Lucas", "Isadora", "Maximilian"})
        EXPECT_EQ(ChangeNameScene::checkName(std::string(name).substr(0, 10), words), "") << name;
    // Here the word is only part of the name, at its start, middle or end, and must still be
    // refused with this text key.
    for (const char* name : {"TheSysadmin", "xZORVANEx", "Moderator1", "bigIDIOT"})
        EXPECT_EQ(ChangeNameScene::checkName(name, words), "lblText007") << name;

    // No word sits inside an ordinary word or name (the list's generator keeps to
    // the same file).
    std::istringstream ordinary(readFile(std::string(ZORVANE_TEST_FIXTURES) + "/screens/ordinaryNames.txt"));
    int checked = 0;
    for (std::string line; std::getline(ordinary, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        ++checked;
        EXPECT_FALSE(ChangeNameScene::hasSensitiveChars(line, words)) << line;
    }
    // A missing fixture reads as empty and would pass the loop unchecked; this floor catches that.
    EXPECT_GE(checked, 300);
}

// A lookup by an unknown name gives null, so each row is asserted before its price is read.
TEST_F(MetaContentTest, TheShopSellsItsFourItemsForCoins)
{
    for (const char* name : {"knife", "peach", "gourd", "elixir"}) {
        const tagSHOP_CONFIG_ITEM* row = GlobalData::getInstance()->getShopConfigItemByName(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_GT(row->price, 0) << name;
        EXPECT_EQ(row->costType, 0) << name;
    }
}

// Gathers image names from the screens' sources and asks for one manifest entry each, so a new
// image named there without an entry fails here.
TEST_F(MetaContentTest, EveryImageTheScreensNameHasItsSize)
{
    const std::set<std::string> manifest = manifestPaths();
    std::set<std::string> named;
    const std::string folder = kResources + "/../Classes/screens";
    DIR* dir = opendir(folder.c_str());
    ASSERT_NE(dir, nullptr);
    // Group 1 is the path without its quotes. Strings with a percent sign are left out, as they
    // are format patterns rather than finished names.
    const std::regex literal("\"((Images|Scenarios)/[^\"%]+\\.(png|jpg)|quit\\.png|about\\.png)\"");
    while (dirent* entry = readdir(dir)) {
        const std::string file = entry->d_name;
        // The length test comes first because size() - 4 would wrap around for entries such as the
        // dot folders.
        if (file.size() < 4 || file.compare(file.size() - 4, 4, ".cpp") != 0)
            continue;
        const std::string source = readFile(folder + "/" + file);
        // The iterators point into source, so it has to be a named string that lives through the
        // loop.
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it)
            named.insert((*it)[1]);
    }
    closedir(dir);
    // Names the screens put together.
    for (int day = 1; day <= 7; ++day)
        named.insert("Images/ui/store/" + std::to_string(day) + ".png");
    // These paths are joined from pieces at run time, so the scan can't find them as literals. An
    // item added to the screens has to be added here by hand.
    for (const char* item : {"knife", "peach", "gourd", "elixir", "watermelon", "pear", "ambrosia"})
        named.insert(std::string("Images/") + item + ".png");
    for (const char* item : {"knife", "peach", "gourd", "elixir"})
        named.insert(std::string("Images/ui/mall/") + item + "Tips.png");
    named.insert("Images/ui/stage/unlock/10.png");
    // Guards against a scan that finds next to nothing and then passes.
    EXPECT_GT(named.size(), 80u);
    for (const std::string& image : named)
        EXPECT_EQ(manifest.count(image), 1u) << image;
}

} // namespace
