/*
 * Maps skeleton names to pools and forwards requests to them. A node is taken by name and returned
 * by the name its pool gave it. The registry owns the pools, and deleting it deletes them.
 */
#include "foundation/SpinePool.h"

#include "platform/scene/Engine.h"
#include "platform/skeleton/SkeletonNode.h"

SpinePool* SpinePool::s_pInstance = nullptr;

SpinePool* SpinePool::getInstance()
{
    if (s_pInstance == nullptr) {
        s_pInstance = new SpinePool();
        // An engine reset (tests) or end drops the pools with the nodes they hold.
        pf::Engine::addResetHook("SpinePool", &SpinePool::resetForTests);
    }
    return s_pInstance;
}

void SpinePool::resetForTests()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

SpinePool::~SpinePool()
{
    for (auto& entry : m_pools) {
        delete entry.second;
    }
    m_pools.clear();
}

void SpinePool::createSubPool(const std::string& name, int count, SpineItemPool::BrandNewCallback callback, void* data)
{
    if (m_pools.count(name) != 0) {
        return;
    }
    auto* pool = new SpineItemPool(name);
    m_pools.emplace(name, pool);
    // Set before precreate, so that the nodes made there get the callback too.
    pool->setBrandNewCallback(callback, data);
    pool->precreate(count);
}

pf::SkeletonNode* SpinePool::createInstance(const std::string& name)
{
    auto it = m_pools.find(name);
    if (it == m_pools.end()) {
        // A pool made here has no callback, and a later createSubPool of the same name will not
        // add one; call createSubPool first where the callback matters.
        it = m_pools.emplace(name, new SpineItemPool(name)).first;
    }
    return it->second->createInstance();
}

void SpinePool::releaseInstance(pf::SkeletonNode* node)
{
    if (node == nullptr) {
        return;
    }
    auto it = m_pools.find(node->getName());
    if (it != m_pools.end()) {
        it->second->releaseInstance(node);
    }
}

SpineItemPool* SpinePool::getSubPool(const std::string& name) const
{
    auto it = m_pools.find(name);
    return it == m_pools.end() ? nullptr : it->second;
}
