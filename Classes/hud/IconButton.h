// The game's push button: the engine button with an icon on each state image,
// up to three number labels above the icons, a greyed look while disabled when
// it was made with a disabled image of its own, and a hit area that may be
// larger than the image. It holds no game logic.
#pragma once

#include "platform/ui/Button.h"

#include <string>

namespace pf {
class BitmapLabel;
class Sprite;
}

class IconButton : public pf::Button
{
public:
    enum DRAW_STATE
    {
        DRAW_STATE_NORMAL = 0,
        DRAW_STATE_GREY = 1,
    };
    static constexpr int kIconZOrder = 99;
    static constexpr int kLabelZOrder = 100;

    // Autoreleased; null when allocation or the button's init fails. The button
    // has a look of its own while disabled only when `disabled` is not empty and
    // differs from `normal`.
    static IconButton* create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              TextureResType type = TextureResType::LOCAL);

    // One icon for all three states: pressed and disabled copies of its texture.
    // The same sprite again keeps the copies. The button holds a reference on
    // every icon and label it shows.
    void setIcon(pf::Sprite* icon);
    // The normal icon (with a disabled copy) and a pressed icon of its own.
    void setIcon(pf::Sprite* normal, pf::Sprite* pressed);
    // One picture per state; each slot changes only when its sprite differs.
    void setIcon(pf::Sprite* normal, pf::Sprite* pressed, pf::Sprite* disabled);
    // Three sprites of the image file; the same name again does nothing.
    void setIcon(const std::string& imageName);
    void clearIcon();
    pf::Sprite* getIcon() const { return m_normalIcon; }
    pf::Sprite* getPressedIcon() const { return m_pressedIcon; }
    pf::Sprite* getDisabledIcon() const { return m_disabledIcon; }

    void setLabelCtrl(pf::BitmapLabel* normal, pf::BitmapLabel* pressed, pf::BitmapLabel* disabled);
    // "%d" of n on every label present.
    void setNum(int n);
    void clearLabelCtrl();

    // Also switches the look when the button has a disabled image of its own.
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;
    // Inside the touch rectangle's size centred on the content when both its
    // sides are above 0, else inside the content rectangle.
    bool hitTest(const pf::Vec2& worldPoint) const override;
    // Only the size counts.
    void setTouchRect(const pf::Rect& rect) { m_touchRect = rect; }
    const pf::Rect& getTouchRect() const { return m_touchRect; }
    bool hasOwnDisabledImage() const { return m_bOwnDisabledImage; }
    // Normal or grey look of the icons (the headless engine has no shader
    // states: grey is a desaturating tint); other values clear it.
    virtual void setState(int state);

protected:
    IconButton() = default;
    ~IconButton() override;

private:
    // Swaps the held node of one slot: detaches the old, attaches the new to `parent` at `z`.
    static void replaceChild(pf::Node*& slot, pf::Node* node, pf::Node* parent, int z);
    void setIconSlot(pf::Sprite*& slot, pf::Sprite* icon, pf::Node* parent);

    std::string m_iconName;
    pf::Sprite* m_normalIcon = nullptr;
    pf::Sprite* m_pressedIcon = nullptr;
    pf::Sprite* m_disabledIcon = nullptr;
    pf::BitmapLabel* m_normalLabel = nullptr;
    pf::BitmapLabel* m_pressedLabel = nullptr;
    pf::BitmapLabel* m_disabledLabel = nullptr;
    bool m_bOwnDisabledImage = false;
    pf::Rect m_touchRect;
};
