/*
 * Turns JSON text into a tree of Json nodes and answers lookups on it. parse has cJSON build its
 * own document, JsonBuilder copies that recursively, and the cJSON document is deleted before the
 * root is returned, so the nodes own their strings. Members hang off child and are linked by next,
 * so lookups by key or index walk that list from its first node.
 */
#include "platform/io/Json.h"

#include <cjson/cJSON.h>

namespace pf {

// Copies a cJSON subtree into Json nodes. Depth is bounded by cJSON's nesting limit.
struct JsonBuilder {
    static Json* build(const cJSON* src)
    {
        Json* node = new Json();
        // Only members of an object carry a key; the root and array elements keep an empty name.
        if (src->string)
            node->name = src->string;
        if (cJSON_IsFalse(src)) {
            node->type = Json::Type::False;
        } else if (cJSON_IsTrue(src)) {
            node->type = Json::Type::True;
            node->valueInt = 1;
        } else if (cJSON_IsNumber(src)) {
            node->type = Json::Type::Number;
            // Both forms are kept: for 2.9 valueInt is 2 and valueFloat 2.9, so getInt truncates
            // without converting again.
            node->valueInt = src->valueint;
            node->valueFloat = static_cast<float>(src->valuedouble);
        } else if (cJSON_IsString(src)) {
            node->type = Json::Type::String;
            node->valueString = src->valuestring ? src->valuestring : "";
        } else if (cJSON_IsArray(src) || cJSON_IsObject(src)) {
            node->type = cJSON_IsArray(src) ? Json::Type::Array : Json::Type::Object;
            // The tail is remembered so that appending keeps document order without walking the
            // list for each member.
            Json* last = nullptr;
            for (const cJSON* c = src->child; c; c = c->next) {
                Json* member = build(c);
                if (last)
                    last->next = member;
                else
                    node->child = member;
                last = member;
                ++node->size;
            }
        } else {
            node->type = Json::Type::Null;
        }
        return node;
    }
};

Json* Json::parse(const std::string& text)
{
    // The length includes the terminating zero so that cJSON can reject trailing garbage.
    cJSON* doc = cJSON_ParseWithLengthOpts(text.c_str(), text.size() + 1, nullptr, 1);
    if (!doc)
        return nullptr;
    Json* root = JsonBuilder::build(doc);
    cJSON_Delete(doc);
    return root;
}

void Json::dispose(Json* root)
{
    delete root;
}

Json::~Json()
{
    // Siblings are freed by the parent's loop, which keeps recursion to the nesting depth.
    Json* c = child;
    while (c) {
        Json* n = c->next;
        c->next = nullptr;
        delete c;
        c = n;
    }
}

// The first match wins when a key occurs twice.
Json* Json::getItem(const std::string& key) const
{
    if (type != Type::Object)
        return nullptr;
    for (Json* c = child; c; c = c->next)
        if (c->name == key)
            return c;
    return nullptr;
}

int Json::getInt(const std::string& key, int defaultValue) const
{
    const Json* item = getItem(key);
    if (!item)
        return defaultValue;
    switch (item->type) {
    case Type::Number:
    case Type::True:
    case Type::False:
        return item->valueInt;
    default:
        return defaultValue;
    }
}

float Json::getFloat(const std::string& key, float defaultValue) const
{
    const Json* item = getItem(key);
    if (!item)
        return defaultValue;
    // True is answered by type because build sets only valueInt for it and leaves valueFloat at 0.
    switch (item->type) {
    case Type::Number:
        return item->valueFloat;
    case Type::True:
        return 1.0f;
    case Type::False:
        return 0.0f;
    default:
        return defaultValue;
    }
}

std::string Json::getString(const std::string& key, const std::string& defaultValue) const
{
    const Json* item = getItem(key);
    if (!item || item->type != Type::String)
        return defaultValue;
    return item->valueString;
}

Json* Json::getArrayItem(int index) const
{
    if (index < 0 || (type != Type::Array && type != Type::Object))
        return nullptr;
    Json* c = child;
    // The walk ends early when the list runs out: index 2 of two members steps past the second to
    // null.
    for (int i = 0; c && i < index; ++i)
        c = c->next;
    return c;
}

} // namespace pf
