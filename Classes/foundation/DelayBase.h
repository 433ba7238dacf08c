// Mix-in list of delayed calls ("after s seconds call f(data, arg)") advanced by
// its owner's update. Changes asked for during a tick are applied after it, in
// request order, by the outermost tick only. Game thread only; no lock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

using DelayCallback = std::function<void(void* data, int arg)>;

// One delayed call, owned by the list.
struct tagDELAY_CALL_ITEM
{
    tagDELAY_CALL_ITEM(float remaining, const DelayCallback& callback, void* data, int arg);

    float remaining;
    DelayCallback callback;
    void* data; // not owned
    int arg;
    // Fired or removed during the current tick: no tick fires it (again).
    bool done = false;
};

class DelayBase
{
public:
    DelayBase() = default;
    // Deletes every item once; pending changes are dropped unapplied. May run
    // inside one of this list's own callbacks: the running tick then stops at
    // once and frees the items when it unwinds.
    virtual ~DelayBase();
    DelayBase(const DelayBase&) = delete;
    DelayBase& operator=(const DelayBase&) = delete;

    // Schedules `callback(data, arg)` after `seconds` (0 or less: the next tick).
    // During a tick the add is deferred to the end of the outermost tick.
    void delayCall(float seconds, const DelayCallback& callback, void* data, int arg);
    // One tick: lowers every item by dt and fires each one that is due, in the
    // order of scheduling. Returns false when the owner was destroyed by one of
    // the callbacks; the caller must then return without touching the owner.
    bool advanceDelayCall(float dt);
    void removeDelayItem(tagDELAY_CALL_ITEM* item);
    void removeAllDelayCallItems();

    size_t getDelayItemCount() const { return m_items.size(); }
    bool isTicking() const { return m_bTicking; }

protected:
    struct tagCHANGEITEM
    {
        enum : int
        {
            ADD = 1,
            REMOVE = 2,
            REMOVE_ALL = 4,
        };
        int code;
        tagDELAY_CALL_ITEM* item; // null for REMOVE_ALL
    };

    void _delayCall(tagDELAY_CALL_ITEM* item);
    void _removeDelayItem(tagDELAY_CALL_ITEM* item);
    void _removeAllDelayCallItems();

private:
    // One running tick, on its own stack; nested ticks link to the enclosing one.
    struct TickFrame
    {
        TickFrame* outer = nullptr;
        bool ownerGone = false;
        std::vector<tagDELAY_CALL_ITEM*> orphans; // outermost frame frees them
    };

    void applyPending();

    std::vector<tagDELAY_CALL_ITEM*> m_items;
    std::vector<tagCHANGEITEM> m_pending;
    bool m_bTicking = false;
    TickFrame* m_pTickFrame = nullptr;
};
