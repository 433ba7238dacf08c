#include "platform/skeleton/SkeletonNode.h"

#include "platform/base/Log.h"
#include "platform/base/Numeric.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <sstream>

namespace pf {

namespace {

// Stepped time is summed in floats by the callers; a boundary this close counts as
// reached, so 30 steps of 1/30 s complete a 1 s animation.
// Bounds the work of one step when dt is huge next to a tiny looping animation.
constexpr int kMaxPassesPerStep = 1000;
constexpr int kMaxSwitchesPerStep = 64;

bool reached(double boundary, double time)
{
    return time + kTimeEpsilon >= boundary;
}

// The first non-empty line names the texture page; a "size: w,h" line may follow.
bool parseAtlas(const std::string& text, std::string& page, Size& size)
{
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) {
            if (!page.empty()) break; // the page's block ends at a blank line
            continue;
        }
        line = line.substr(first);
        if (page.empty()) {
            page = line;
            continue;
        }
        float w = 0.0f;
        float h = 0.0f;
        if (std::sscanf(line.c_str(), "size: %f , %f", &w, &h) == 2 ||
            std::sscanf(line.c_str(), "size:%f,%f", &w, &h) == 2) {
            size = Size(w, h);
        }
    }
    return !page.empty();
}

} // namespace

SkeletonNode* SkeletonNode::createWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    SkeletonNode* node = new (std::nothrow) SkeletonNode();
    if (node && node->initWithFiles(jsonFile, atlasFile, scale)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool SkeletonNode::initWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    if (!Node::init()) return false;
    FileSystem* fs = FileSystem::getInstance();
    const std::string json = fs->getStringFromFile(jsonFile);
    if (json.empty()) {
        logWarn("SkeletonNode: skeleton file \"%s\" is missing or empty", jsonFile.c_str());
        return false;
    }
    const std::string atlas = fs->getStringFromFile(atlasFile);
    std::string page;
    if (atlas.empty() || !parseAtlas(atlas, page, m_pageSize)) {
        logWarn("SkeletonNode: atlas \"%s\" is missing or names no texture page", atlasFile.c_str());
        return false;
    }
    std::string error;
    m_data = SkeletonData::parse(json, &error);
    if (!m_data) {
        logWarn("SkeletonNode: \"%s\" is not a skeleton description: %s", jsonFile.c_str(), error.c_str());
        return false;
    }
    m_jsonFile = jsonFile;
    m_atlasPage = directoryOf(atlasFile) + page;
    // The page through the cache when the image is there; else a texture of the
    // atlas's size for the page, so the draw seam still has one to name.
    Texture2D* texture = TextureCache::getInstance()->addImage(m_atlasPage);
    if (texture == nullptr) {
        texture = Texture2D::create(m_atlasPage, clampedInt(m_pageSize.width), clampedInt(m_pageSize.height));
    }
    assignRetained(m_pageTexture, texture);
    m_skeletonScale = scale;
    return true;
}

SkeletonNode::~SkeletonNode()
{
    assignRetained(m_pageTexture, static_cast<Texture2D*>(nullptr));
    // No notices from a dying node: its listeners may belong to an owner that is
    // being destroyed too.
    for (Track& track : m_tracks) {
        for (TrackItem* queued : track.queue) queued->release();
        if (track.current) track.current->release();
    }
}

bool SkeletonNode::checkTrackIndex(int trackIndex) const
{
    if (trackIndex >= 0 && trackIndex < kMaxTracks) return true;
    logWarn("SkeletonNode \"%s\": track %d is outside 0..%d; ignored", m_jsonFile.c_str(), trackIndex,
            kMaxTracks - 1);
    return false;
}

const SkeletonAnimation* SkeletonNode::animationOrLog(const std::string& name) const
{
    const SkeletonAnimation* anim = m_data->findAnimation(name);
    if (!anim) {
        logWarn("SkeletonNode \"%s\": no animation \"%s\"; ignored", m_jsonFile.c_str(), name.c_str());
    }
    return anim;
}

const SkeletonAnimation* SkeletonNode::findAnimation(const std::string& name) const
{
    return m_data->findAnimation(name);
}

SkeletonNode::Track& SkeletonNode::ensureTrack(int trackIndex)
{
    if (static_cast<int>(m_tracks.size()) <= trackIndex) m_tracks.resize(trackIndex + 1);
    return m_tracks[trackIndex];
}

TrackItem* SkeletonNode::currentAt(int trackIndex) const
{
    if (trackIndex < 0 || trackIndex >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[trackIndex].current;
}

TrackItem* SkeletonNode::getCurrent(int trackIndex) const
{
    return currentAt(trackIndex);
}

void SkeletonNode::dropQueue(int trackIndex)
{
    if (trackIndex >= static_cast<int>(m_tracks.size())) return;
    std::deque<TrackItem*> dropped;
    dropped.swap(m_tracks[trackIndex].queue);
    for (TrackItem* entry : dropped) entry->release();
}

void SkeletonNode::notify(const TrackListener& listener, TrackItem* entry)
{
    if (!listener) return;
    const TrackListener call = listener; // the listener may replace itself
    RefGuard keepEntry(entry);
    call(entry);
}

void SkeletonNode::notifyEvent(TrackItem* entry, const SkeletonEvent& event)
{
    if (!m_eventListener) return;
    const TrackEventListener call = m_eventListener;
    RefGuard keepEntry(entry);
    call(entry, event);
}

void SkeletonNode::replaceCurrent(int trackIndex, TrackItem* entry)
{
    TrackItem* current = currentAt(trackIndex);
    if (current && !current->m_endNotified) {
        // End it while it is still the track's current entry.
        current->m_endNotified = true;
        notify(m_endListener, current);
        if (currentAt(trackIndex) != current) {
            // The end listener changed the track itself: that later request wins.
            if (entry) entry->release();
            return;
        }
    }
    Track& track = ensureTrack(trackIndex);
    if (entry && current) entry->m_mixDuration = getMixDuration(current->m_animationName, entry->m_animationName);
    track.current = entry;
    if (current) current->release();
    if (entry) notify(m_startListener, entry);
}

TrackItem* SkeletonNode::setAnimation(int trackIndex, const std::string& name, bool loop)
{
    const SkeletonAnimation* anim = animationOrLog(name);
    if (!anim || !checkTrackIndex(trackIndex)) return nullptr;
    // Listeners may drop the last reference to this node or to the new entry; both
    // stay valid for the caller until the frame ends.
    retain();
    autorelease();
    ensureTrack(trackIndex);
    dropQueue(trackIndex);
    TrackItem* entry = new TrackItem(anim, trackIndex, loop);
    entry->retain();
    entry->autorelease();
    replaceCurrent(trackIndex, entry);
    return entry;
}

TrackItem* SkeletonNode::addAnimation(int trackIndex, const std::string& name, bool loop, float delay)
{
    const SkeletonAnimation* anim = animationOrLog(name);
    if (!anim || !checkTrackIndex(trackIndex)) return nullptr;
    Track& track = ensureTrack(trackIndex);
    TrackItem* last = track.queue.empty() ? track.current : track.queue.back();
    if (!last) return setAnimation(trackIndex, name, loop);

    TrackItem* entry = new TrackItem(anim, trackIndex, loop);
    if (delay <= 0.0f) {
        delay += last->m_duration - getMixDuration(last->m_animationName, name);
    }
    entry->m_delay = std::max(0.0f, delay);
    track.queue.push_back(entry);
    return entry;
}

void SkeletonNode::clearTrack(int trackIndex)
{
    if (!currentAt(trackIndex)) {
        dropQueue(trackIndex);
        return;
    }
    retain();
    autorelease();
    dropQueue(trackIndex);
    replaceCurrent(trackIndex, nullptr);
}

void SkeletonNode::clearTracks()
{
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) clearTrack(i);
}

void SkeletonNode::setMixDuration(const std::string& fromAnimation, const std::string& toAnimation, float duration)
{
    if (!animationOrLog(fromAnimation) || !animationOrLog(toAnimation)) return;
    m_mixes[std::make_pair(fromAnimation, toAnimation)] = std::max(0.0f, duration);
}

float SkeletonNode::getMixDuration(const std::string& fromAnimation, const std::string& toAnimation) const
{
    auto it = m_mixes.find(std::make_pair(fromAnimation, toAnimation));
    return it == m_mixes.end() ? 0.0f : it->second;
}

void SkeletonNode::setTimeScale(float scale)
{
    if (!(scale >= 0.0f)) {
        logWarn("SkeletonNode \"%s\": time scale %f taken as 0 (animations only run forwards)",
                m_jsonFile.c_str(), static_cast<double>(scale));
        scale = 0.0f;
    }
    m_timeScale = scale;
}

bool SkeletonNode::setSkin(const std::string& skinName)
{
    if (skinName.empty()) {
        m_skin.clear();
        return true;
    }
    if (!m_data->hasSkin(skinName)) {
        logWarn("SkeletonNode \"%s\": no skin \"%s\"; ignored", m_jsonFile.c_str(), skinName.c_str());
        return false;
    }
    m_skin = skinName;
    return true;
}

bool SkeletonNode::setSkin(const char* skinName)
{
    return setSkin(skinName ? std::string(skinName) : std::string());
}

void SkeletonNode::onEnter()
{
    Node::onEnter();
    // Cleanup drops the update; a node handed back to a pool and shown again must
    // animate again. Scheduling twice only keeps the one update.
    scheduleUpdate();
}

void SkeletonNode::update(float dt)
{
    const double delta = static_cast<double>(dt) * m_timeScale;
    if (!(delta >= 0.0) || m_tracks.empty()) return;
    RefGuard keepSelf(this);
    // Listeners may add tracks: walk by index and re-read the size.
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) stepTrack(i, delta);
}

void SkeletonNode::stepTrack(int trackIndex, double delta)
{
    TrackItem* entry = currentAt(trackIndex);
    if (!entry) return;
    entry->m_time += delta;
    for (int switches = 0; switches < kMaxSwitchesPerStep; ++switches) {
        entry = currentAt(trackIndex);
        if (!entry) return;
        RefGuard keepEntry(entry);
        fireKeyed(trackIndex, entry);
        entry->m_lastTime = entry->m_time;
        if (currentAt(trackIndex) != entry) return; // a listener changed the track

        Track& track = m_tracks[trackIndex];
        if (!track.queue.empty() && reached(track.queue.front()->m_delay, entry->m_time)) {
            TrackItem* next = track.queue.front();
            track.queue.pop_front();
            next->m_time = std::max(0.0, entry->m_time - next->m_delay);
            replaceCurrent(trackIndex, next);
            continue; // the next entry plays the rest of this step
        }
        // A finished one-shot with a successor still waiting holds its last pose
        // until that one's delay; only with nothing queued does the track empty.
        if (!entry->m_loop && track.queue.empty() && reached(entry->m_duration, entry->m_time)) {
            replaceCurrent(trackIndex, nullptr);
        }
        return;
    }
}

void SkeletonNode::fireKeyed(int trackIndex, TrackItem* entry)
{
    const double last = entry->m_lastTime;
    const double now = entry->m_time;
    const double duration = entry->m_duration;
    const std::vector<SkeletonEvent>& events = entry->m_animation->events;
    auto inWindow = [last, now](double t) { return t > last + kTimeEpsilon && t <= now + kTimeEpsilon; };
    auto stillCurrent = [this, trackIndex, entry]() { return currentAt(trackIndex) == entry; };

    if (!entry->m_loop || duration <= 0.0) {
        for (const SkeletonEvent& ev : events) {
            if (!inWindow(ev.time)) continue;
            notifyEvent(entry, ev);
            if (!stillCurrent()) return;
        }
        if (!entry->m_loop && inWindow(duration)) {
            entry->m_loopCount = 1;
            notify(m_completeListener, entry);
        }
        return;
    }

    // Pass k covers k*duration .. (k+1)*duration; its end completes pass k+1.
    long pass = last <= 0.0 ? 0 : std::max(0L, static_cast<long>(std::floor(last / duration)) - 1);
    for (int guard = 0; guard < kMaxPassesPerStep && pass * duration <= now + kTimeEpsilon; ++guard, ++pass) {
        const double base = pass * duration;
        for (const SkeletonEvent& ev : events) {
            if (!inWindow(base + ev.time)) continue;
            notifyEvent(entry, ev);
            if (!stillCurrent()) return;
        }
        const double end = base + duration;
        if (inWindow(end)) {
            entry->m_loopCount = static_cast<int>(pass + 1);
            notify(m_completeListener, entry);
            if (!stillCurrent()) return;
        }
    }
}

void SkeletonNode::draw(RenderBackend& renderer, const AffineTransform& nodeToWorld)
{
    if (m_pageTexture == nullptr || m_pageSize.width <= 0.0f || m_pageSize.height <= 0.0f) return;
    // The skeleton's origin is at its feet: the page stands centred on it.
    const float w = m_pageSize.width * m_skeletonScale;
    const float h = m_pageSize.height * m_skeletonScale;
    DrawQuad quad;
    quad.texture = m_pageTexture;
    quad.textureRect = Rect(0.0f, 0.0f, m_pageSize.width, m_pageSize.height);
    quad.corners[0] = nodeToWorld.apply(Vec2(-w * 0.5f, 0.0f));
    quad.corners[1] = nodeToWorld.apply(Vec2(w * 0.5f, 0.0f));
    quad.corners[2] = nodeToWorld.apply(Vec2(w * 0.5f, h));
    quad.corners[3] = nodeToWorld.apply(Vec2(-w * 0.5f, h));
    quad.opacity = getVisitOpacity();
    quad.color = getVisitColor();
    renderer.drawQuad(quad);
}

} // namespace pf
