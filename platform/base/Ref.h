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

    // Both do nothing while the object is being destroyed (its count is zero
    // then), so its destructor may call code that retains and releases it.
    void retain();
    // Deletes the object when the count reaches zero.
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

// Holds one reference for a scope, so that code which may drop the last other
// reference (a callback removing its own node) runs on a live object. Null holds
// nothing.
struct RefGuard {
    explicit RefGuard(Ref* ref) : m_ref(ref)
    {
        if (m_ref != nullptr) {
            m_ref->retain();
        }
    }
    ~RefGuard()
    {
        if (m_ref != nullptr) {
            m_ref->release();
        }
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;
    Ref* m_ref;
};

// Points a retained slot at `value` (either may be null): the new object is
// retained before the old one is released, so one kept alive only through the
// old object survives the swap.
template <typename T>
void assignRetained(T*& slot, T* value)
{
    if (value == slot) {
        return;
    }
    if (value != nullptr) {
        value->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = value;
}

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
