#include "platform/base/Ref.h"

#include "platform/base/ReleasePool.h"

namespace pf {

Ref::Ref() : m_referenceCount(1) {}

Ref::~Ref() = default;

void Ref::retain()
{
    // A count of zero means the object is being destroyed: code its destructor
    // calls may hold it for a moment (a RefGuard), but must not bring it back.
    if (m_referenceCount == 0) {
        return;
    }
    ++m_referenceCount;
}

void Ref::release()
{
    if (m_referenceCount == 0) {
        return; // being destroyed: see retain()
    }
    if (--m_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    ReleasePool::getInstance()->addObject(this);
    return this;
}

} // namespace pf
