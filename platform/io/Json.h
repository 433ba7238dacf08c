// A parsed JSON document as a tree of nodes: the small reader the game uses for
// server replies. Parsing is done by cJSON; the tree is copied into these nodes
// so that callers never see the parser's own types.
#pragma once

#include <string>

namespace pf {

class Json {
public:
    enum class Type { False, True, Null, Number, String, Array, Object };

    // Parses a whole text (trailing characters other than blanks make it invalid).
    // Returns the root, or null when the text is not valid JSON. The caller owns
    // the root and frees it with delete or dispose(); only roots may be freed.
    static Json* parse(const std::string& text);
    static void dispose(Json* root);

    ~Json();
    Json(const Json&) = delete;
    Json& operator=(const Json&) = delete;

    // Member of an object by exact name; null when absent or when this is no object.
    Json* getItem(const std::string& name) const;
    // Number (or true/false as 1/0) of the named member; the default otherwise.
    int getInt(const std::string& name, int defaultValue) const;
    float getFloat(const std::string& name, float defaultValue) const;
    // Text of the named member when it is a string; the default otherwise.
    std::string getString(const std::string& name, const std::string& defaultValue) const;
    // The index-th member of an array or object (from 0); null when out of range.
    Json* getArrayItem(int index) const;

    // The tree, read-only for callers: members are walked from `child` along `next`.
    Json* next = nullptr;
    Json* child = nullptr;
    Type type = Type::Null;
    int size = 0;             // number of members of an array or object
    std::string name;         // key within the parent object, empty elsewhere
    std::string valueString;  // String nodes
    int valueInt = 0;         // Number (saturated to int), True 1, False 0
    float valueFloat = 0.0f;  // Number

private:
    Json() = default;
    friend struct JsonBuilder;
};

} // namespace pf
