/*
 * Builds skeleton nodes and recycles them through a first-in, first-out free list. m_all carries
 * the one pool reference per node, while m_free holds bare pointers to those now idle. A node goes
 * out through createInstance, returns through releaseInstance and is reset only when it goes out
 * again.
 */
#include "foundation/SpineItemPool.h"

#include "platform/base/Log.h"
#include "platform/skeleton/SkeletonNode.h"

#include <algorithm>

SpineItemPool::SpineItemPool(const std::string& name) : m_name(name)
{
}

SpineItemPool::~SpineItemPool()
{
    m_free.clear();
    for (pf::SkeletonNode* node : m_all) {
        node->release();
    }
    m_all.clear();
}

void SpineItemPool::setBrandNewCallback(BrandNewCallback callback, void* data)
{
    m_callback = callback;
    m_callbackData = data;
}

bool SpineItemPool::precreate(int count)
{
    if (count < 1) {
        count = 1;
    }
    // Nodes already handed out count as made: with 2 in m_all and a count of 5 there are 3
    // attempts, and a single failure gives 4 nodes and false.
    const int attempts = count - static_cast<int>(m_all.size());
    for (int i = 0; i < attempts; ++i) {
        if (pf::SkeletonNode* node = createSingleInstance()) {
            m_free.push_back(node);
        }
    }
    return static_cast<int>(m_all.size()) >= count;
}

pf::SkeletonNode* SpineItemPool::createSingleInstance()
{
    pf::SkeletonNode* node = pf::SkeletonNode::createWithFiles(m_name + ".json", m_name + ".atlas", 1.0f);
    if (node == nullptr) {
        return nullptr;
    }
    // SpinePool::releaseInstance finds the pool by this name, so a renamed node would not find its
    // way back.
    node->setName(m_name);
    node->retain();
    m_all.push_back(node);
    if (m_callback != nullptr) {
        m_callback(node, m_callbackData);
    }
    return node;
}

pf::SkeletonNode* SpineItemPool::createInstance()
{
    if (m_free.empty()) {
        return createSingleInstance();
    }
    pf::SkeletonNode* node = m_free.front();
    m_free.pop_front();
    node->stopAllActions();
    node->setPosition(pf::Vec2(0.0f, 0.0f));
    node->setScale(1.0f);
    node->setOpacity(255);
    node->setTimeScale(1.0f);
    return node;
}

void SpineItemPool::releaseInstance(pf::SkeletonNode* node)
{
    if (node == nullptr) {
        return;
    }
    // A node the pool did not make holds no pool reference: queuing it would
    // hand out a node that may already be gone.
    if (!isPoolNode(node)) {
        pf::logWarn("SpineItemPool %s: refused a node it did not make; release it to its own owner",
                    m_name.c_str());
        return;
    }
    node->removeFromParentAndCleanup(false);
    // A second release of the same node must not queue it twice, or two callers would receive it.
    if (std::find(m_free.begin(), m_free.end(), node) == m_free.end()) {
        m_free.push_back(node);
    }
}

bool SpineItemPool::isPoolNode(const pf::SkeletonNode* node) const
{
    return std::find(m_all.begin(), m_all.end(), node) != m_all.end();
}
