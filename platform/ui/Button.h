// A push button with normal, pressed and disabled state images. Each state image is
// a Sprite child (its renderer), so icons and labels can hang on it. The content
// size is the normal image's size, and that is what the hit test checks.
//
// Pressed (a claimed touch over it): the pressed image when there is one, else the
// normal one; with the pressed action on, the shown image is also scaled by
// 1 + zoom scale. Not bright: the disabled image when there is one, else the normal
// one. Touches are taken from creation on.
#pragma once

#include "platform/ui/Widget.h"

#include <string>

namespace pf {

class Sprite;

class Button : public Widget {
public:
    // An empty image name means no image for that state. Autoreleased; null when
    // init fails (a missing image does not fail it: the state just has none).
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "",
                          const std::string& disabledImage = "", TextureResType type = TextureResType::LOCAL);

    bool init() override;
    virtual bool init(const std::string& normalImage, const std::string& pressedImage,
                      const std::string& disabledImage, TextureResType type);

    void loadTextures(const std::string& normalImage, const std::string& pressedImage,
                      const std::string& disabledImage, TextureResType type = TextureResType::LOCAL);
    // A missing image is logged and leaves that state without an image.
    void loadTextureNormal(const std::string& image, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& image, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& image, TextureResType type = TextureResType::LOCAL);
    bool hasNormalImage() const { return m_normalLoaded; }
    bool hasPressedImage() const { return m_pressedLoaded; }
    bool hasDisabledImage() const { return m_disabledLoaded; }

    // Off by default.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return m_pressedActionEnabled; }
    // Default 0.1; negative values shrink the pressed image. Does not turn the
    // pressed action on.
    void setZoomScale(float scale);
    float getZoomScale() const { return m_zoomScale; }

    // Never null after init.
    Sprite* getRendererNormal() const { return m_normalRenderer; }
    Sprite* getRendererClicked() const { return m_clickedRenderer; }
    Sprite* getRendererDisabled() const { return m_disabledRenderer; }

protected:
    Button() = default;

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    // Loads into one renderer; returns whether it now shows an image.
    bool loadInto(Sprite* renderer, const std::string& image, TextureResType type);
    void layoutRenderers();
    void show(Sprite* renderer, float scale);

    Sprite* m_normalRenderer = nullptr;   // children of the button
    Sprite* m_clickedRenderer = nullptr;
    Sprite* m_disabledRenderer = nullptr;
    bool m_normalLoaded = false;
    bool m_pressedLoaded = false;
    bool m_disabledLoaded = false;
    bool m_pressedActionEnabled = false;
    float m_zoomScale = 0.1f;
};

} // namespace pf
