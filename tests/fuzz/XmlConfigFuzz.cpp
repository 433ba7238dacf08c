// The XML configuration readers on any file: the key-value tables, the role
// grade table and the star conditions, with the lookups the game makes. The
// first byte picks the reader, the rest is the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/ConditionSet.h"
#include "data/LevelConfig.h"
#include "foundation/XmlConfig.h"
#include "foundation/XmlTextTable.h"

namespace {

struct TextTable : XmlTextTable {
};

std::string s_path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Memory-backed when it can be: the file is rewritten for every input.
    char pattern[] = "/dev/shm/zorvane-fuzz-xml-XXXXXX";
    char fallback[] = "/tmp/zorvane-fuzz-xml-XXXXXX";
    int fd = mkstemp(pattern);
    char* chosen = pattern;
    if (fd < 0) {
        fd = mkstemp(fallback);
        chosen = fallback;
    }
    if (fd < 0)
        std::abort();
    close(fd);
    s_path = chosen;
    std::atexit([] { std::remove(s_path.c_str()); });
    return 0;
}

namespace {

void readKeyValues()
{
    XmlConfig config;
    config.loadXmlFile(s_path);
    config.getIntegerForKey("gameUrlPrefix", 0);
    config.getDoubleForKey("lblText001", 0.0);
    config.getBoolForKey("a", false);
    config.getStringForKey("logUrlPrefix", "");
    config.setIntegerForKey("added", 3);
}

void readTextTable()
{
    TextTable table;
    table.loadXmlFile(s_path);
    table.getTextByKey("gameUrlPrefix", "");
}

void readGrades()
{
    LevelConfig grades(s_path);
    for (const bool wolf : {false, true}) {
        for (int category = 0; category <= grades.getNumOfCategories(wolf) + 1; ++category) {
            const int levels = grades.getMaxLevelByCategory(category, wolf);
            for (int level = 0; level <= levels + 1 && level < 64; ++level) {
                grades.calcCoinFactor(category, level, wolf);
                grades.calcSpeedFactor(category, level, wolf);
                grades.getCfgItem(category, level, wolf);
            }
        }
    }
}

void readConditions()
{
    ConditionSet conditions(s_path, s_path);
    for (const bool wolf : {false, true})
        for (const auto& group : conditions.getGroups(wolf))
            conditions.getGroupByLevel(group.first, wolf);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    std::FILE* file = std::fopen(s_path.c_str(), "wb");
    if (file == nullptr)
        std::abort();
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);

    static void (*const kReaders[])() = {readKeyValues, readTextTable, readGrades, readConditions};
    kReaders[data[0] % 4]();
    return 0;
}
