// The pool of ready skeleton nodes of one skeleton file (name + ".json" and
// name + ".atlas"). Every node it makes stays referenced by the pool for the
// whole program; handed-out nodes come back through releaseInstance.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace pf {
class SkeletonNode;
}

class SpineItemPool
{
public:
    // Run once on every node the pool makes, with the data given beside it.
    using BrandNewCallback = void (*)(pf::SkeletonNode* node, void* data);

    explicit SpineItemPool(const std::string& name);
    // Drops the pool's reference on every node it made.
    virtual ~SpineItemPool();
    SpineItemPool(const SpineItemPool&) = delete;
    SpineItemPool& operator=(const SpineItemPool&) = delete;

    void setBrandNewCallback(BrandNewCallback callback, void* data);
    // Makes nodes until the pool has made `count` (below 1 counts as 1), one
    // attempt each; true when it has made at least that many.
    bool precreate(int count);
    // Builds a node (not put into the free list); null when the files cannot be loaded.
    pf::SkeletonNode* createSingleInstance();
    // The oldest free node, reset (actions stopped, position 0, scale 1, opacity
    // 255, time scale 1; tracks and skin kept), or a new one; null on failure.
    pf::SkeletonNode* createInstance();
    // Takes a node back: removed from its parent without cleanup, queued as free
    // once. Only nodes this pool made are taken; any other is refused (logged).
    void releaseInstance(pf::SkeletonNode* node);

    bool isPoolNode(const pf::SkeletonNode* node) const;
    const std::string& getName() const { return m_name; }
    size_t getAllCount() const { return m_all.size(); }
    size_t getFreeCount() const { return m_free.size(); }

private:
    std::vector<pf::SkeletonNode*> m_all;   // a reference held on each
    std::deque<pf::SkeletonNode*> m_free;   // subset of m_all
    BrandNewCallback m_callback = nullptr;
    void* m_callbackData = nullptr;
    std::string m_name;
};
