/*
 * Builds the table once, on the first call, and gives every caller a reference to that same
 * constant list.
 */
#include "support/DamagedXml.h"

const std::vector<DamagedXml>& damagedXmlTexts()
{
    static const std::vector<DamagedXml> kTexts = {
        {"empty", "", "empty"},
        {"cut short", "<t><k lv=\"1\">v</k><stage level=\"2\"><c lv=\"1\"", "not well-formed"},
        {"random bytes", "\x93q\xff<z&&<<\x01<", "not well-formed"},
        {"words without markup", "no markup at all", "not well-formed"},
    };
    return kTexts;
}
