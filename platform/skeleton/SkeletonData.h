// A skeleton description in our own small JSON format: named animations with their
// durations and optional named events at times, and the names of the skins. Bones and
// attachments are not modelled; the skeleton node only needs names and timing.
//
//   { "name": "sk", "skins": ["default", "sk1"],
//     "animations": [ { "name": "run", "duration": 0.5333 },
//                     { "name": "throw", "duration": 0.57,
//                       "events": [ { "name": "release", "time": 0.3,
//                                     "int": 0, "float": 0, "string": "" } ] } ] }
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pf {

// An event keyed in an animation; handed to the skeleton node's event listener.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletonEvent> events; // sorted by time, each within 0..duration
};

class SkeletonData {
public:
    // Parses a description; null (and a reason in *error when given) when the text is
    // not JSON, "animations" is not a list, an animation lacks a name or a duration
    // >= 0, a name repeats, or an event lies outside its animation.
    static std::unique_ptr<SkeletonData> parse(const std::string& json, std::string* error = nullptr);

    const std::string& getName() const { return m_name; }
    const std::vector<SkeletonAnimation>& getAnimations() const { return m_animations; }
    // Null when there is no animation of that name.
    const SkeletonAnimation* findAnimation(const std::string& name) const;
    const std::vector<std::string>& getSkins() const { return m_skins; }
    bool hasSkin(const std::string& name) const;

private:
    SkeletonData() = default;

    std::string m_name;
    std::vector<SkeletonAnimation> m_animations;
    std::vector<std::string> m_skins;
};

} // namespace pf
