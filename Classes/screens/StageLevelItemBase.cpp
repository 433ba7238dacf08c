/*
 * Builds one stage item from a visible face and a fully transparent button of the same picture
 * laid over it, then fills it from the stored progress. init has to run before setData, which
 * hangs the lock and stars on the face. Touches first pass getClickable; a press selects the item
 * and shrinks the face, a release restores it, and a click schedules the delayCallClickHandler of
 * the subclass.
 */
#include "screens/StageLevelItemBase.h"

#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "screens/ScreenParts.h"

#include <algorithm>
#include <string>

namespace {

const char* const kFace = "Images/ui/btnSelect.png";
constexpr float kClickDelay = 0.02f;

} // namespace

bool StageLevelItemBase::init()
{
    if (!SpriteBase::init())
        return false;
    m_face = pf::Sprite::create(kFace);
    // An empty sprite stands in for a picture that fails to load, so the number, lock and stars
    // still have a parent.
    if (m_face == nullptr)
        m_face = pf::Sprite::create();
    addChild(m_face);
    m_numberLabel = pf::BitmapLabel::create("0", "fonts/Number.fnt");
    if (m_numberLabel != nullptr) {
        m_numberLabel->setPosition(66.0f, 87.0f);
        m_face->addChild(m_numberLabel);
    }
    m_hitButton = pf::Button::create(kFace);
    if (m_hitButton != nullptr) {
        m_hitButton->setOpacity(0);
        m_hitButton->addTouchEventListener(
            [this](pf::Ref* sender, pf::Widget::TouchEventType type) { onTouchBtnHandler(sender, type); });
        m_hitButton->addClickEventListener([this](pf::Ref* sender) { onClickBtnHandler(sender); });
        addChild(m_hitButton);
    }
    return true;
}

pf::Sprite* StageLevelItemBase::makeStar(int slot, float pulse)
{
    pf::Sprite* star = ScreenParts::addSprite(m_face, "Images/ui/stage/star.png",
                                              pf::Vec2((slot + 1) * 32.0f, 56.0f - static_cast<float>(slot)));
    if (star == nullptr)
        return nullptr;
    star->setScale(0.6f);
    star->setRotation(6.0f);
    ScreenParts::pulseForever(star, pulse, 0.7f);
    return star;
}

// Meant for one call per item, because the lock and stars are added without removing earlier ones.
// With level 5 unlocked, index 5 is level 6 and gets the lock and a disabled button, while index 4
// stays open.
void StageLevelItemBase::setData(int index)
{
    m_nIndex = index;
    const int level = index + 1;
    GlobalData* data = GlobalData::getInstance();
    // An edited settings file may hold any count: the item has three slots.
    const int stars = std::min(std::max(data->getLevelStars(level), 0), kMaxStars);
    if (data->getUnlockedLevel() < level) {
        m_bLocked = true;
        if (m_hitButton != nullptr)
            m_hitButton->setEnabled(false);
        if (pf::Sprite* lock = ScreenParts::addSprite(m_face, "Images/ui/stage/unlock/lock.png", pf::Vec2(90.0f, 40.0f)))
            lock->setScale(0.5f);
    } else if (level == data->getStageLevel()) {
        selectCurrentItem();
    }
    if (m_numberLabel != nullptr)
        m_numberLabel->setString(std::to_string(level));
    for (int j = 0; j < stars; ++j)
        m_stars[j] = makeStar(j, 1.3f);
}

bool StageLevelItemBase::getClickable() const
{
    if (!m_bCheckPos)
        return true;
    const float x = convertToWorldSpace(pf::Vec2(0.0f, 0.0f)).x;
    return x > 230.0f && x < 1050.0f;
}

void StageLevelItemBase::setSelected(bool selected)
{
    if (m_face != nullptr)
        m_face->setScale(selected ? 1.3f : 1.0f);
}

void StageLevelItemBase::on3StarsPass()
{
    for (int j = 0; j < kMaxStars; ++j) {
        if (m_stars[j] != nullptr)
            m_stars[j]->removeFromParentAndCleanup(true);
        m_stars[j] = makeStar(j, 1.5f);
    }
}

void StageLevelItemBase::onTouchBtnHandler(pf::Ref*, pf::Widget::TouchEventType type)
{
    if (!getClickable())
        return;
    switch (type) {
    case pf::Widget::TouchEventType::BEGAN:
        playSoundEffect("Audio/click.ogg", false);
        selectCurrentItem();
        // The press scale comes after selectCurrentItem, which may just have set 1.3 and would
        // otherwise hide the shrink.
        if (m_face != nullptr)
            m_face->setScale(0.8f);
        break;
    case pf::Widget::TouchEventType::ENDED:
    case pf::Widget::TouchEventType::CANCELED:
        // A released cell returns to 1.3, the size setSelected(true) gives, while the badge lowers
        // m_fNormalScale to 1.0 in its constructor.
        if (m_face != nullptr)
            m_face->setScale(m_fNormalScale);
        break;
    case pf::Widget::TouchEventType::MOVED:
        break;
    }
}

void StageLevelItemBase::onClickBtnHandler(pf::Ref*)
{
    if (getClickable())
        scheduleOnce([this](float dt) { delayCallClickHandler(dt); }, kClickDelay, "delayCallClickHandler");
}
