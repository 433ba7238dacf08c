/*
 * Serves interface texts from one lazily created table. The static getText goes through
 * getInstance, so callers need no loading step before their first lookup.
 */
#include "foundation/TextConfig.h"

const char* const TextConfig::kFileName = "Lang/language.xml";
TextConfig* TextConfig::s_pInstance = nullptr;

TextConfig* TextConfig::getInstance()
{
    if (s_pInstance == nullptr) {
        s_pInstance = new TextConfig();
        s_pInstance->loadXmlFile(kFileName);
    }
    return s_pInstance;
}

void TextConfig::resetForTests()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

std::string TextConfig::getText(const std::string& key, const std::string& defaultValue)
{
    return getInstance()->getTextByKey(key, defaultValue);
}
