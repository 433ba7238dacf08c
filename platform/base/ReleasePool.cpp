/*
 * Queues one entry per autorelease() call and releases them in the order added, pass after pass,
 * until none are left.
 */
#include "platform/base/ReleasePool.h"

#include <algorithm>

#include "platform/base/Ref.h"

namespace pf {

ReleasePool* ReleasePool::s_instance = nullptr;

ReleasePool* ReleasePool::getInstance()
{
    if (!s_instance) {
        s_instance = new ReleasePool();
    }
    return s_instance;
}

void ReleasePool::addObject(Ref* object)
{
    if (object) {
        m_objects.push_back(object);
    }
}

void ReleasePool::clear()
{
    while (!m_objects.empty()) {
        std::vector<Ref*> batch;
        // The swap leaves m_objects empty, so a destructor can add to it without invalidating the
        // loop below.
        batch.swap(m_objects);
        for (Ref* object : batch) {
            object->release();
        }
    }
}

bool ReleasePool::contains(const Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace pf
