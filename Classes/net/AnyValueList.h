// An insertion-ordered list of uniquely named values: the plain members of a
// message body. The first value pushed under a name stays; later pushes are ignored.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/AnyValue.h"

class AnyValueList {
public:
    AnyValueList() = default;
    ~AnyValueList();
    AnyValueList(const AnyValueList&) = delete;
    AnyValueList& operator=(const AnyValueList&) = delete;

    // Appends a new value unless the name is already present; returns whether it did.
    // Accepts every single-argument form of the cell (numbers, text, pointer).
    template <typename T>
    bool push(const std::string& name, T value)
    {
        if (m_valueIndex.count(name))
            return false;
        adopt(new AnyValue(name, value));
        return true;
    }
    bool push(const std::string& name, const void* bytes, int32_t count);

    // Destroys every value.
    void clear();

    const std::vector<std::unique_ptr<AnyValue>>& getValues() const { return m_values; }
    // The value under the name, or null.
    AnyValue* findValue(const std::string& name) const;

protected:
    std::vector<std::unique_ptr<AnyValue>> m_values;
    std::map<std::string, AnyValue*> m_valueIndex;

private:
    void adopt(AnyValue* value);
};
