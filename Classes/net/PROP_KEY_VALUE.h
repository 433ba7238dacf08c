// One query property of a server request: a fixed key with a text or an integer value.
#pragma once

#include <cstdint>
#include <string>

class PROP_KEY_VALUE {
public:
    PROP_KEY_VALUE(const std::string& key, const std::string& value);
    PROP_KEY_VALUE(const std::string& key, int32_t value);

    // "key=value" for the query, a text value escaped so that it cannot end its
    // parameter or add another; the empty text for an empty key.
    std::string toString() const;
    // "\"key\":value" (text quoted); the empty text for an empty key. Not used by the game.
    std::string toJson() const;

    std::string key;
    std::string strValue;
    int32_t intValue = 0;
    bool isString = false;
};
