/*
 * Gives the meta screen tests a fixed clock, taps, recorded scenes and a check of the music.
 * Set-up pins the time to noon UTC after the base fixture is ready, and a test may move it later.
 * Scenes built for the recorded codes add themselves to m_built in order.
 */
#include "screens/MetaScreenTest.h"

#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "support/ScreenProbe.h"

void MetaScreenTest::SetUp()
{
    ScreenTest::SetUp();
    setClock(1700006400 + 12 * 3600);
}

void MetaScreenTest::tap(const pf::Vec2& at)
{
    ScreenProbe::tap(at);
}

void MetaScreenTest::setClock(int utc, int zoneOffset)
{
    DataClock::tagREADING reading;
    reading.utcSeconds = utc;
    // Two modulos keep the second of the day in range when the sum is negative.
    reading.localSecondsOfDay = ((utc + zoneOffset) % 86400 + 86400) % 86400;
    DataClock::setSourceForTests([reading] { return reading; });
}

void MetaScreenTest::recordRunCodes()
{
    for (int code : {3, 5, 6, 7, 8, 9, 10}) {
        // The code is captured by value, since the loop variable is gone when the scene is built.
        ZorvaneGame::registerScene(code, [this, code] {
            m_built.push_back(code);
            return pf::Scene::create();
        });
    }
}

pf::Scene* MetaScreenTest::running()
{
    return pf::Engine::getInstance()->getRunningScene();
}

bool MetaScreenTest::menuTrackPlaying()
{
    // A paused menu track doesn't count.
    for (int id : pf::AudioEngine::getAudioIds())
        if (pf::AudioEngine::getFile(id) == "Audio/zhujiemian.mp3" &&
            pf::AudioEngine::getState(id) == pf::AudioState::PLAYING)
            return true;
    return false;
}
