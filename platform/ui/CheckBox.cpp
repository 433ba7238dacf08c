/*
 * Builds a check box from five sprites: three backgrounds and two marks, of which showParts leaves
 * one background and at most one mark visible. loadTextures fills the sprites, sizes the box by
 * its plain background and records which of the optional images loaded. The press-state hooks use
 * those flags to fall back to the plain background or mark. A release toggles the selection in
 * releaseUpEvent, which then runs the selection callback before handing on to Widget.
 */
#include "platform/ui/CheckBox.h"

#include "platform/base/Log.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SpriteFrameCache.h"
#include "platform/nodes/TextureCache.h"

#include <new>

namespace pf {

namespace {

// Marks lie above the backgrounds, and both stay below children added at z 0 or higher.
constexpr int kBackgroundZ = -2;
constexpr int kCrossZ = -1;

// Returns whether the sprite now shows the image; a missing one is logged and
// leaves the sprite empty.
bool loadPart(Sprite* part, const std::string& image, Widget::TextureResType type)
{
    if (!image.empty()) {
        if (type == Widget::TextureResType::PLIST) {
            if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(image)) {
                part->setSpriteFrame(frame);
                return true;
            }
            logWarn("CheckBox: no sprite frame \"%s\"", image.c_str());
        } else if (Texture2D* texture = TextureCache::getInstance()->addImage(image)) {
            part->setTexture(texture);
            const Size size = texture->getContentSize();
            part->setTextureRect(Rect(0.0f, 0.0f, size.width, size.height));
            return true;
        } else {
            logWarn("CheckBox: no image \"%s\"", image.c_str());
        }
    }
    // An empty name and a failed lookup both end here, and whatever the sprite showed before is
    // removed.
    part->setTexture(static_cast<Texture2D*>(nullptr));
    part->setTextureRect(Rect::ZERO);
    return false;
}

} // namespace

CheckBox* CheckBox::create()
{
    return create("", "", "", "", "", TextureResType::LOCAL);
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled, TextureResType type)
{
    // A failed allocation gives null rather than an exception, and deleting null below does
    // nothing.
    CheckBox* box = new (std::nothrow) CheckBox();
    if (box && box->init(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool CheckBox::init()
{
    return init("", "", "", "", "", TextureResType::LOCAL);
}

bool CheckBox::init(const std::string& background, const std::string& backgroundSelected,
                    const std::string& cross, const std::string& backgroundDisabled,
                    const std::string& crossDisabled, TextureResType type)
{
    if (!Widget::init()) return false;
    m_background = Sprite::create();
    m_backgroundSelected = Sprite::create();
    m_cross = Sprite::create();
    m_backgroundDisabled = Sprite::create();
    m_crossDisabled = Sprite::create();
    // Checked before any addChild, so that no null sprite is added or loaded into.
    if (!m_background || !m_backgroundSelected || !m_cross || !m_backgroundDisabled || !m_crossDisabled) {
        return false;
    }
    addChild(m_background, kBackgroundZ);
    addChild(m_backgroundSelected, kBackgroundZ);
    addChild(m_backgroundDisabled, kBackgroundZ);
    addChild(m_cross, kCrossZ);
    addChild(m_crossDisabled, kCrossZ);
    loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type)
{
    const bool hasBackground = loadPart(m_background, background, type);
    m_backgroundSelectedLoaded = loadPart(m_backgroundSelected, backgroundSelected, type);
    // The result is not kept because this mark is itself the fallback; without an image its sprite
    // is simply shown empty.
    loadPart(m_cross, cross, type);
    m_backgroundDisabledLoaded = loadPart(m_backgroundDisabled, backgroundDisabled, type);
    m_crossDisabledLoaded = loadPart(m_crossDisabled, crossDisabled, type);

    // The size has to be set before the centre is worked out. A background of 40 by 40 puts every
    // part at (20, 20); with no background they all sit at (0, 0).
    setContentSize(hasBackground ? m_background->getContentSize() : Size::ZERO);
    const Size& size = getContentSize();
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    for (Sprite* part : {m_background, m_backgroundSelected, m_cross, m_backgroundDisabled, m_crossDisabled}) {
        part->setPosition(centre);
    }
    updateLook();
}

void CheckBox::setSelected(bool selected)
{
    if (selected == m_selected) return;
    m_selected = selected;
    updateLook();
}

void CheckBox::releaseUpEvent()
{
    // setSelected does not call the selection callback, so the call below is the only one for this
    // release.
    setSelected(!m_selected);
    if (m_selectCallback) {
        const SelectCallback call = m_selectCallback; // the callback may replace itself
        call(this, m_selected ? EventType::SELECTED : EventType::UNSELECTED);
    }
    Widget::releaseUpEvent();
}

void CheckBox::showParts(Sprite* background, Sprite* cross)
{
    for (Sprite* part : {m_background, m_backgroundSelected, m_backgroundDisabled}) {
        part->setVisible(part == background);
    }
    for (Sprite* part : {m_cross, m_crossDisabled}) {
        // An unselected box hides both marks, whichever one the caller passes.
        part->setVisible(m_selected && part == cross);
    }
}

void CheckBox::onPressStateChangedToNormal()
{
    showParts(m_background, m_cross);
}

void CheckBox::onPressStateChangedToPressed()
{
    showParts(m_backgroundSelectedLoaded ? m_backgroundSelected : m_background, m_cross);
}

void CheckBox::onPressStateChangedToDisabled()
{
    // The background and the mark fall back separately, so a disabled background can carry the
    // plain mark when no disabled mark was loaded.
    showParts(m_backgroundDisabledLoaded ? m_backgroundDisabled : m_background,
              m_crossDisabledLoaded ? m_crossDisabled : m_cross);
}

} // namespace pf
