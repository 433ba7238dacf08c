// The hooks that purge the engine layer's caches and singletons: run by the
// Engine at its end and by every test reset, in registration order. Lives below
// the Engine so that the base services (log, random) can register too.
// Game thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pf {

class ResetHooks {
public:
    static void add(std::function<void()> hook);
    // Keeps one hook per name: a second registration replaces the first.
    static void add(const std::string& name, std::function<void()> hook);
    // A hook may register another; it runs from the next time on.
    static void runAll();

private:
    static std::vector<std::pair<std::string, std::function<void()>>> s_hooks;
};

} // namespace pf
