/*
 * Starts effects and one background track through AudioEngine and keeps beside each effect id the
 * pitch, pan and gain it was given. The engine owns the playing state and can drop a sound without
 * telling this class, so lookups ask the engine as well as the map, and outdated records are
 * pruned when an effect starts or the effects volume changes. The music is a single id held apart
 * from that map, with its own volume.
 */
#include "platform/audio/EffectPlayer.h"

#include "platform/audio/AudioEngine.h"
#include "platform/scene/Engine.h"

namespace pf {

EffectPlayer* EffectPlayer::s_instance = nullptr;
// Separate from s_instance on purpose: it stays true after resetForTests(), so a recreated player
// does not register the hook again.
bool EffectPlayer::s_resetHookAdded = false;

namespace {

float clamp01(float v)
{
    if (!(v >= 0.0f)) return 0.0f; // also NaN
    return v > 1.0f ? 1.0f : v;
}

} // namespace

EffectPlayer* EffectPlayer::getInstance()
{
    if (!s_instance) {
        s_instance = new EffectPlayer();
    }
    // Once per process: the engine keeps its hooks for good.
    if (!s_resetHookAdded) {
        s_resetHookAdded = true;
        Engine::addResetHook("EffectPlayer", &EffectPlayer::resetForTests);
    }
    return s_instance;
}

void EffectPlayer::resetForTests()
{
    // Pointers obtained earlier from getInstance() dangle after this; callers must fetch the
    // player again.
    delete s_instance;
    s_instance = nullptr;
}

const EffectPlayer::EffectRecord* EffectPlayer::findEffect(int id) const
{
    // A record may outlive its sound until the next pruning, so the engine is asked first.
    if (AudioEngine::getState(id) == AudioState::ERROR) return nullptr;
    auto it = m_effects.find(id);
    return it == m_effects.end() ? nullptr : &it->second;
}

void EffectPlayer::forgetFinishedEffects()
{
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        if (AudioEngine::getState(it->first) == AudioState::ERROR) {
            // erase() returns the next valid iterator; incrementing the erased one would be
            // undefined.
            it = m_effects.erase(it);
        } else {
            ++it;
        }
    }
}

int EffectPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    // Gain is clamped before the multiplication: gain 2 at effects volume 0.5 plays at 0.5, not at
    // 1.
    const int id = AudioEngine::play(file, loop, clamp01(gain) * m_effectsVolume);
    if (id == kInvalidAudioId) return id;
    // Pruned after play(), because a new one-shot can push the oldest out of the engine: the 65th
    // drops the first.
    forgetFinishedEffects();
    // The gain is stored unclamped, so getEffectGain() returns what the caller passed.
    m_effects[id] = EffectRecord{pitch, pan, gain};
    return id;
}

void EffectPlayer::stopEffect(int id)
{
    // The erase doubles as an ownership check: an id without a record here is not stopped.
    if (m_effects.erase(id) > 0) AudioEngine::stop(id);
}

void EffectPlayer::pauseEffect(int id)
{
    if (findEffect(id)) AudioEngine::pause(id);
}

void EffectPlayer::resumeEffect(int id)
{
    if (findEffect(id)) AudioEngine::resume(id);
}

void EffectPlayer::stopAllEffects()
{
    for (const auto& entry : m_effects) AudioEngine::stop(entry.first);
    m_effects.clear();
}

void EffectPlayer::setEffectsVolume(float volume)
{
    m_effectsVolume = clamp01(volume);
    forgetFinishedEffects();
    for (const auto& entry : m_effects) {
        // Recomputed from the stored gain, not from the current volume, so effects muted with 0
        // come back at their right level.
        AudioEngine::setVolume(entry.first, clamp01(entry.second.gain) * m_effectsVolume);
    }
}

float EffectPlayer::getEffectPitch(int id) const
{
    const EffectRecord* rec = findEffect(id);
    return rec ? rec->pitch : 0.0f;
}

float EffectPlayer::getEffectPan(int id) const
{
    const EffectRecord* rec = findEffect(id);
    return rec ? rec->pan : 0.0f;
}

float EffectPlayer::getEffectGain(int id) const
{
    const EffectRecord* rec = findEffect(id);
    return rec ? rec->gain : 0.0f;
}

void EffectPlayer::playBackgroundMusic(const std::string& file, bool loop)
{
    // Runs even if the new file name is empty; then the old track ends and no track is held.
    stopBackgroundMusic();
    m_musicId = AudioEngine::play(file, loop, m_musicVolume);
}

void EffectPlayer::pauseBackgroundMusic()
{
    AudioEngine::pause(getBackgroundMusicId());
}

void EffectPlayer::resumeBackgroundMusic()
{
    AudioEngine::resume(getBackgroundMusicId());
}

void EffectPlayer::stopBackgroundMusic()
{
    AudioEngine::stop(getBackgroundMusicId());
    m_musicId = kInvalidAudioId;
}

bool EffectPlayer::isBackgroundMusicPlaying() const
{
    return AudioEngine::getState(getBackgroundMusicId()) == AudioState::PLAYING;
}

void EffectPlayer::setBackgroundMusicVolume(float volume)
{
    // Kept even while no track is held; the next playBackgroundMusic() starts with it.
    m_musicVolume = clamp01(volume);
    AudioEngine::setVolume(getBackgroundMusicId(), m_musicVolume);
}

int EffectPlayer::getBackgroundMusicId() const
{
    // The engine may have been ended or reset under us; a stale id must not leak out.
    return AudioEngine::getState(m_musicId) == AudioState::ERROR ? kInvalidAudioId : m_musicId;
}

} // namespace pf
