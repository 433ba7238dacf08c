/*
 * Creates the server settings table on first use and answers static lookups from it. The file is
 * read once per instance, so a changed file shows only after resetForTests.
 */
#include "foundation/GameServerConfig.h"

const char* const GameServerConfig::kFileName = "Lang/serverConfig.xml";
GameServerConfig* GameServerConfig::s_pInstance = nullptr;

GameServerConfig* GameServerConfig::getInstance()
{
    if (s_pInstance == nullptr) {
        s_pInstance = new GameServerConfig();
        s_pInstance->loadXmlFile(kFileName);
    }
    return s_pInstance;
}

void GameServerConfig::resetForTests()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

std::string GameServerConfig::getText(const std::string& key, const std::string& defaultValue)
{
    return getInstance()->getTextByKey(key, defaultValue);
}
