/*
 * Copies the entries of a loaded XML file into a map, which getTextByKey then reads without
 * touching the document. Values changed later through the inherited setters therefore don't show
 * up in getTextByKey.
 */
#include "foundation/XmlTextTable.h"

std::string XmlTextTable::getTextByKey(const std::string& key, const std::string& defaultValue) const
{
    const auto it = m_texts.find(key);
    return it == m_texts.end() ? defaultValue : it->second;
}

bool XmlTextTable::loadXmlFile(const std::string& path)
{
    static const char* const kFallback = "every key gives the caller's default";
    // A missing table is quiet: the defaults are the specified setting.
    if (!XmlConfig::loadXmlFile(path)) {
        if (!isFileMissing())
            warnDamaged(getLoadProblem(), kFallback);
        return false;
    }
    std::map<std::string, std::string> entries;
    collectEntries(entries);
    if (!getLoadProblem().empty())
        warnDamaged(getLoadProblem(), kFallback);
    else if (getRootElement() == nullptr)
        warnDamaged("no root element", kFallback);
    else if (entries.empty())
        warnDamaged("no key-value entry under the root", kFallback);
    // Entries are laid over the existing table: after a second load, keys absent from the new file
    // keep their old text.
    for (auto& entry : entries)
        m_texts[entry.first] = std::move(entry.second);
    return true;
}
