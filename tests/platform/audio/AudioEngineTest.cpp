/*
 * Pins down the id-based contract of the static AudioEngine: play hands out an int id, and other
 * calls take that id to read or change the sound. The engine's state is static, so the fixture
 * resets it before each test. AudioState::ERROR is the expected answer for an id that was stopped,
 * dropped, never issued or forgotten by end. State is read back straight after the calls, with no
 * waiting for playback to progress.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using pf::AudioEngine;
using pf::AudioState;

namespace {

class AudioEngineTest : public EngineFixture {
protected:
    void SetUp() override { AudioEngine::resetForTests(); }
};

TEST_F(AudioEngineTest, PlayKeepsFileLoopVolumeAndState)
{
    // The other tests here go straight to play, so play must also work when the caller has not
    // called lazyInit.
    ASSERT_TRUE(AudioEngine::lazyInit());
    const int music = AudioEngine::play("Audio/zhujiemian.mp3", true, 1.0f);
    const int click = AudioEngine::play("Audio/click.ogg");
    ASSERT_NE(music, pf::kInvalidAudioId);
    ASSERT_NE(click, pf::kInvalidAudioId);
    EXPECT_NE(music, click);

    EXPECT_EQ(AudioEngine::getFile(music), "Audio/zhujiemian.mp3");
    EXPECT_TRUE(AudioEngine::isLoop(music));
    EXPECT_EQ(AudioEngine::getState(music), AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getFile(click), "Audio/click.ogg");
    EXPECT_FALSE(AudioEngine::isLoop(click));
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(click), 1.0f);
    // The vector comparison is ordered, so ids must be listed in the order they were played.
    EXPECT_EQ(AudioEngine::getAudioIds(), (std::vector<int>{music, click}));
}

TEST_F(AudioEngineTest, MissingFileStillGetsAnIdButEmptyNameDoesNot)
{
    // A missing file still yields an id in state PLAYING, so a caller cannot use either to detect
    // it.
    const int id = AudioEngine::play("Audio/no-such-file.ogg", false, 0.5f);
    EXPECT_NE(id, pf::kInvalidAudioId);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::play("", true, 1.0f), pf::kInvalidAudioId);
}

TEST_F(AudioEngineTest, PauseResumeStopKeepTheSameId)
{
    const int id = AudioEngine::play("Audio/gogogo.mp3", true, 0.8f);
    AudioEngine::pause(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PAUSED);
    AudioEngine::pause(id); // pausing twice changes nothing
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PAUSED);
    AudioEngine::resume(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getFile(id), "Audio/gogogo.mp3");
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.8f);

    AudioEngine::stop(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getFile(id), "");
    EXPECT_TRUE(AudioEngine::getAudioIds().empty());
    // A stopped id is dead for good: resume does not bring it back.
    AudioEngine::resume(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
}

TEST_F(AudioEngineTest, VolumeIsClampedToZeroOne)
{
    struct Case {
        float given;
        float kept;
    };
    const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const int id = AudioEngine::play("Audio/caihong.ogg", true, c.given);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), c.kept);
        // Moving to 0.5 first makes setVolume prove its own clamping. For 2.0, play already leaves
        // 1.0, so a setVolume that ignored out-of-range input would otherwise pass.
        AudioEngine::setVolume(id, 0.5f);
        AudioEngine::setVolume(id, c.given);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), c.kept);
    }
}

TEST_F(AudioEngineTest, InvalidAndUnknownIdsAreIgnored)
{
    const int id = AudioEngine::play("Audio/click.ogg");
    // Only one sound has been played, so id + 100 was never handed out.
    for (int bad : {pf::kInvalidAudioId, id + 100}) {
        SCOPED_TRACE(bad);
        AudioEngine::pause(bad);
        AudioEngine::resume(bad);
        AudioEngine::stop(bad);
        AudioEngine::setVolume(bad, 0.3f);
        EXPECT_EQ(AudioEngine::getState(bad), AudioState::ERROR);
        // 0.0 is also the volume of a silenced sound; only the ERROR state tells an unknown id
        // apart.
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(bad), 0.0f);
        EXPECT_FALSE(AudioEngine::isLoop(bad));
    }
    // The calls with bad ids must not land on the sound that does exist.
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
}

TEST_F(AudioEngineTest, AllCallsActOnEveryId)
{
    const int a = AudioEngine::play("Audio/zhujiemian.mp3", true);
    const int b = AudioEngine::play("Audio/click.ogg");
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(a), AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::getState(b), AudioState::PAUSED);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(a), AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getState(b), AudioState::PLAYING);
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getState(a), AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getState(b), AudioState::ERROR);
}

TEST_F(AudioEngineTest, EndForgetsIdsWithoutReusingThem)
{
    const int before = AudioEngine::play("Audio/zhujiemian.mp3", true);
    AudioEngine::end();
    EXPECT_EQ(AudioEngine::getState(before), AudioState::ERROR);
    // A stale id kept by a caller must not name the next sound.
    const int after = AudioEngine::play("Audio/gogogo.mp3", true);
    // Numbering carries on across end, unlike Engine::resetForTests, after which it restarts at 0.
    EXPECT_NE(after, before);
    EXPECT_EQ(AudioEngine::getState(before), AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getState(after), AudioState::PLAYING);
}

TEST_F(AudioEngineTest, OnlyTheNewestOneShotsAreRemembered)
{
    const int music = AudioEngine::play("Audio/zhujiemian.mp3", true);
    const int first = AudioEngine::play("Audio/click.ogg");
    int last = first;
    // Together with first this makes kMaxOneShots + 1 one-shots, one over the limit, so the oldest
    // of them is dropped.
    for (int i = 0; i < AudioEngine::kMaxOneShots; ++i) last = AudioEngine::play("Audio/coin.ogg");
    EXPECT_EQ(AudioEngine::getState(first), AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getState(last), AudioState::PLAYING);
    // Looping sounds are never dropped.
    EXPECT_EQ(AudioEngine::getState(music), AudioState::PLAYING);
    // The extra one is the looping music, which takes no place in the one-shot limit.
    EXPECT_EQ(AudioEngine::getAudioIds().size(), static_cast<size_t>(AudioEngine::kMaxOneShots + 1));
}

TEST_F(AudioEngineTest, EngineResetForgetsEverything)
{
    AudioEngine::play("Audio/zhujiemian.mp3", true);
    const int id = AudioEngine::play("Audio/click.ogg");
    // Only the scene engine is reset here, so that reset has to reach the audio state by itself.
    pf::Engine::resetForTests();
    EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
    EXPECT_TRUE(AudioEngine::getAudioIds().empty());
    // Two sounds came before, so 0 shows a restarted counter. It is also a real id: compare with
    // kInvalidAudioId, do not test for truth.
    EXPECT_EQ(AudioEngine::play("Audio/click.ogg"), 0); // numbering starts again
}

} // namespace
