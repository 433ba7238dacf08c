/*
 * Gives each of the button's three state images its own icon and label, so the right ones appear
 * with the image they hang on. Every change of an icon or label ends in one slot swap, which holds
 * a reference for each filled slot whether or not the node is attached. The destructor empties the
 * slots to give those references back.
 */
#include "hud/IconButton.h"

#include "platform/nodes/BitmapLabel.h"
#include "platform/nodes/Sprite.h"

#include <cstdio>
#include <new>

namespace {

const pf::Color3B kGreyTint(128, 128, 128);

// A node can have only one parent, so the other states need sprites of their own. Texture,
// rectangle, position and scale are carried over; tint, rotation and anchor are not.
pf::Sprite* copyOf(pf::Sprite* icon)
{
    pf::Sprite* copy = pf::Sprite::createWithTexture(icon->getTexture(), icon->getTextureRect());
    if (copy != nullptr) {
        copy->setPosition(icon->getPosition());
        copy->setScale(icon->getScaleX(), icon->getScaleY());
    }
    return copy;
}

} // namespace

IconButton* IconButton::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                               TextureResType type)
{
    auto* button = new (std::nothrow) IconButton();
    if (button == nullptr)
        return nullptr;
    button->m_bOwnDisabledImage = !disabled.empty() && disabled != normal;
    if (!button->init(normal, pressed, disabled, type)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

IconButton::~IconButton()
{
    clearIcon();
    clearLabelCtrl();
}

void IconButton::replaceChild(pf::Node*& slot, pf::Node* node, pf::Node* parent, int z)
{
    if (slot == node)
        return;
    // The new node is retained before the old one goes, because releasing the old one could free a
    // node that only it kept alive.
    if (node != nullptr)
        node->retain();
    if (slot != nullptr) {
        slot->removeFromParentAndCleanup(true);
        slot->release();
    }
    slot = node;
    // A node that already has a parent stays where it is; the slot then only holds a reference to
    // it.
    if (node != nullptr && parent != nullptr && node->getParent() == nullptr)
        parent->addChild(node, z);
}

void IconButton::setIconSlot(pf::Sprite*& slot, pf::Sprite* icon, pf::Node* parent)
{
    // A Sprite pointer cannot bind to a Node pointer reference, so the swap works on a local that
    // is written back.
    pf::Node* held = slot;
    replaceChild(held, icon, parent, kIconZOrder);
    slot = static_cast<pf::Sprite*>(held);
}

void IconButton::setIcon(pf::Sprite* icon)
{
    if (icon == m_normalIcon)
        return;
    clearIcon();
    if (icon == nullptr)
        return;
    // Without a texture there is nothing to copy: the sprite is held in the normal slot,
    // unattached, and the other two slots stay empty.
    if (icon->getTexture() == nullptr) {
        setIconSlot(m_normalIcon, icon, nullptr);
        return;
    }
    setIconSlot(m_normalIcon, icon, getRendererNormal());
    setIconSlot(m_pressedIcon, copyOf(icon), getRendererClicked());
    setIconSlot(m_disabledIcon, copyOf(icon), getRendererDisabled());
}

void IconButton::setIcon(pf::Sprite* normal, pf::Sprite* pressed)
{
    if (normal != m_normalIcon) {
        // The disabled icon is a copy of the old normal one, so it goes first and returns only if
        // the new icon has a texture.
        setIconSlot(m_disabledIcon, nullptr, nullptr);
        if (normal != nullptr && normal->getTexture() != nullptr) {
            setIconSlot(m_normalIcon, normal, getRendererNormal());
            setIconSlot(m_disabledIcon, copyOf(normal), getRendererDisabled());
        } else {
            setIconSlot(m_normalIcon, normal, nullptr);
        }
    }
    if (pressed != m_pressedIcon)
        setIconSlot(m_pressedIcon, pressed, getRendererClicked());
}

void IconButton::setIcon(pf::Sprite* normal, pf::Sprite* pressed, pf::Sprite* disabled)
{
    setIconSlot(m_normalIcon, normal, getRendererNormal());
    setIconSlot(m_pressedIcon, pressed, getRendererClicked());
    setIconSlot(m_disabledIcon, disabled, getRendererDisabled());
}

void IconButton::setIcon(const std::string& imageName)
{
    if (imageName == m_iconName)
        return;
    m_iconName = imageName;
    clearIcon();
    if (imageName.empty())
        return;
    setIconSlot(m_normalIcon, pf::Sprite::create(imageName), getRendererNormal());
    setIconSlot(m_pressedIcon, pf::Sprite::create(imageName), getRendererClicked());
    setIconSlot(m_disabledIcon, pf::Sprite::create(imageName), getRendererDisabled());
}

void IconButton::clearIcon()
{
    setIconSlot(m_normalIcon, nullptr, nullptr);
    setIconSlot(m_pressedIcon, nullptr, nullptr);
    setIconSlot(m_disabledIcon, nullptr, nullptr);
}

void IconButton::setLabelCtrl(pf::BitmapLabel* normal, pf::BitmapLabel* pressed, pf::BitmapLabel* disabled)
{
    pf::BitmapLabel** slots[] = {&m_normalLabel, &m_pressedLabel, &m_disabledLabel};
    pf::BitmapLabel* labels[] = {normal, pressed, disabled};
    pf::Node* parents[] = {getRendererNormal(), getRendererClicked(), getRendererDisabled()};
    // The three arrays run in step: index 0 is normal, 1 pressed, 2 disabled. A null label empties
    // its slot.
    for (int i = 0; i < 3; ++i) {
        pf::Node* held = *slots[i];
        replaceChild(held, labels[i], parents[i], kLabelZOrder);
        *slots[i] = static_cast<pf::BitmapLabel*>(held);
    }
}

void IconButton::setNum(int n)
{
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 is enough.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    for (pf::BitmapLabel* label : {m_normalLabel, m_pressedLabel, m_disabledLabel})
        if (label != nullptr)
            label->setString(text);
}

void IconButton::clearLabelCtrl()
{
    setLabelCtrl(nullptr, nullptr, nullptr);
}

void IconButton::setEnabled(bool enabled)
{
    pf::Button::setEnabled(enabled);
    if (m_bOwnDisabledImage)
        setBright(enabled);
}

void IconButton::setVisible(bool visible)
{
    pf::Node::setVisible(visible);
}

bool IconButton::hitTest(const pf::Vec2& worldPoint) const
{
    const pf::Vec2 point = convertToNodeSpace(worldPoint);
    const pf::Size& content = getContentSize();
    pf::Rect area(0.0f, 0.0f, content.width, content.height);
    if (m_touchRect.size.width > 0.0f && m_touchRect.size.height > 0.0f) {
        // Half the difference centres the area: content 160 wide with a touch width of 360 starts
        // at -100 and ends at 260. The point is in the button's own space, so the button's scale
        // also scales this area.
        area = pf::Rect((content.width - m_touchRect.size.width) * 0.5f,
                        (content.height - m_touchRect.size.height) * 0.5f, m_touchRect.size.width,
                        m_touchRect.size.height);
    }
    return area.containsPoint(point);
}

void IconButton::setState(int state)
{
    for (pf::Sprite* icon : {m_normalIcon, m_pressedIcon, m_disabledIcon}) {
        if (icon == nullptr)
            continue;
        // The tint multiplies each colour channel by 128/255, about half. Labels are left as they
        // are.
        icon->setColor(state == DRAW_STATE_GREY ? kGreyTint : pf::Color3B::WHITE);
    }
}
