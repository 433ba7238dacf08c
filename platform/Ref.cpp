/*
 * Implements the count with a plain integer, so retain() and release() must not run on several
 * threads at once.
 */
#include "platform/Ref.h"

#include "platform/Log.h"
#include "platform/ReleasePool.h"

namespace pf {

Ref::Ref() : m_referenceCount(1) {}

Ref::~Ref() = default;

void Ref::retain()
{
    ++m_referenceCount;
}

void Ref::release()
{
    if (m_referenceCount == 0) {
        logError("Ref::release on an object with no references left: a release without a matching retain");
        return;
    }
    // From 1 the object deletes itself, so no member may be touched after this.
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
