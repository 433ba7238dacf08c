// Id-based audio engine for music and effects. There is no sound device: the engine
// only keeps the state of every id it handed out (file, loop, volume, playing or
// paused), so a caller or a test can tell what would be heard.
#pragma once

#include <string>
#include <vector>

namespace pf {

enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

constexpr int kInvalidAudioId = -1;

// All members are static and game-thread only. Unknown or invalid ids are ignored
// by every setter and answer ERROR / 0 / "" / false from the getters.
class AudioEngine {
public:
    // Called once at launch; any play also initialises on demand. Always true.
    static bool lazyInit();
    // Stops everything and forgets every id; a later play initialises again.
    static void end();

    // Starts a sound and returns its id, or kInvalidAudioId for an empty file name.
    // Files are not opened, so a missing file is as quiet as a present one. The
    // volume is clamped to 0..1. A sound keeps its id until it is stopped; one-shot
    // (not looping) sounds never finish by themselves here, so only the newest
    // kMaxOneShots of them are remembered and the oldest is dropped as if finished.
    static int play(const std::string& file, bool loop = false, float volume = 1.0f);

    static void pause(int id);
    // Resumes a paused sound where it was (same id, same file).
    static void resume(int id);
    static void stop(int id);
    static void pauseAll();
    static void resumeAll();
    static void stopAll();

    // Clamped to 0..1.
    static void setVolume(int id, float volume);
    static float getVolume(int id);
    static void setLoop(int id, bool loop);
    static bool isLoop(int id);
    static AudioState getState(int id);
    static std::string getFile(int id);
    // Ids that are playing or paused, oldest first.
    static std::vector<int> getAudioIds();

    // Same as end() and restarts id numbering; registered as an engine reset hook.
    static void resetForTests();

    static constexpr int kMaxOneShots = 64;

private:
    AudioEngine() = delete;
};

} // namespace pf
