/*
 * Parses one XML file into an in-memory tinyxml2 document and treats the children of its root as
 * key-value entries. Typed getters fetch an entry's text through findValue and convert it; typed
 * setters format their value as text and pass it to setValueForKey, which edits that same
 * document, so a later get sees the change. Before the first load, or when the document has no
 * root, getters return the caller's default and setters do nothing.
 */
#include "foundation/XmlConfig.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <tinyxml2.h>

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"

const char* const XmlConfig::kMissing = "missing";

XmlConfig::XmlConfig() = default;
XmlConfig::~XmlConfig() = default;

bool XmlConfig::loadXmlFile(const std::string& path)
{
    m_path = path;
    const std::string text = pf::FileSystem::getInstance()->getStringFromFile(path);
    // A load replaces the whole document, so element pointers taken from an earlier load dangle
    // after this line. Entities are decoded and whitespace inside text is kept.
    m_document = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    m_loadProblem.clear();
    if (text.empty()) {
        m_loadProblem = pf::FileSystem::getInstance()->isFileExist(path) ? "empty" : kMissing;
        return false;
    }
    // A parse error is recorded but the function still returns true; callers must look at
    // getLoadProblem to tell a malformed file from a good one.
    if (m_document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        m_loadProblem = std::string("not well-formed XML (") + m_document->ErrorName() + " at line " +
                        std::to_string(m_document->ErrorLineNum()) + ")";
    return true;
}

void XmlConfig::warnDamaged(const std::string& problem, const char* fallback) const
{
    pf::logWarn("%s: %s; %s", m_path.c_str(), problem.c_str(), fallback);
}

void XmlConfig::collectEntries(std::map<std::string, std::string>& entries) const
{
    const tinyxml2::XMLElement* root = getRootElement();
    if (root == nullptr)
        return;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        // Value() is the text of a text node but the tag name of an element, so an entry whose
        // first child is a nested element yields that element's name.
        if (const tinyxml2::XMLNode* child = e->FirstChild())
            entries[e->Name()] = child->Value();
    }
}

void XmlConfig::flush()
{
}

tinyxml2::XMLElement* XmlConfig::getRootElement() const
{
    return m_document ? m_document->RootElement() : nullptr;
}

tinyxml2::XMLElement* XmlConfig::findXmlNode(const char* name) const
{
    tinyxml2::XMLElement* root = getRootElement();
    if (root == nullptr || name == nullptr)
        return nullptr;
    return root->FirstChildElement(name);
}

tinyxml2::XMLElement* XmlConfig::findSubNode(const char* name, tinyxml2::XMLElement* element)
{
    if (name == nullptr || element == nullptr)
        return nullptr;
    return element->FirstChildElement(name);
}

const char* XmlConfig::findValue(const char* key) const
{
    const tinyxml2::XMLElement* entry = findXmlNode(key);
    if (entry == nullptr || entry->FirstChild() == nullptr)
        return nullptr;
    return entry->FirstChild()->Value();
}

bool XmlConfig::getBoolForKey(const char* key, bool defaultValue)
{
    const char* text = findValue(key);
    return text ? std::strcmp(text, "true") == 0 : defaultValue;
}

int XmlConfig::getIntegerForKey(const char* key, int defaultValue)
{
    const char* text = findValue(key);
    if (text == nullptr)
        return defaultValue;
    // Reading stops at the first character that is not a digit: "12abc" gives 12, and "abc" gives
    // 0 rather than the default.
    const long v = std::strtol(text, nullptr, 10);
    // Where long is 64 bits wide, 3000000000 becomes INT_MAX instead of wrapping to a negative
    // number.
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

float XmlConfig::getFloatForKey(const char* key, float defaultValue)
{
    const char* text = findValue(key);
    return text ? std::strtof(text, nullptr) : defaultValue;
}

double XmlConfig::getDoubleForKey(const char* key, double defaultValue)
{
    const char* text = findValue(key);
    return text ? std::strtod(text, nullptr) : defaultValue;
}

std::string XmlConfig::getStringForKey(const char* key, const std::string& defaultValue)
{
    const char* text = findValue(key);
    return text ? std::string(text) : defaultValue;
}

void XmlConfig::setValueForKey(const char* key, const std::string& text)
{
    tinyxml2::XMLElement* root = getRootElement();
    if (root == nullptr || key == nullptr || *key == '\0')
        return;
    tinyxml2::XMLElement* entry = findXmlNode(key);
    if (entry == nullptr) {
        // The document allocates and owns its nodes; a new entry is linked in as the root's last
        // child.
        entry = m_document->NewElement(key);
        root->InsertEndChild(entry);
    }
    if (tinyxml2::XMLNode* child = entry->FirstChild())
        child->SetValue(text.c_str());
    else
        entry->InsertEndChild(m_document->NewText(text.c_str()));
}

void XmlConfig::setBoolForKey(const char* key, bool value)
{
    setValueForKey(key, value ? "true" : "false");
}

void XmlConfig::setIntegerForKey(const char* key, int value)
{
    // The longest int, "-2147483648", takes 12 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    setValueForKey(key, text);
}

void XmlConfig::setFloatForKey(const char* key, float value)
{
    setDoubleForKey(key, static_cast<double>(value));
}

void XmlConfig::setDoubleForKey(const char* key, double value)
{
    // "%f" of a huge double needs over 300 digits.
    char text[512];
    // "%f" keeps six decimals, so 0.0000001 is stored as "0.000000" and reads back as 0.
    std::snprintf(text, sizeof text, "%f", value);
    setValueForKey(key, text);
}

void XmlConfig::setStringForKey(const char* key, const std::string& value)
{
    setValueForKey(key, value);
}
