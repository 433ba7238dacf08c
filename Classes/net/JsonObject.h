// A JSON object of a message body: plain values, named child objects, named
// arrays of objects and time stamps waiting for the server clock. Written as
// compact JSON for the POST body and as a "jsonobj" element for the queue file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/AnyValueList.h"

namespace tinyxml2 {
class XMLElement;
}

class JsonObject : public AnyValueList {
public:
    JsonObject() = default;
    ~JsonObject();

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    // Adopts `child` under `name` only when the name is not empty, the child is
    // not null and the name is unused; returns whether it did. When it did not,
    // the caller still owns the child.
    bool addSingleObj(const std::string& name, JsonObject* child);
    // Adopts the members as the array `name` only when the name is not empty and
    // unused; returns whether it did. When it did not, the caller still owns them.
    bool addMultiObjs(const std::string& name, const std::vector<JsonObject*>& members);

    // Pushes a time stamp (local UTC seconds). Before the server clock is known
    // it stays pending and is shifted later by updateAllTimeStamps().
    void pushTimeStamp(const std::string& name, int32_t localSeconds);
    // Once the server clock is known, shifts pending stamps here and below, once.
    void updateAllTimeStamps();
    bool hasPendingTimeStamp(const std::string& name) const;

    // Compact JSON text. Array members lose their names in the process.
    std::string toJsonString();

    // The "jsonobj" element of the queue file, lines separated by carriage returns.
    std::string getSaveString() const;
    // One value line of that element.
    std::string propToXmlString(const AnyValue& value) const;
    // Reads a "jsonobj" element into `object`, or into a new object when it is
    // null; returns the object (owned by the caller when it was made here).
    static JsonObject* parseString(const tinyxml2::XMLElement* element, JsonObject* object);

    const std::vector<std::unique_ptr<JsonObject>>& getChildren() const { return m_children; }
    JsonObject* findChild(const std::string& name) const;
    // Members of the array `name`, or null.
    const std::vector<std::unique_ptr<JsonObject>>* findArray(const std::string& name) const;

private:
    using Members = std::vector<std::unique_ptr<JsonObject>>;

    std::vector<std::unique_ptr<JsonObject>> m_children;
    std::map<std::string, JsonObject*> m_childIndex;
    std::map<std::string, std::unique_ptr<Members>> m_arrays;
    std::map<std::string, int32_t> m_pendingTimeStamps;
    std::string m_name;
};
