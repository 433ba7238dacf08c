/*
 * Turns JSON text into a SkeletonData by way of a cJSON tree, stopping at the first fault with a
 * reason. parse fills an object of its own, skins first and then each animation with its events,
 * and hands it out only when complete, so a failure leaves no partial result. The lookups are
 * linear scans, which parse also uses to spot repeated names while it builds.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/base/Numeric.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// Frees the whole tree on every return path of parse; the results hold copies of its strings,
// never pointers into it.
struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};

bool fail(std::string* error, const std::string& why)
{
    if (error) *error = why;
    return false;
}

// A missing key succeeds with the fallback; a present value that is not a finite number fails and
// leaves `out` alone. Callers that require a key must therefore detect its absence themselves.
bool readNumber(const cJSON* object, const char* key, double fallback, double& out)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (!item) {
        out = fallback;
        return true;
    }
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble)) return false;
    out = item->valuedouble;
    return true;
}

// A missing key and a value of another type both give an empty string, so a required name is
// checked with empty().
std::string readString(const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) && item->valuestring ? std::string(item->valuestring) : std::string();
}

// `anim` must already have its name and float duration. `duration` is the same length before
// narrowing, so the range check compares the values as written in the JSON.
bool parseEvents(const cJSON* animJson, double duration, SkeletonAnimation& anim, std::string* error)
{
    const cJSON* events = cJSON_GetObjectItemCaseSensitive(animJson, "events");
    if (!events) return true;
    if (!cJSON_IsArray(events)) return fail(error, "\"events\" of \"" + anim.name + "\" is not a list");
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, events)
    {
        SkeletonEvent ev;
        ev.name = readString(item, "name");
        double time = 0.0;
        double intValue = 0.0;
        double floatValue = 0.0;
        // The presence of "time" is tested separately because readNumber would take a missing one
        // as 0; "int" and "float" may be left out.
        if (!cJSON_IsObject(item) || ev.name.empty() || !cJSON_GetObjectItemCaseSensitive(item, "time") ||
            !readNumber(item, "time", 0.0, time) || !readNumber(item, "int", 0.0, intValue) ||
            !readNumber(item, "float", 0.0, floatValue)) {
            return fail(error, "an event of \"" + anim.name + "\" needs a name and a numeric time");
        }
        if (time < 0.0 || time > duration) {
            return fail(error, "event \"" + ev.name + "\" lies outside \"" + anim.name + "\"");
        }
        // Keep the event inside the float duration the node compares against.
        ev.time = std::min(static_cast<float>(time), anim.duration);
        ev.intValue = clampedInt(intValue);
        ev.floatValue = static_cast<float>(floatValue);
        ev.stringValue = readString(item, "string");
        anim.events.push_back(ev);
    }
    // Events may be listed in any order. The sort is stable, so those at 0.3, 0.1, 0.3 become
    // second, first, third, and equal times keep their listed order.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    return true;
}

} // namespace

std::unique_ptr<SkeletonData> SkeletonData::parse(const std::string& json, std::string* error)
{
    std::unique_ptr<cJSON, JsonDeleter> root(cJSON_Parse(json.c_str()));
    if (!root || !cJSON_IsObject(root.get())) {
        fail(error, "not a JSON object");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<SkeletonData> data(new SkeletonData());
    data->m_name = readString(root.get(), "name");

    const cJSON* skins = cJSON_GetObjectItemCaseSensitive(root.get(), "skins");
    if (skins) {
        if (!cJSON_IsArray(skins)) {
            fail(error, "\"skins\" is not a list");
            return nullptr;
        }
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, skins)
        {
            if (!cJSON_IsString(item) || !item->valuestring || !*item->valuestring) {
                fail(error, "a skin name is not a non-empty text");
                return nullptr;
            }
            // A repeated skin name is skipped, while a repeated animation name fails the parse.
            if (!data->hasSkin(item->valuestring)) data->m_skins.emplace_back(item->valuestring);
        }
    }

    // Unlike "skins", this list is required, though it may be empty.
    const cJSON* animations = cJSON_GetObjectItemCaseSensitive(root.get(), "animations");
    if (!cJSON_IsArray(animations)) {
        fail(error, "\"animations\" is not a list");
        return nullptr;
    }
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, animations)
    {
        SkeletonAnimation anim;
        anim.name = readString(item, "name");
        // The fallback of -1 lets a missing duration fall into the same `< 0` refusal as a
        // negative one.
        double duration = -1.0;
        if (!cJSON_IsObject(item) || anim.name.empty() || !readNumber(item, "duration", -1.0, duration) ||
            duration < 0.0) {
            fail(error, "an animation needs a name and a duration of 0 or more");
            return nullptr;
        }
        if (data->findAnimation(anim.name)) {
            fail(error, "animation \"" + anim.name + "\" is given twice");
            return nullptr;
        }
        anim.duration = static_cast<float>(duration);
        if (!parseEvents(item, duration, anim, error)) return nullptr;
        data->m_animations.push_back(std::move(anim));
    }
    return data;
}

// The pointer refers into this object's own list, so it must not be used after the SkeletonData is
// destroyed.
const SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const
{
    for (const SkeletonAnimation& anim : m_animations) {
        if (anim.name == name) return &anim;
    }
    return nullptr;
}

bool SkeletonData::hasSkin(const std::string& name) const
{
    return std::find(m_skins.begin(), m_skins.end(), name) != m_skins.end();
}

} // namespace pf
