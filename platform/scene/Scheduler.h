// The per-frame clock of the engine: node updates (by priority) and keyed timer
// callbacks, then the ActionRunner, stepped once per frame by Engine::step.
// A callback's dt is the time since that callback's previous call (since it was
// scheduled for the first call); time while its target is paused does not count.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace pf {

class Node;
class ActionRunner;

// `repeat` value of a timer that fires until unscheduled.
constexpr unsigned kRepeatForever = UINT_MAX - 1;

using SchedulerCallback = std::function<void(float)>;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Keyed timer on `target` (not owned; the target must unschedule itself
    // before it dies, as Node does). interval 0 fires every frame; otherwise the
    // first call comes `delay` seconds after scheduling (or `interval` when delay
    // is 0) and then every `interval`. It fires repeat + 1 times in all
    // (kRepeatForever: until unscheduled); after a long frame it catches up,
    // later calls of that frame getting dt 0. `paused` true pauses the target
    // (as pauseTarget); false leaves its pause state as it is. The same key on
    // the same target replaces the timer.
    // An empty key or null target is refused (logged).
    void schedule(const SchedulerCallback& callback, void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    // Safe from inside any callback, also the timer's own.
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Calls target->update(dt) every frame; lower priority first, equal priority
    // in scheduling order. Scheduling again only changes the priority.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(Node* target) const;

    // Pause state is per target and outlives its schedules until
    // unscheduleAllForTarget (or unscheduleAll).
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Drops every timer, update and pause state (Engine::resetForTests, end).
    void unscheduleAll();

    // Queues `fn` to run on the game thread at the end of the next update().
    // The one call that is safe from another thread.
    void performFunctionInGameThread(std::function<void()> fn);

    // The runner stepped after the timers; not owned (Engine sets its own).
    void setActionRunner(ActionRunner* runner) { m_actionRunner = runner; }

    // One frame: updates, then timers, then actions, then queued functions.
    // Entries added during the pass wait for the next frame; entries removed
    // during it are skipped. Not re-entrant (a nested call is refused).
    void update(float dt);

    size_t getTimerCount() const { return m_timers.size(); }

private:
    struct Timer {
        SchedulerCallback callback;
        void* target = nullptr;
        std::string key;
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        double sinceLast = 0.0;
        unsigned repeat = 0;
        unsigned timesExecuted = 0;
        bool useDelay = false;
        bool removed = false;
        bool paused = false; // the target's pause state, carried so a frame looks nothing up
    };
    struct UpdateEntry {
        Node* target = nullptr;
        int priority = 0;
        bool removed = false;
        bool paused = false;
    };

    void removeTimer(const std::shared_ptr<Timer>& timer);
    // Returns false once the timer is done or removed.
    bool fire(const std::shared_ptr<Timer>& timer);
    void advanceTimer(const std::shared_ptr<Timer>& timer, double dt);
    // Sets the carried pause flag of every timer and update of the target.
    void markPaused(void* target, bool paused);

    std::vector<std::shared_ptr<Timer>> m_timers;
    std::vector<std::shared_ptr<UpdateEntry>> m_updates;
    // The pause state itself (it outlives schedules); entries carry a copy.
    std::unordered_set<void*> m_pausedTargets;
    // The snapshots of update(), kept for their capacity.
    std::vector<std::shared_ptr<UpdateEntry>> m_updateSnapshot;
    std::vector<std::shared_ptr<Timer>> m_timerSnapshot;
    ActionRunner* m_actionRunner = nullptr;
    bool m_updating = false;

    std::mutex m_functionsMutex;
    std::vector<std::function<void()>> m_functions;
};

} // namespace pf
