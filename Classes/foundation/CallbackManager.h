// A registry of named callbacks. Changes asked for while callbacks run are
// queued and applied, in request order, when the outermost invocation returns.
// Game thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

// The argument record handed to every callback of one invocation.
struct tagCallbackArgs
{
    std::string text;
    int value = 0;
};

class CallbackManager
{
public:
    using Callback = void (*)(const std::string& name, tagCallbackArgs* args, void* userData);

    struct tagCallbackItem
    {
        std::string name;
        Callback callback = nullptr;
        void* userData = nullptr;  // not owned
    };

    struct tagChangeItem
    {
        enum : int
        {
            ADD = 1,
            REMOVE = 2,
            REMOVE_ALL = 4,
        };
        std::string name;
        tagCallbackItem* item = nullptr;  // owned while queued (ADD only)
        int code = 0;
    };

    CallbackManager() = default;
    // Clears every callback; changes still queued are dropped.
    virtual ~CallbackManager();
    CallbackManager(const CallbackManager&) = delete;
    CallbackManager& operator=(const CallbackManager&) = delete;

    void addCallback(const std::string& name, Callback callback, void* userData);
    void removeCallback(const std::string& name);
    // Callbacks are removed by name only: this form does nothing.
    void removeCallback(Callback callback);
    void clearAllCallbacks();
    // Calls every callback of `name` in the order added. Callbacks may add,
    // remove and invoke; their changes take effect after the outermost call.
    void invokeCallbacks(const std::string& name, tagCallbackArgs* args);

    size_t getCallbackCount(const std::string& name) const;

private:
    void applyChanges();
    void eraseName(const std::string& name);
    void eraseAll();

    std::map<std::string, std::vector<tagCallbackItem*>*> m_callbacks;
    std::vector<tagChangeItem*> m_changes;
    bool m_bInvoking = false;
};
