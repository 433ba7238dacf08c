// Intrusive reference counting: every engine object (nodes, actions, listeners)
// starts with one reference owned by its creator. create() functions hand that
// reference to the autorelease pool, so an object nobody retains dies at the end
// of the frame.
#pragma once

#include <new>

namespace pf {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero. Releasing an object whose
    // count is already zero is a fault: logged and ignored.
    void release();
    // Hands one reference to the ReleasePool, which releases it at the end of the
    // frame. Returns this for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_referenceCount; }

protected:
    Ref();

private:
    unsigned m_referenceCount;
};

} // namespace pf

// Defines `static T* create()`: allocate, run init(), autorelease; null (and the
// object deleted) when init() fails.
#define PF_CREATE(T)                                   \
    static T* create()                                 \
    {                                                  \
        T* pfCreated = new (std::nothrow) T();         \
        if (pfCreated && pfCreated->init()) {          \
            pfCreated->autorelease();                  \
            return pfCreated;                          \
        }                                              \
        delete pfCreated;                              \
        return nullptr;                                \
    }
