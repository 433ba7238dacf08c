/*
 * Checks EffectPlayer as a layer over AudioEngine: sounds started through the player carry engine
 * ids, so the tests drive the player and read most results from the engine. An effect's engine
 * volume is its gain times the shared effects volume. Background music is a single tracked id with
 * its own volume, and stopping all effects does not touch it.
 */
#include "platform/audio/EffectPlayer.h"

#include "platform/audio/AudioEngine.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using pf::AudioEngine;
using pf::AudioState;
using pf::EffectPlayer;

namespace {

class EffectPlayerTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // Both classes hold state that outlives a test. A leftover effects volume of 0, as one
        // test below ends with, would silence the effects of the next.
        EffectPlayer::resetForTests();
        AudioEngine::resetForTests();
    }
};

TEST_F(EffectPlayerTest, EffectGoesThroughTheAudioEngineWithItsSettings)
{
    EffectPlayer* player = EffectPlayer::getInstance();
    const int id = player->playEffect("Audio/hit.wav", false, 1.5f, -0.5f, 0.5f);
    ASSERT_NE(id, pf::kInvalidAudioId);
    EXPECT_EQ(AudioEngine::getFile(id), "Audio/hit.wav");
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    EXPECT_FALSE(AudioEngine::isLoop(id));
    // The effects volume is 1.0 after a reset, so the gain of 0.5 arrives unchanged.
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.5f);
    EXPECT_FLOAT_EQ(player->getEffectPitch(id), 1.5f);
    EXPECT_FLOAT_EQ(player->getEffectPan(id), -0.5f);
    EXPECT_FLOAT_EQ(player->getEffectGain(id), 0.5f);

    player->pauseEffect(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PAUSED);
    player->resumeEffect(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    player->stopEffect(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
    // The pitch was 1.5 while the effect lived; 0.0 shows that its settings went with it.
    EXPECT_FLOAT_EQ(player->getEffectPitch(id), 0.0f);
}

TEST_F(EffectPlayerTest, EffectsVolumeScalesGainAndIsClamped)
{
    EffectPlayer* player = EffectPlayer::getInstance();
    const int id = player->playEffect("Audio/button.wav", true, 1.0f, 0.0f, 0.8f);
    // The change must reach an effect that is already playing: 0.8 * 0.5 = 0.4.
    player->setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.4f);
    player->setEffectsVolume(3.0f);
    EXPECT_FLOAT_EQ(player->getEffectsVolume(), 1.0f);
    // The factor is clamped before scaling: 0.8 * 1.0 = 0.8, where clamping the product 2.4 would
    // give 1.0. It also shows the gain is kept unscaled, since working from 0.4 could not return
    // to 0.8.
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.8f);
    player->setEffectsVolume(-1.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.0f);
    // An effect started later takes the current effects volume too: 1.0 * 0 = 0.
    const int later = player->playEffect("Audio/button.wav", false, 1.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(later), 0.0f);
}

TEST_F(EffectPlayerTest, StopAllEffectsLeavesTheMusicAlone)
{
    EffectPlayer* player = EffectPlayer::getInstance();
    player->playBackgroundMusic("Audio/gogogo.mp3", true);
    const int a = player->playEffect("Audio/a.ogg");
    const int b = player->playEffect("Audio/b.ogg");
    player->stopAllEffects();
    EXPECT_EQ(AudioEngine::getState(a), AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getState(b), AudioState::ERROR);
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
}

TEST_F(EffectPlayerTest, BackgroundMusicPlaysPausesResumesAndStops)
{
    EffectPlayer* player = EffectPlayer::getInstance();
    EXPECT_EQ(player->getBackgroundMusicId(), pf::kInvalidAudioId);
    player->playBackgroundMusic("Audio/zhujiemian.mp3", true);
    const int first = player->getBackgroundMusicId();
    ASSERT_NE(first, pf::kInvalidAudioId);
    EXPECT_TRUE(AudioEngine::isLoop(first));
    EXPECT_TRUE(player->isBackgroundMusicPlaying());

    player->pauseBackgroundMusic();
    // Paused music does not count as playing, yet it keeps its id, and resuming continues under
    // that same id.
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::getState(first), AudioState::PAUSED);
    player->resumeBackgroundMusic();
    EXPECT_EQ(player->getBackgroundMusicId(), first);
    EXPECT_TRUE(player->isBackgroundMusicPlaying());

    player->setBackgroundMusicVolume(1.7f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(first), 1.0f);
    player->setBackgroundMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(first), 0.25f);

    // A new track replaces the old one and keeps the music volume.
    player->playBackgroundMusic("Audio/gogogo.mp3", true);
    const int second = player->getBackgroundMusicId();
    EXPECT_NE(second, first);
    EXPECT_EQ(AudioEngine::getState(first), AudioState::ERROR);
    // The second track was never given a volume, so 0.25 must be remembered apart from the track
    // that was stopped.
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(second), 0.25f);

    player->stopBackgroundMusic();
    EXPECT_EQ(player->getBackgroundMusicId(), pf::kInvalidAudioId);
    EXPECT_EQ(AudioEngine::getState(second), AudioState::ERROR);
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
}

TEST_F(EffectPlayerTest, EngineEndLeavesNoStaleMusicId)
{
    EffectPlayer* player = EffectPlayer::getInstance();
    player->playBackgroundMusic("Audio/zhujiemian.mp3", true);
    // The engine is ended directly, not through the player, so the player must not go on reporting
    // the id it was given earlier.
    AudioEngine::end();
    EXPECT_EQ(player->getBackgroundMusicId(), pf::kInvalidAudioId);
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    player->resumeBackgroundMusic(); // nothing to resume, nothing breaks
    // Resuming must not start the old track again under a new id.
    EXPECT_TRUE(AudioEngine::getAudioIds().empty());
}

TEST_F(EffectPlayerTest, EngineResetForgetsTheSettings)
{
    // 0.3 differs from the default of 1.0, so the check after the reset can tell whether the
    // setting was forgotten.
    EffectPlayer::getInstance()->setEffectsVolume(0.3f);
    EffectPlayer::getInstance()->playBackgroundMusic("Audio/gogogo.mp3", true);
    pf::Engine::resetForTests();
    // The instance is fetched again instead of being held across the reset, so the test does not
    // depend on an old pointer staying valid.
    EXPECT_FLOAT_EQ(EffectPlayer::getInstance()->getEffectsVolume(), 1.0f);
    EXPECT_EQ(EffectPlayer::getInstance()->getBackgroundMusicId(), pf::kInvalidAudioId);
}

} // namespace
