/*
 * Builds a tree of values, child objects and object arrays, and turns it into JSON for sending or
 * XML for keeping. Each object owns its children and array members; the child index only points at
 * them. Stamps pushed before the server clock is known are remembered by name and shifted later by
 * a walk over the whole tree. parseString rebuilds a tree from the XML that getSaveString writes,
 * using the same push and add methods as other callers.
 */
#include "net/JsonObject.h"

#include <tinyxml2.h>

#include <set>

#include "net/NetMsgBase.h"
#include "net/QueueProp.h"
#include "net/TextEscape.h"

JsonObject::~JsonObject() = default;

bool JsonObject::addSingleObj(const std::string& name, JsonObject* child)
{
    if (name.empty() || !child || m_childIndex.count(name))
        return false;
    // The child takes the name it is filed under, because toJsonString writes the child's own name
    // as the key.
    child->setName(name);
    m_childIndex[name] = child;
    m_children.emplace_back(child);
    return true;
}

bool JsonObject::addMultiObjs(const std::string& name, const std::vector<JsonObject*>& members)
{
    if (name.empty() || m_arrays.count(name))
        return false;
    // Members must not be null: the later walks dereference each one without a test.
    auto list = std::make_unique<Members>();
    for (JsonObject* member : members)
        list->emplace_back(member);
    m_arrays[name] = std::move(list);
    return true;
}

void JsonObject::pushTimeStamp(const std::string& name, int32_t localSeconds)
{
    // A server time of 0 means the clock is not known yet. Otherwise a local 1000 with a delta of
    // 5 is stored as 1005 at once and never becomes pending. The sum is made in 64 bits before it
    // is narrowed.
    if (NetMsgBase::s_iServerTime != 0) {
        push(name, static_cast<int32_t>(static_cast<int64_t>(localSeconds) + NetMsgBase::s_deltaSeconds));
        return;
    }
    push(name, localSeconds);
    m_pendingTimeStamps[name] = localSeconds;
}

// Does nothing while the clock is unknown, so pending stamps survive until a later call.
void JsonObject::updateAllTimeStamps()
{
    if (NetMsgBase::s_iServerTime == 0)
        return;
    if (!m_pendingTimeStamps.empty()) {
        for (auto& value : m_values) {
            if (!m_pendingTimeStamps.count(value->getName()))
                continue;
            int64_t shifted = value->getValue().asInt64() + NetMsgBase::s_deltaSeconds;
            value->getValue().setValue(static_cast<int32_t>(shifted));
        }
        // Forgetting the names makes the shift happen once; a second call would otherwise add the
        // delta again.
        m_pendingTimeStamps.clear();
    }
    // The walk goes on even when this object had nothing pending, since each object keeps its own
    // pending names.
    for (auto& child : m_children)
        child->updateAllTimeStamps();
    for (auto& array : m_arrays)
        for (auto& member : *array.second)
            member->updateAllTimeStamps();
}

bool JsonObject::hasPendingTimeStamp(const std::string& name) const
{
    return m_pendingTimeStamps.count(name) != 0;
}

JsonObject* JsonObject::findChild(const std::string& name) const
{
    auto it = m_childIndex.find(name);
    return it == m_childIndex.end() ? nullptr : it->second;
}

const std::vector<std::unique_ptr<JsonObject>>* JsonObject::findArray(const std::string& name) const
{
    auto it = m_arrays.find(name);
    return it == m_arrays.end() ? nullptr : it->second.get();
}

// Writes values, then children, then arrays. An object with a name writes itself as a key with its
// object, one without as a bare object, which suits the root and array members.
std::string JsonObject::toJsonString()
{
    std::string out;
    if (m_name.empty())
        out = "{";
    else
        out = "\"" + TextEscape::jsonString(m_name) + "\":{";

    int count = 0;
    // One counter serves all three groups, so a comma also falls between the last value and the
    // first child, and none comes before the very first entry.
    auto separate = [&out, &count]() {
        if (count > 0)
            out += ",";
        ++count;
    };

    for (const auto& value : m_values) {
        separate();
        out += "\"" + TextEscape::jsonString(value->getName()) + "\":";
        const VALUE_DATA_UNIT& cell = value->getValue();
        switch (cell.getType()) {
        case VALUE_DATA_UNIT::KIND_TEXT:
            out += "\"" + TextEscape::jsonString(cell.getText()) + "\"";
            break;
        case VALUE_DATA_UNIT::KIND_NONE:
        case VALUE_DATA_UNIT::KIND_BYTES:
        case VALUE_DATA_UNIT::KIND_POINTER:
            // Nothing the game builds holds these; null keeps the text valid JSON.
            out += "null";
            break;
        default:
            out += cell.toText();
        }
    }
    for (auto& child : m_children) {
        separate();
        out += child->toJsonString();
    }
    for (auto& array : m_arrays) {
        separate();
        out += "\"" + TextEscape::jsonString(array.first) + "\":[";
        bool first = true;
        for (auto& member : *array.second) {
            if (!first)
                out += ",";
            first = false;
            // A member with a name would write a key inside the array, which is not valid JSON.
            // Clearing it changes the tree, so this method can't be const.
            member->setName(std::string());
            out += member->toJsonString();
        }
        out += "]";
    }
    out += "}";
    return out;
}

std::string JsonObject::propToXmlString(const AnyValue& value) const
{
    // Every body value is written as type "int", texts included.
    return QueueProp::toXmlString(value.getName(), "int", value.getValue().toText(),
                                  hasPendingTimeStamp(value.getName()));
}

// Writes the same three groups as nested elements, recursing for children and members; parseString
// reads them back by tag.
std::string JsonObject::getSaveString() const
{
    std::string out = "<jsonobj name=\"" + TextEscape::xmlAttribute(m_name) + "\">";
    for (const auto& value : m_values)
        out += "\r" + propToXmlString(*value);
    for (const auto& child : m_children)
        out += "\r" + child->getSaveString();
    for (const auto& array : m_arrays) {
        out += "\r<array name=\"" + TextEscape::xmlAttribute(array.first) + "\">";
        for (const auto& member : *array.second)
            out += "\r" + member->getSaveString();
        out += "\r</array>";
    }
    out += "\r</jsonobj>";
    return out;
}

// Recurses for nested objects. A null element leaves the given object untouched, or yields a new
// empty one.
JsonObject* JsonObject::parseString(const tinyxml2::XMLElement* element, JsonObject* object)
{
    if (!object)
        object = new JsonObject();
    if (!element)
        return object;

    const char* name = element->Attribute("name");
    object->setName(name ? name : "");
    // Read per element and applied to its direct props only; nested objects look at their own
    // attribute, and a missing one counts as 0.
    const bool writtenInServerTime = element->IntAttribute("netTime", 0) != 0;
    std::set<std::string> seenNames;

    for (const tinyxml2::XMLElement* e = element->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string tag = e->Name();
        if (tag == "prop") {
            // Stamps go through pushTimeStamp, so they become pending again if the clock is still
            // unknown; everything else is pushed as text.
            QueueProp::read(
                e, writtenInServerTime, seenNames,
                [object](const char* key, int32_t localSeconds) { object->pushTimeStamp(key, localSeconds); },
                [object](const char* key, const char* text) { object->push(key, text); });
        } else if (tag == "jsonobj") {
            JsonObject* child = parseString(e, nullptr);
            const char* childName = e->Attribute("name");
            // An empty or repeated name is refused, and the refused child still belongs to this
            // code.
            if (!object->addSingleObj(childName ? childName : "", child))
                delete child;
        } else if (tag == "array") {
            std::vector<JsonObject*> members;
            for (const tinyxml2::XMLElement* m = e->FirstChildElement("jsonobj"); m;
                 m = m->NextSiblingElement("jsonobj"))
                members.push_back(parseString(m, nullptr));
            const char* arrayName = e->Attribute("name");
            // On refusal the array took none of the members, so each is deleted here.
            if (!object->addMultiObjs(arrayName ? arrayName : "", members))
                for (JsonObject* member : members)
                    delete member;
        }
    }
    return object;
}
