// The table of user-interface texts by key ("lblText019" and the like), read once
// from "Lang/language.xml" on first use and kept for the rest of the run.
#pragma once

#include <string>

#include "foundation/XmlTextTable.h"

class TextConfig : public XmlTextTable
{
public:
    static const char* const kFileName; // "Lang/language.xml"

    // The singleton; the first call loads the file.
    static TextConfig* getInstance();
    // Tests only: deletes the singleton so that the next getInstance reloads.
    static void resetForTests();

    // The text stored under the key, or the default.
    static std::string getText(const std::string& key, const std::string& defaultValue);

private:
    TextConfig() = default;

    static TextConfig* s_pInstance;
};
