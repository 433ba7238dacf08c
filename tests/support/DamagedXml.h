// Damage an XML configuration file can come with, for the readers' tests: each
// text and the words the reader's warning must hold about it.
#pragma once

#include <vector>

struct DamagedXml {
    const char* label;
    const char* text;
    const char* warning;
};

// Empty, cut short, random bytes: what any reader must name.
const std::vector<DamagedXml>& damagedXmlTexts();
