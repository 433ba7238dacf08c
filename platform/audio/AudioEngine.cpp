/*
 * Keeps one record per sound, with its file, loop flag, volume and state, under an id that play()
 * hands out. The registry is made when first needed and dropped by end(). Calls with an unknown id
 * change nothing, and the getters answer them with a default. A record stays until it is stopped,
 * the registry is dropped or newer one-shots push it out.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/scene/Engine.h"

#include <algorithm>
#include <map>

namespace pf {

namespace {

struct AudioInstance {
    std::string file;
    bool loop = false;
    float volume = 1.0f;
    AudioState state = AudioState::PLAYING;
};

struct AudioRegistry {
    // Ordered by id, and ids only grow, so iteration is oldest first.
    std::map<int, AudioInstance> instances;
};

// Made by lazyInit, deleted by end(); the engine has no other state.
AudioRegistry* s_registry = nullptr;
// Survives end() so that ids stay unique for the whole process (a stale id held
// by the game must not name a newer sound); only resetForTests restarts it.
int s_nextId = 0;
// Stays true after end() and resetForTests, so the hook is added once per process.
bool s_resetHookAdded = false;

float clampVolume(float v)
{
    if (!(v >= 0.0f)) return 0.0f; // also NaN
    return v > 1.0f ? 1.0f : v;
}

// The pointer holds until that entry is erased or the registry deleted; a std::map does not move
// its elements when others are added.
AudioInstance* find(int id)
{
    if (!s_registry || id < 0) return nullptr;
    auto it = s_registry->instances.find(id);
    return it == s_registry->instances.end() ? nullptr : &it->second;
}

// Needs an existing registry. Paused one-shots count as well, while looping sounds are neither
// counted nor removed. With a limit of 2 and one-shots 4, 6 and 7, number 4 goes.
void dropOldestOneShotBeyondLimit()
{
    int oneShots = 0;
    for (const auto& entry : s_registry->instances) {
        if (!entry.second.loop) ++oneShots;
    }
    for (auto it = s_registry->instances.begin();
         oneShots > AudioEngine::kMaxOneShots && it != s_registry->instances.end();) {
        if (!it->second.loop) {
            // erase returns the next entry; the old iterator is no longer valid.
            it = s_registry->instances.erase(it);
            --oneShots;
        } else {
            ++it;
        }
    }
}

} // namespace

bool AudioEngine::lazyInit()
{
    if (!s_registry) {
        s_registry = new AudioRegistry();
    }
    if (!s_resetHookAdded) {
        s_resetHookAdded = true;
        Engine::addResetHook("AudioEngine", &AudioEngine::resetForTests);
    }
    return true;
}

void AudioEngine::end()
{
    delete s_registry;
    s_registry = nullptr;
}

int AudioEngine::play(const std::string& file, bool loop, float volume)
{
    // Refused before lazyInit, so an empty name uses up no id and makes no registry.
    if (file.empty()) return kInvalidAudioId;
    lazyInit();
    const int id = s_nextId++;
    AudioInstance& inst = s_registry->instances[id];
    inst.file = file;
    inst.loop = loop;
    inst.volume = clampVolume(volume);
    inst.state = AudioState::PLAYING;
    if (!loop) dropOldestOneShotBeyondLimit();
    return id;
}

void AudioEngine::pause(int id)
{
    if (AudioInstance* inst = find(id)) inst->state = AudioState::PAUSED;
}

void AudioEngine::resume(int id)
{
    if (AudioInstance* inst = find(id)) inst->state = AudioState::PLAYING;
}

void AudioEngine::stop(int id)
{
    if (find(id)) s_registry->instances.erase(id);
}

void AudioEngine::pauseAll()
{
    if (!s_registry) return;
    for (auto& entry : s_registry->instances) entry.second.state = AudioState::PAUSED;
}

void AudioEngine::resumeAll()
{
    if (!s_registry) return;
    // Also resumes sounds that were paused one by one, as no record is kept of who paused them.
    for (auto& entry : s_registry->instances) entry.second.state = AudioState::PLAYING;
}

void AudioEngine::stopAll()
{
    // Unlike end(), this keeps the registry itself.
    if (s_registry) s_registry->instances.clear();
}

void AudioEngine::setVolume(int id, float volume)
{
    if (AudioInstance* inst = find(id)) inst->volume = clampVolume(volume);
}

float AudioEngine::getVolume(int id)
{
    const AudioInstance* inst = find(id);
    // A muted sound gives 0 as well; getState tells an unknown id apart.
    return inst ? inst->volume : 0.0f;
}

void AudioEngine::setLoop(int id, bool loop)
{
    if (AudioInstance* inst = find(id)) inst->loop = loop;
}

bool AudioEngine::isLoop(int id)
{
    const AudioInstance* inst = find(id);
    return inst && inst->loop;
}

AudioState AudioEngine::getState(int id)
{
    const AudioInstance* inst = find(id);
    return inst ? inst->state : AudioState::ERROR;
}

std::string AudioEngine::getFile(int id)
{
    const AudioInstance* inst = find(id);
    return inst ? inst->file : std::string();
}

std::vector<int> AudioEngine::getAudioIds()
{
    std::vector<int> ids;
    if (!s_registry) return ids;
    ids.reserve(s_registry->instances.size());
    for (const auto& entry : s_registry->instances) ids.push_back(entry.first);
    return ids;
}

void AudioEngine::resetForTests()
{
    // The records go before the ids restart, so a new id 0 cannot meet an old entry.
    end();
    s_nextId = 0;
}

} // namespace pf
