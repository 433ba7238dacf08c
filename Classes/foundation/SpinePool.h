// The registry of skeleton pools, one per skeleton name. Filled by the loading
// overlay and at run start; units, objects and panels take nodes from it and
// give them back. Singleton, game thread only.
#pragma once

#include "foundation/SpineItemPool.h"

#include <map>
#include <string>

class SpinePool
{
public:
    static SpinePool* getInstance();
    // Deletes every pool (and the pools' references on their nodes). For tests;
    // also an engine reset hook, run by Engine::resetForTests and the engine's end.
    static void resetForTests();

    // Creates, registers and fills the pool of `name`; an existing pool is left
    // as it is (callback and size unchanged).
    void createSubPool(const std::string& name, int count, SpineItemPool::BrandNewCallback callback, void* data);
    // A node of skeleton `name` (its pool made on the spot when missing), or null.
    pf::SkeletonNode* createInstance(const std::string& name);
    // Gives a node back to the pool named after it; a node of no pool, or one
    // the pool did not make, is left alone.
    void releaseInstance(pf::SkeletonNode* node);

    SpineItemPool* getSubPool(const std::string& name) const;

private:
    SpinePool() = default;
    ~SpinePool();
    SpinePool(const SpinePool&) = delete;
    SpinePool& operator=(const SpinePool&) = delete;

    std::map<std::string, SpineItemPool*> m_pools;

    static SpinePool* s_pInstance;
};
