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

std::string TextConfig::getTextByKey(const std::string& key, const std::string& defaultValue) const
{
    const auto it = m_texts.find(key);
    return it == m_texts.end() ? defaultValue : it->second;
}

bool TextConfig::loadXmlFile(const std::string& path)
{
    if (!XmlConfig::loadXmlFile(path))
        return false;
    collectEntries(m_texts);
    return true;
}
