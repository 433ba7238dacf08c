/*
 * Assembles a star from an image-less sprite with three layers: sparks, a glow and a pulsing star.
 * init adds them in that order at the same depth, so the sparks lie at the back and the star in
 * front. The sparks come from makeTwinkle, a static factory that other code can call with its own
 * settings.
 */
#include "hud/SparkleStar.h"

#include "platform/actions/EaseSineInOut.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/TextureCache.h"

#include <new>

SparkleStar* SparkleStar::create()
{
    auto* star = new (std::nothrow) SparkleStar();
    if (star != nullptr && star->init()) {
        star->autorelease();
        return star;
    }
    delete star;
    return nullptr;
}

SparkleStar::~SparkleStar()
{
    if (m_spark != nullptr) {
        m_spark->release();
        m_spark = nullptr;
    }
}

pf::ParticleSystem* SparkleStar::makeTwinkle(const tagTWINKLE_ARGS& args)
{
    pf::ParticleSystem* twinkle = pf::ParticleSystem::createWithTotalParticles(args.count);
    if (twinkle == nullptr)
        return nullptr;
    // A texture that cannot be loaded is not fatal; the system is returned without it.
    if (pf::Texture2D* texture = pf::TextureCache::getInstance()->addImage(args.texture))
        twinkle->setTexture(texture);
    twinkle->setDuration(-1.0f);
    twinkle->setGravity(pf::Vec2(0.0f, 0.0f));
    twinkle->setAngle(90.0f);
    twinkle->setAngleVar(360.0f);
    twinkle->setRadialAccel(-120.0f);
    twinkle->setRadialAccelVar(0.0f);
    twinkle->setTangentialAccel(30.0f);
    twinkle->setTangentialAccelVar(0.0f);
    twinkle->setPosition(0.0f, 0.0f);
    twinkle->setPosVar(pf::Vec2(0.0f, 0.0f));
    twinkle->setLife(args.life);
    twinkle->setLifeVar(args.lifeVar);
    twinkle->setStartSpin(0.0f);
    twinkle->setStartSpinVar(0.0f);
    twinkle->setEndSpin(args.endSpin);
    twinkle->setEndSpinVar(args.endSpinVar);
    twinkle->setStartColor(pf::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    // Alpha varies by 1 as soon as the colours vary at all, and by 0 otherwise. With 0.5 the
    // colour channels spread over 0 to 1 around their middle.
    twinkle->setStartColorVar(pf::Color4F(args.colourVar, args.colourVar, args.colourVar, args.colourVar > 0.0f ? 1.0f : 0.0f));
    twinkle->setEndColor(pf::Color4F(0.1f, 0.1f, 0.1f, 0.2f));
    twinkle->setEndColorVar(pf::Color4F(0.1f, 0.1f, 0.1f, 0.2f));
    twinkle->setStartSize(args.startSize);
    twinkle->setStartSizeVar(args.startSizeVar);
    twinkle->setEndSize(-1.0f);
    // Rate times life equals the particle count, which keeps the system about full: 15 particles
    // living 4 s need 3.75 a second. The life must be above 0, as it is the divisor.
    twinkle->setEmissionRate(static_cast<float>(args.count) / args.life);
    twinkle->setBlendAdditive(true);
    return twinkle;
}

bool SparkleStar::init()
{
    if (!pf::Sprite::init())
        return false;
    startSpark();
    if (pf::Sprite* glow = pf::Sprite::create("Images/ui/stage/starBgd1.png"))
        addChild(glow);
    if (pf::Sprite* star = pf::Sprite::create("Images/ui/stage/star.png")) {
        star->setScale(1.6f);
        addChild(star);
        // ScaleBy works on the current scale, so the star swings between 1.6 and 1.92.
        pf::ScaleBy* grow = pf::ScaleBy::create(0.5f, 1.2f);
        star->runAction(pf::RepeatForever::create(
            pf::Sequence::create(pf::EaseSineInOut::create(grow), pf::EaseSineInOut::create(grow->reverse()))));
    }
    return true;
}

void SparkleStar::startSpark()
{
    if (m_spark != nullptr)
        return;
    // The values follow the field order of tagTWINKLE_ARGS; reordering that struct would silently
    // change their meaning. If making the spark fails, m_spark stays null and a later call tries
    // again.
    m_spark = makeTwinkle({15, "Images/ui/stage/starBgd2.png", 4.0f, 1.0f, 90.0f, 15.0f, 120.0f, 40.0f, 0.5f});
    if (m_spark == nullptr)
        return;
    // The factory returns an autoreleased object; this reference is the one the destructor
    // releases.
    m_spark->retain();
    addChild(m_spark, 0);
}
