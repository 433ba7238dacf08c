// A skeleton animation node: plays the named animations of a skeleton description
// on numbered tracks under stepped time, with queued entries, mixes, a time scale,
// skins and listeners. Headless: it keeps timing and names; it poses no bones.
//
// Listener order, per track: "complete" fires at the end of every pass of an
// animation (once for one that does not loop); "end" fires when an entry is replaced
// or cleared, or finishes without looping and nothing is queued, and it fires while
// the ending entry is still the track's current one; "start" fires when the new entry
// has become current. Events keyed in an animation fire as its time passes them.
// An end listener may start the next animation on the same track: that one stays.
#pragma once

#include "platform/nodes/Texture2D.h"
#include "platform/scene/Node.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackItem.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pf {

class SkeletonNode : public Node {
public:
    using TrackListener = std::function<void(TrackItem*)>;
    using TrackEventListener = std::function<void(TrackItem*, const SkeletonEvent&)>;

    static constexpr int kMaxTracks = 16;

    // From "<name>.json" (our skeleton description) and "<name>.atlas" (its first
    // line naming the texture page) at a scale; autoreleased. Null (logged) when a
    // file is missing or the description does not parse.
    static SkeletonNode* createWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                         float scale = 1.0f);

    // Replaces the track's current entry (and drops what was queued on it). Returns
    // the new entry, valid at least until the end of the frame; null (logged, nothing
    // changes) for an unknown animation or a track outside 0..kMaxTracks-1. When the
    // ending entry's end listener changes the track itself, its change wins and the
    // returned entry never starts.
    TrackItem* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues an entry to start `delay` seconds after the previous one started; a
    // delay <= 0 means that many seconds before the previous one's first pass ends,
    // less the mix between the two. On an empty track it starts at once.
    TrackItem* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    // End fires for the current entry; queued entries are dropped without notices.
    void clearTrack(int trackIndex = 0);
    void clearTracks();
    // Null when the track is empty.
    TrackItem* getCurrent(int trackIndex = 0) const;

    // Kept per node; negative durations count as 0. Unknown names are logged and
    // ignored.
    void setMixDuration(const std::string& fromAnimation, const std::string& toAnimation, float duration);
    // 0 when no mix was set for the pair.
    float getMixDuration(const std::string& fromAnimation, const std::string& toAnimation) const;

    // Multiplies every step's dt; a negative scale is logged and taken as 0.
    void setTimeScale(float scale);
    float getTimeScale() const { return m_timeScale; }

    // An unknown skin is logged and ignored (the current skin stays); an empty name
    // (or null) clears the skin. Returns whether the skin was applied or cleared.
    bool setSkin(const std::string& skinName);
    bool setSkin(const char* skinName);
    // Empty while no skin is set.
    const std::string& getSkin() const { return m_skin; }

    // There are no bones or slots to reset: the setup pose is the only pose, so these
    // keep the tracks and the skin as they are.
    void setToSetupPose() {}
    void setBonesToSetupPose() {}
    void setSlotsToSetupPose() {}

    // Null for an unknown name.
    const SkeletonAnimation* findAnimation(const std::string& name) const;
    const SkeletonData& getSkeletonData() const { return *m_data; }
    float getSkeletonScale() const { return m_skeletonScale; }
    // The atlas's texture page, resolved next to the atlas file.
    const std::string& getAtlasPage() const { return m_atlasPage; }

    // Listeners are copied; a null function clears one. They may change this node's
    // tracks (a nested change is applied at once and fires its own notices) and may
    // remove the node: it stays alive until the notice returns.
    void setStartListener(const TrackListener& listener) { m_startListener = listener; }
    void setEndListener(const TrackListener& listener) { m_endListener = listener; }
    void setCompleteListener(const TrackListener& listener) { m_completeListener = listener; }
    void setEventListener(const TrackEventListener& listener) { m_eventListener = listener; }

    // Advances every track by dt x time scale. Scheduled while the node is running;
    // tests may call it directly.
    void update(float dt) override;
    void onEnter() override;
    void draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) override;

    ~SkeletonNode() override;

protected:
    SkeletonNode() = default;
    bool initWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale);

private:
    struct Track {
        TrackItem* current = nullptr;   // one reference held
        std::deque<TrackItem*> queue;   // one reference held on each
    };

    bool checkTrackIndex(int trackIndex) const;
    const SkeletonAnimation* animationOrLog(const std::string& name) const;
    Track& ensureTrack(int trackIndex);
    TrackItem* currentAt(int trackIndex) const;
    void dropQueue(int trackIndex);
    // Takes over one reference of `entry` (null clears the track).
    void replaceCurrent(int trackIndex, TrackItem* entry);
    void stepTrack(int trackIndex, double delta);
    // Events and completed passes between the entry's last handled time and now;
    // stops as soon as a listener takes the entry off its track.
    void fireKeyed(int trackIndex, TrackItem* entry);
    void notify(const TrackListener& listener, TrackItem* entry);
    void notifyEvent(TrackItem* entry, const SkeletonEvent& event);

    std::unique_ptr<SkeletonData> m_data;
    std::string m_jsonFile;
    std::string m_atlasPage;
    Size m_pageSize;
    Texture2D* m_pageTexture = nullptr;
    float m_skeletonScale = 1.0f;
    float m_timeScale = 1.0f;
    std::string m_skin;
    std::vector<Track> m_tracks;
    std::map<std::pair<std::string, std::string>, float> m_mixes;

    TrackListener m_startListener;
    TrackListener m_endListener;
    TrackListener m_completeListener;
    TrackEventListener m_eventListener;
};

} // namespace pf
