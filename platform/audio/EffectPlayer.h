// Simple effect player on top of AudioEngine: one background track and short effects
// with pitch, pan and gain. Everything it plays is an AudioEngine id, so
// AudioEngine's state shows what it plays.
#pragma once

#include <map>
#include <string>

namespace pf {

// Singleton made on first use; game thread only.
class EffectPlayer {
public:
    static EffectPlayer* getInstance();
    // Forgets the singleton's state (does not touch AudioEngine); engine reset hook.
    static void resetForTests();

    // Returns the AudioEngine id, or kInvalidAudioId for an empty file name. The
    // effect's volume is gain x the effects volume (clamped to 0..1 by the engine);
    // pitch and pan are kept as given (no device applies them).
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopEffect(int id);
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopAllEffects();
    // Clamped to 0..1; applies to the effects already playing too.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    // 0 for an id this player did not start or that no longer plays.
    float getEffectPitch(int id) const;
    float getEffectPan(int id) const;
    float getEffectGain(int id) const;

    // Replaces the current background track (the old one is stopped).
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // Clamped to 0..1; applies to the playing track.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    // kInvalidAudioId while no track is held.
    int getBackgroundMusicId() const;

private:
    struct EffectRecord {
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };

    EffectPlayer() = default;
    const EffectRecord* findEffect(int id) const;
    void forgetFinishedEffects();

    std::map<int, EffectRecord> m_effects;
    int m_musicId = -1;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;

    static EffectPlayer* s_instance;
    static bool s_resetHookAdded;
};

} // namespace pf
