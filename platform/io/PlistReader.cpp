/*
 * Parses property list XML and converts it into a tree of Values by recursive descent. The file
 * entry points load the text through FileSystem, then share parseText with the in-memory ones.
 * readDocument finds the top element and readElement picks a conversion by tag name, going through
 * readDict and readArray for containers, which call it back one level deeper. Failures surface as
 * an empty Value, which the public methods turn into an empty map or list.
 */
#include "platform/io/PlistReader.h"

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"

#include <tinyxml2.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace pf {

namespace {

// Deeper nesting than this is treated as a broken file rather than recursed into.
constexpr int kMaxDepth = 256;

std::string textOf(const tinyxml2::XMLElement* e)
{
    // GetText returns null for an element without text, such as <string/>, and a std::string must
    // not be built from null.
    const char* text = e->GetText();
    return text != nullptr ? std::string(text) : std::string();
}

Value readElement(const tinyxml2::XMLElement* e, int depth);

ValueMap readDict(const tinyxml2::XMLElement* dict, int depth)
{
    ValueMap map;
    // Keys and values are siblings, so the loop looks for a key and takes the element after it.
    // With <key>a</key><key>b</key><integer>1</integer>, a is dropped and b becomes 1. A repeated
    // key keeps its last value.
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement(); key != nullptr;
         key = key->NextSiblingElement()) {
        if (std::strcmp(key->Name(), "key") != 0)
            continue; // a stray value without its key
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (value == nullptr)
            break;
        if (std::strcmp(value->Name(), "key") == 0)
            continue; // a key without a value: the next key starts over
        map[textOf(key)] = readElement(value, depth + 1);
        // Stepping onto the value lets the loop's own advance move on to the next key.
        key = value;
    }
    return map;
}

ValueList readArray(const tinyxml2::XMLElement* array, int depth)
{
    ValueList list;
    // An element of unknown type still adds an empty Value, so later items keep their index.
    for (const tinyxml2::XMLElement* item = array->FirstChildElement(); item != nullptr;
         item = item->NextSiblingElement())
        list.push_back(readElement(item, depth + 1));
    return list;
}

Value readInteger(const std::string& text)
{
    // strtoll sets errno only on failure, so an older ERANGE would otherwise be taken for this
    // call's.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // 3000000000 fits long long but not int, so it comes back as a double. Past long long, v is
    // merely clamped, which is why the text itself is read again.
    if (errno == ERANGE || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return Value(std::strtod(text.c_str(), nullptr));
    return Value(static_cast<int>(v));
}

Value readElement(const tinyxml2::XMLElement* e, int depth)
{
    // The top element has depth 0. An element beyond the limit becomes an empty Value while its
    // siblings and parents are still read.
    if (depth > kMaxDepth)
        return Value();
    const char* name = e->Name();
    if (std::strcmp(name, "dict") == 0)
        return Value(readDict(e, depth));
    if (std::strcmp(name, "array") == 0)
        return Value(readArray(e, depth));
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0)
        return Value(textOf(e));
    if (std::strcmp(name, "integer") == 0)
        return readInteger(textOf(e));
    if (std::strcmp(name, "real") == 0)
        return Value(std::strtod(textOf(e).c_str(), nullptr));
    if (std::strcmp(name, "true") == 0)
        return Value(true);
    if (std::strcmp(name, "false") == 0)
        return Value(false);
    if (std::strcmp(name, "data") == 0) {
        std::string packed;
        for (char c : textOf(e))
            if (!std::isspace(static_cast<unsigned char>(c)))
                packed.push_back(c);
        return Value(packed);
    }
    return Value();
}

// The top value element: the first child of <plist>, or the root itself when a
// file has no <plist> wrapper.
Value readDocument(const tinyxml2::XMLDocument& doc)
{
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (root == nullptr)
        return Value();
    if (std::strcmp(root->Name(), "plist") == 0)
        root = root->FirstChildElement();
    // Reached with null for a <plist> that has no child element.
    if (root == nullptr)
        return Value();
    return readElement(root, 0);
}

Value parseText(const std::string& xml, const char* what)
{
    tinyxml2::XMLDocument doc;
    // An empty string takes the same path as malformed XML: a warning and an empty Value.
    if (xml.empty() || doc.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        logWarn("PlistReader: cannot read %s", what);
        return Value();
    }
    return readDocument(doc);
}

Value readFile(const std::string& path)
{
    const std::string xml = FileSystem::getInstance()->getStringFromFile(path);
    return parseText(xml, ("'" + path + "'").c_str());
}

} // namespace

ValueMap PlistReader::readMap(const std::string& path)
{
    return readFile(path).asValueMap();
}

ValueList PlistReader::readList(const std::string& path)
{
    return readFile(path).asValueList();
}

ValueMap PlistReader::parseMap(const std::string& xml)
{
    return parseText(xml, "property list text").asValueMap();
}

ValueList PlistReader::parseList(const std::string& xml)
{
    return parseText(xml, "property list text").asValueList();
}

} // namespace pf
