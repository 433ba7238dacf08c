/*
 * Keeps values in push order in an owning vector, with a name index of plain pointers beside it
 * that adopt and clear keep in step.
 */
#include "net/AnyValueList.h"

AnyValueList::~AnyValueList()
{
    clear();
}

bool AnyValueList::push(const std::string& name, const void* bytes, int32_t count)
{
    if (m_valueIndex.count(name))
        return false;
    adopt(new AnyValue(name, bytes, count));
    return true;
}

void AnyValueList::clear()
{
    // The index goes first, so it never points at destroyed values.
    m_valueIndex.clear();
    m_values.clear();
}

AnyValue* AnyValueList::findValue(const std::string& name) const
{
    auto it = m_valueIndex.find(name);
    return it == m_valueIndex.end() ? nullptr : it->second;
}

void AnyValueList::adopt(AnyValue* value)
{
    m_values.emplace_back(value);
    m_valueIndex[value->getName()] = value;
}
