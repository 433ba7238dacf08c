// The autorelease pool: holds one reference for each autorelease() and drops
// them all when the frame driver drains it at the end of every frame.
#pragma once

#include <cstddef>
#include <vector>

namespace pf {

class Ref;

class ReleasePool {
public:
    static ReleasePool* getInstance();

    // Takes over one reference of `object` (null ignored).
    void addObject(Ref* object);
    // Releases every held reference, also those added while draining (a
    // destructor may autorelease). Called by Engine::step; tests may call it.
    void clear();
    bool contains(const Ref* object) const;
    size_t getObjectCount() const { return m_objects.size(); }

private:
    ReleasePool() = default;
    std::vector<Ref*> m_objects;
    static ReleasePool* s_instance;
};

} // namespace pf
