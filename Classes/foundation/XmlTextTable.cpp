#include "foundation/XmlTextTable.h"

std::string XmlTextTable::getTextByKey(const std::string& key, const std::string& defaultValue) const
{
    const auto it = m_texts.find(key);
    return it == m_texts.end() ? defaultValue : it->second;
}

bool XmlTextTable::loadXmlFile(const std::string& path)
{
    if (!XmlConfig::loadXmlFile(path))
        return false;
    collectEntries(m_texts);
    return true;
}
