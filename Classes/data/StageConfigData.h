// One stage level or course chunk read from "Xmls/%d_stage.xml": the run's
// physical settings and its column map (eight words per 256 px column, see
// ColumnWord), with eight ground-only padding columns on the left and sixteen
// on the right. Files are read once and cached by id; callers get copies.
#pragma once

#include <map>
#include <string>

class StageConfigData
{
public:
    // x of a column (a multiple of 256) -> its eight words (owned, new[]).
    using ColumnMap = std::map<int, unsigned int*>;

    // Index in a file's object code -> NPC type in the column map.
    static const int aNpcTypes[18];
    static constexpr int s_numOfTypes = 18;
    // Widths above this are no data.
    static constexpr int kMaxWidth = 1 << 20;

    StageConfigData();
    virtual ~StageConfigData();
    StageConfigData(const StageConfigData&) = delete;
    StageConfigData& operator=(const StageConfigData&) = delete;

    // A new copy owned by the caller, or null when the id is below 1 or its
    // file gives no data (unreadable, width <= 0 or above kMaxWidth, no
    // columns; logged once when read). Reads the file on the first call only.
    static StageConfigData* getConfigDataById(int id);
    // Tests only: empties the cache.
    static void resetForTests();
    // Frees the cached files; for the process's end (the next call reads again).
    static void releaseCache();

    StageConfigData* clone() const;
    // False when the file cannot be read (the object is left unchanged).
    bool loadAndParse(const std::string& path);
    // Read, with a width in 1..kMaxWidth and at least one column.
    bool hasData() const;

    int width = 0;
    int height = 0;
    float startSpeed = 0.0f;
    float normalSpeed = 0.0f;
    float accelerate = 0.0f;
    float maxSpeed = 0.0f;
    float gravity = -981.0f;
    float jumpHeight1 = 248.0f;
    float jumpHeight2 = 173.6f;

    ColumnMap& getColumns() { return m_columns; }
    const ColumnMap& getColumns() const { return m_columns; }

    static std::map<int, StageConfigData*> s_mapLevel2Data;

private:
    static unsigned int convertWord(long long value, int index);
    void clearColumns();

    ColumnMap m_columns;
};
