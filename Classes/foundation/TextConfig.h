// The table of user-interface texts by key ("lblText019" and the like), read once
// from "Lang/language.xml" on first use and kept for the rest of the run.
#pragma once

#include <map>
#include <string>

#include "foundation/XmlConfig.h"

class TextConfig : public XmlConfig
{
public:
    static const char* const kFileName; // "Lang/language.xml"

    // The singleton; the first call loads the file.
    static TextConfig* getInstance();
    // Tests only: deletes the singleton so that the next getInstance reloads.
    static void resetForTests();

    // The text stored under the key, or the default.
    static std::string getText(const std::string& key, const std::string& defaultValue);
    std::string getTextByKey(const std::string& key, const std::string& defaultValue) const;

    // As the base load, then copies every entry into the table. False (table
    // unchanged) for an empty or missing file.
    bool loadXmlFile(const std::string& path) override;

private:
    TextConfig() = default;

    static TextConfig* s_pInstance;
    std::map<std::string, std::string> m_texts;
};
