// A named event with an untyped user-data pointer. Subclass it to carry more;
// listeners receive the very object that was dispatched and may downcast it.
#pragma once

#include "platform/input/Event.h"

#include <string>

namespace pf {

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& name);

    const std::string& getEventName() const { return m_name; }
    // Not owned: the sender keeps what it points to alive during the dispatch.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

private:
    std::string m_name;
    void* m_userData = nullptr;
};

} // namespace pf
