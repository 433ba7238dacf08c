// A custom event with a second untyped payload beside the user data. Neither
// pointer is owned: both point at values of the sender that are valid only
// while the dispatch runs, so a listener copies what it keeps.
#pragma once

#include <string>

#include "platform/input/EventCustom.h"

class ParamEvent : public pf::EventCustom
{
public:
    ParamEvent(const std::string& name, void* userData, void* param2);
    ~ParamEvent() override = default;

    void* getParam2() const { return m_param2; }

private:
    void* m_param2;
};
