// Base of the XML configuration readers: one parsed document read as a flat
// key-value list (root children are keys, their first child node the value).
// Changes made by the setters stay in memory; nothing is written back.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}

class XmlConfig
{
public:
    XmlConfig();
    virtual ~XmlConfig();
    XmlConfig(const XmlConfig&) = delete;
    XmlConfig& operator=(const XmlConfig&) = delete;

    // Reads the file through the engine's file utilities (asset paths resolve
    // against the asset root) and parses it into a new document. False when
    // the text is empty (missing file); a parse error leaves what was read.
    virtual bool loadXmlFile(const std::string& path);
    // Does nothing: configuration is read-only.
    virtual void flush();

    // The entry's value converted, or the default when the entry or its first
    // child node is missing. A bool is true only for the exact text "true".
    virtual bool getBoolForKey(const char* key, bool defaultValue);
    virtual int getIntegerForKey(const char* key, int defaultValue);
    virtual float getFloatForKey(const char* key, float defaultValue);
    virtual double getDoubleForKey(const char* key, double defaultValue);
    virtual std::string getStringForKey(const char* key, const std::string& defaultValue);
    virtual void setBoolForKey(const char* key, bool value);
    virtual void setIntegerForKey(const char* key, int value);
    virtual void setFloatForKey(const char* key, float value);
    virtual void setDoubleForKey(const char* key, double value);
    virtual void setStringForKey(const char* key, const std::string& value);

    // First child element of the root named `name`; null when there is none.
    tinyxml2::XMLElement* findXmlNode(const char* name) const;
    // First child element of `element` named `name`; null when either is null.
    static tinyxml2::XMLElement* findSubNode(const char* name, tinyxml2::XMLElement* element);
    // Replaces (or appends) the entry's text; nothing without a document root.
    void setValueForKey(const char* key, const std::string& text);

    const std::string& getPath() const { return m_path; }
    // What was wrong with the file of the last load, empty when it parsed:
    // kMissing, "empty", or the parser's complaint about a cut-short or random
    // text (whose content is then absent).
    static const char* const kMissing;
    const std::string& getLoadProblem() const { return m_loadProblem; }
    bool isFileMissing() const { return m_loadProblem == kMissing; }
    // One warning naming the file, what was wrong and what the game uses instead.
    void warnDamaged(const std::string& problem, const char* fallback) const;
    // The document of the last load; null before the first one.
    tinyxml2::XMLDocument* getDocument() const { return m_document.get(); }
    tinyxml2::XMLElement* getRootElement() const;

protected:
    // Stores every root child as map[name] = its first child node's value, in
    // document order (a later entry replaces an earlier one; childless ones are skipped).
    void collectEntries(std::map<std::string, std::string>& entries) const;

private:
    // The entry's value text, or null when the entry or its first child is missing.
    const char* findValue(const char* key) const;

    std::string m_path;
    std::string m_loadProblem;
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
};
