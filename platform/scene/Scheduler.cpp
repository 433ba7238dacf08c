/*
 * Drives per-frame node updates, keyed timers, the action runner and functions queued for the game
 * thread, in that order within one update call. Timers and update entries are shared pointers:
 * each frame runs over snapshots of the live lists, so callbacks may add or remove entries freely.
 * Removal therefore also sets a flag, which the walk reads before running an entry. Pausing is
 * kept per target in a set and copied into each entry's own flag. Only the function queue is
 * guarded by a mutex.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numeric.h"
#include "platform/scene/ActionRunner.h"
#include "platform/scene/Node.h"

namespace pf {

namespace {
// Float frame times that add up to an interval count as reaching it.
} // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::schedule(const SchedulerCallback& callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key)
{
    if (!target || key.empty() || !callback) {
        logError("Scheduler::schedule: a target, a key and a callback are required (key \"%s\")", key.c_str());
        return;
    }
    // Scheduling a key again replaces the target's old timer, whose elapsed time and call count
    // are lost.
    unschedule(key, target);
    auto timer = std::make_shared<Timer>();
    timer->callback = callback;
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    // With a delay the first call comes when the delay ends; with none it comes after one
    // interval.
    timer->useDelay = delay > 0.0f;
    timer->repeat = repeat;
    m_timers.push_back(timer);
    // This pauses everything the target has, not just the new timer. Passing false does not resume
    // a target that is already paused: the new timer starts paused too.
    if (paused) {
        pauseTarget(target);
    }
    timer->paused = isTargetPaused(target);
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer)
{
    timer->removed = true;
    auto it = std::find(m_timers.begin(), m_timers.end(), timer);
    if (it != m_timers.end()) {
        m_timers.erase(it);
    }
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if ((*it)->target == target && (*it)->key == key) {
            (*it)->removed = true;
            m_timers.erase(it);
            return;
        }
    }
}

// The target is only compared as an address, never dereferenced. Its paused mark goes as well, so
// whatever is scheduled for that address later starts unpaused.
void Scheduler::unscheduleAllForTarget(void* target)
{
    for (auto& timer : m_timers) {
        if (timer->target == target) {
            timer->removed = true;
        }
    }
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [target](const std::shared_ptr<Timer>& t) { return t->target == target; }),
                   m_timers.end());
    unscheduleUpdate(static_cast<Node*>(target));
    m_pausedTargets.erase(target);
}

bool Scheduler::isScheduled(const std::string& key, void* target) const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const std::shared_ptr<Timer>& t) {
        return t->target == target && t->key == key;
    });
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused)
{
    if (!target) {
        logError("Scheduler::scheduleUpdate: null target");
        return;
    }
    auto existing = std::find_if(m_updates.begin(), m_updates.end(),
                                 [target](const std::shared_ptr<UpdateEntry>& e) { return e->target == target; });
    std::shared_ptr<UpdateEntry> entry;
    if (existing != m_updates.end()) {
        // An unchanged priority keeps the entry's place among its peers; a changed one moves the
        // same entry behind its new peers.
        if ((*existing)->priority == priority) {
            if (paused) {
                pauseTarget(target);
            }
            return;
        }
        entry = *existing;
        m_updates.erase(existing);
    } else {
        entry = std::make_shared<UpdateEntry>();
        entry->target = target;
    }
    entry->priority = priority;
    entry->paused = isTargetPaused(target);
    // Lower priorities run first, equal ones in order of insertion: adding 0 to 0, 0, 5 gives
    // index 2.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    m_updates.insert(pos, entry);
    if (paused) {
        pauseTarget(target);
    }
}

void Scheduler::unscheduleUpdate(Node* target)
{
    auto it = std::find_if(m_updates.begin(), m_updates.end(),
                           [target](const std::shared_ptr<UpdateEntry>& e) { return e->target == target; });
    if (it != m_updates.end()) {
        (*it)->removed = true;
        m_updates.erase(it);
    }
}

bool Scheduler::isUpdateScheduled(Node* target) const
{
    return std::any_of(m_updates.begin(), m_updates.end(),
                       [target](const std::shared_ptr<UpdateEntry>& e) { return e->target == target; });
}

void Scheduler::pauseTarget(void* target)
{
    // Pauses are not counted: a second one changes nothing, and a single resume undoes them all.
    if (target && m_pausedTargets.insert(target).second) {
        markPaused(target, true);
    }
}

void Scheduler::resumeTarget(void* target)
{
    if (m_pausedTargets.erase(target) != 0) {
        markPaused(target, false);
    }
}

void Scheduler::markPaused(void* target, bool paused)
{
    for (auto& timer : m_timers) {
        if (timer->target == target) {
            timer->paused = paused;
        }
    }
    for (auto& entry : m_updates) {
        if (entry->target == target) {
            entry->paused = paused;
        }
    }
}

bool Scheduler::isTargetPaused(void* target) const
{
    return m_pausedTargets.count(target) != 0;
}

void Scheduler::unscheduleAll()
{
    for (auto& timer : m_timers) {
        timer->removed = true;
    }
    for (auto& entry : m_updates) {
        entry->removed = true;
    }
    m_timers.clear();
    m_updates.clear();
    m_pausedTargets.clear();
    std::lock_guard<std::mutex> lock(m_functionsMutex);
    m_functions.clear();
}

void Scheduler::performFunctionInGameThread(std::function<void()> fn)
{
    if (!fn) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_functionsMutex);
    m_functions.push_back(std::move(fn));
}

bool Scheduler::fire(const std::shared_ptr<Timer>& timer)
{
    ++timer->timesExecuted;
    // The count is already raised here: with repeat 2, calls 1 and 2 go on and call 3 is the last.
    const bool last = timer->repeat != kRepeatForever && timer->timesExecuted > timer->repeat;
    const float dt = static_cast<float>(timer->sinceLast);
    timer->sinceLast = 0.0;
    // A finished timer leaves before its last call, so the callback may schedule
    // the same key again. `timer` keeps the callback alive through the call even
    // when the callback unschedules it or kills its target.
    if (last) {
        removeTimer(timer);
    }
    timer->callback(dt);
    // False tells advanceTimer to stop, since the timer finished or its callback removed it.
    return !last && !timer->removed;
}

// One long frame can fire several times. With interval 0.5 and no delay, a step of 1.2 calls back
// twice, with dt 1.2 and then 0, and carries 0.2 over to the next frame.
void Scheduler::advanceTimer(const std::shared_ptr<Timer>& timer, double dt)
{
    timer->sinceLast += dt;
    timer->elapsed += dt;
    if (timer->useDelay) {
        if (timer->elapsed + kTimeEpsilon < timer->delay) {
            return;
        }
        // Time beyond the delay counts towards the first interval. The clamp is needed because the
        // epsilon lets the delay end slightly early, which would leave a negative remainder.
        timer->elapsed = std::max(0.0, timer->elapsed - timer->delay);
        timer->useDelay = false;
        if (!fire(timer) || timer->interval <= 0.0) {
            return;
        }
    }
    if (timer->interval <= 0.0) {
        // Every frame: once per frame.
        timer->elapsed = 0.0;
        fire(timer);
        return;
    }
    while (timer->elapsed + kTimeEpsilon >= timer->interval) {
        timer->elapsed = std::max(0.0, timer->elapsed - timer->interval);
        if (!fire(timer) || timer->paused) {
            return;
        }
    }
}

void Scheduler::update(float dt)
{
    // A nested call would overwrite the member snapshots while the outer call is iterating over
    // them.
    if (m_updating) {
        logError("Scheduler::update called from inside a scheduler callback; refused");
        return;
    }
    m_updating = true;
    const double step = std::max(0.0f, dt);

    // Both snapshots first: what an update schedules waits for the next frame too.
    m_updateSnapshot.assign(m_updates.begin(), m_updates.end());
    m_timerSnapshot.assign(m_timers.begin(), m_timers.end());
    for (const auto& entry : m_updateSnapshot) {
        // Checked at each entry's turn, because an earlier callback in this frame may have removed
        // or paused it.
        if (entry->removed || entry->paused) {
            continue;
        }
        Node* target = entry->target;
        // Keeps the node alive if its own update drops the last other reference.
        target->retain();
        target->update(static_cast<float>(step));
        target->release();
    }

    for (const auto& timer : m_timerSnapshot) {
        if (timer->removed || timer->paused) {
            continue;
        }
        advanceTimer(timer, step);
    }
    // Removed entries die here, not a frame later.
    m_updateSnapshot.clear();
    m_timerSnapshot.clear();

    if (m_actionRunner) {
        m_actionRunner->update(static_cast<float>(step));
    }

    std::vector<std::function<void()>> functions;
    {
        // The lock covers only the swap. Functions run unlocked, so they may queue more without
        // deadlocking on the non-recursive mutex; those wait for the next update.
        std::lock_guard<std::mutex> lock(m_functionsMutex);
        functions.swap(m_functions);
    }
    for (auto& fn : functions) {
        fn();
    }
    m_updating = false;
}

} // namespace pf
