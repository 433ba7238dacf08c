/*
 * Plays one unlock announcement on a holder sprite and then takes itself off its parent. start
 * picks a picture from the key and value and runs a single sequence on the holder; that sequence
 * calls doAction11 for the badge, the star burst and the sound once the zoom-in is over, and
 * removeThis at its end. The item must therefore be in the scene for its actions to advance.
 */
#include "hud/RewardEffectItem.h"

#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/nodes/ParticleFlower.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/TextureCache.h"

#include <map>
#include <new>

namespace {
const char* const kStarsTexture = "Images/ui/stage/unlock/stars.png";
}

RewardEffectItem* RewardEffectItem::create()
{
    auto* item = new (std::nothrow) RewardEffectItem();
    if (item != nullptr && item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

RewardEffectItem::~RewardEffectItem()
{
    if (m_burst != nullptr) {
        m_burst->release();
        m_burst = nullptr;
    }
}

bool RewardEffectItem::init()
{
    if (!SpriteBase::init())
        return false;
    m_holder = pf::Sprite::create();
    addChild(m_holder);
    return true;
}

// The three names of the side's fruit share one answer: "pear" on the wolf side gives the ambrosia
// image, and "ambrosia" on the other side gives the pear. The remaining names look the same on
// both sides.
std::string RewardEffectItem::itemImage(const std::string& value)
{
    if (value == "items" || value == "pear" || value == "ambrosia")
        return GlobalData::getInstance()->getWolfPlayer() ? "Images/ambrosia.png" : "Images/pear.png";
    static const std::map<std::string, std::string> kImages = {
        {"watermelon", "Images/watermelon.png"}, {"peach", "Images/peach.png"}, {"knife", "Images/knife.png"},
        {"elixir", "Images/elixir.png"},         {"gourd", "Images/gourd.png"},
    };
    auto found = kImages.find(value);
    return found != kImages.end() ? found->second : std::string();
}

void RewardEffectItem::start(const std::string& key, const std::string& value)
{
    const bool wolf = GlobalData::getInstance()->getWolfPlayer();
    pf::Sprite* picture = nullptr;
    if (key == "unlock") {
        const std::string icon = itemImage(value);
        // Leaving here, or at an unknown key below, means no sequence runs and removeThis is not
        // called, so the item stays with its parent until the owner removes it. The picture name
        // also stays empty.
        if (icon.empty())
            return;
        m_picture = "Images/ui/mall/cellBgd.png";
        m_icon = icon;
        picture = pf::Sprite::create(m_picture);
        if (picture != nullptr) {
            if (pf::Sprite* iconSprite = pf::Sprite::create(icon)) {
                iconSprite->setPosition(48.0f, 48.0f);
                picture->addChild(iconSprite);
            }
        }
    } else if (key == "mode") {
        m_picture = "Images/ui/stage/btnInfinityNormal.png";
    } else if (key == "versus") {
        m_picture = "Images/ui/stage/versusBtnNormal.png";
    } else if (key == "role") {
        // The value goes straight into the file name: "2" on the rabbit side gives
        // Images/ui/stage/rabbit2.png.
        m_picture = std::string("Images/ui/stage/") + (wolf ? "wolf" : "rabbit") + value + ".png";
    } else {
        return;
    }
    if (picture == nullptr)
        picture = pf::Sprite::create(m_picture);
    // A picture that fails to load is skipped, but the sequence still runs, so the item is removed
    // on time.
    if (picture != nullptr)
        m_holder->addChild(picture);

    // A second start drops the running sequence together with its pending removal, and the new one
    // takes over.
    m_holder->stopAllActions();
    m_holder->setScale(5.0f);
    // 0.5 + 0.9 + 0.3 = 1.7 s, the value of kLifeSeconds; keep both in step.
    m_holder->runAction(pf::Sequence::create(pf::EaseBackOut::create(pf::ScaleTo::create(0.5f, 1.0f)),
                                             pf::Call::create([this] { doAction11(); }), pf::Delay::create(0.9f),
                                             pf::FadeOut::create(0.3f), pf::Call::create([this] { removeThis(); })));
}

void RewardEffectItem::doAction11()
{
    if (pf::Sprite* badge = pf::Sprite::create("Images/ui/stage/unlock/unlock.png")) {
        m_holder->addChild(badge);
        badge->runAction(pf::EaseBackOut::create(pf::MoveBy::create(0.5f, pf::Vec2(0.0f, 90.0f))));
        // The badge appears at 0.5 s and needs 0.5 + 0.4 + 0.3 = 1.2 s, so it ends its fade
        // together with the holder.
        badge->runAction(pf::Sequence::create(pf::EaseBackOut::create(pf::ScaleTo::create(0.5f, 1.5f)),
                                              pf::Delay::create(0.4f), pf::FadeOut::create(0.3f)));
    }
    if (m_burst == nullptr) {
        m_burst = pf::ParticleFlower::create();
        if (m_burst != nullptr) {
            // The extra reference keeps m_burst valid even after the system has removed itself
            // from the holder; the destructor gives it back.
            m_burst->retain();
            m_burst->setLife(10.0f);
            m_burst->setLifeVar(0.0f);
            m_burst->setSpeed(300.0f);
            m_burst->setSpeedVar(0.0f);
            // So high a rate sends the particles out almost at once, as a burst rather than a
            // stream, and their life of 10 s outlasts the 1.2 s the effect still has.
            m_burst->setEmissionRate(10000.0f);
            if (pf::Texture2D* stars = pf::TextureCache::getInstance()->addImage(kStarsTexture))
                m_burst->setTexture(stars);
            m_burst->setAutoRemoveOnFinish(true);
            m_holder->addChild(m_burst, 0);
        }
    }
    playSoundEffect("Audio/open.ogg", false);
}

void RewardEffectItem::removeThis()
{
    // Called from the holder's own action: the item goes after this call returns.
    retain();
    removeFromParentAndCleanup(true);
    // Balances the retain above, but later, when the running action has finished with this object.
    autorelease();
}
