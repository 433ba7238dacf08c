/*
 * Keeps the reset callbacks in one ordered list and calls them in turn; a replaced hook keeps its
 * original place.
 */
#include "platform/base/ResetHooks.h"

namespace pf {

std::vector<std::pair<std::string, std::function<void()>>> ResetHooks::s_hooks;

void ResetHooks::add(std::function<void()> hook)
{
    s_hooks.emplace_back(std::string(), std::move(hook));
}

void ResetHooks::add(const std::string& name, std::function<void()> hook)
{
    // Unnamed hooks are never matched, so each one adds an entry.
    if (!name.empty()) {
        for (auto& entry : s_hooks) {
            if (entry.first == name) {
                entry.second = std::move(hook);
                return;
            }
        }
    }
    s_hooks.emplace_back(name, std::move(hook));
}

void ResetHooks::runAll()
{
    // Iterates over a copy, since a hook that calls add() could reallocate s_hooks.
    const auto hooks = s_hooks;
    for (const auto& hook : hooks) {
        if (hook.second) {
            hook.second();
        }
    }
}

} // namespace pf
