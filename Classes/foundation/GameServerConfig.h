// The server settings ("gameUrlPrefix", "logUrlPrefix"), read once
// from "Lang/serverConfig.xml" on first use and kept for the rest of the run.
#pragma once

#include <string>

#include "foundation/XmlTextTable.h"

class GameServerConfig : public XmlTextTable
{
public:
    static const char* const kFileName; // "Lang/serverConfig.xml"

    // The singleton; the first call loads the file.
    static GameServerConfig* getInstance();
    // Tests only: deletes the singleton so that the next getInstance reloads.
    static void resetForTests();

    // The text stored under the key, or the default.
    static std::string getText(const std::string& key, const std::string& defaultValue);

private:
    GameServerConfig() = default;

    static GameServerConfig* s_pInstance;
};
