// The shared part of the text tables read from one XML file (TextConfig,
// GameServerConfig): every key-value entry copied into a map at load time,
// looked up with a default. The derived class owns the file name and the singleton.
#pragma once

#include <map>
#include <string>

#include "foundation/XmlConfig.h"

class XmlTextTable : public XmlConfig
{
public:
    // The text stored under the key, or the default.
    std::string getTextByKey(const std::string& key, const std::string& defaultValue) const;

    // As the base load, then copies every entry into the table. False (table
    // unchanged) for an empty or missing file. A file that is there but
    // empty, not well-formed or without entries is logged as one warning.
    bool loadXmlFile(const std::string& path) override;

protected:
    XmlTextTable() = default;

private:
    std::map<std::string, std::string> m_texts;
};
