/*
 * Stretches one image into a button that covers a width by height area from its centre, returned
 * without a parent, or null if creation fails.
 */
#include "hud/ModalBackdrop.h"

#include "platform/ui/Button.h"

const char* const ModalBackdrop::kImage = "Images/ui/black.png";

pf::Button* ModalBackdrop::create(uint8_t opacity, float width, float height, float zoom)
{
    pf::Button* backdrop = pf::Button::create(kImage, "", "", pf::Widget::TextureResType::LOCAL);
    if (backdrop == nullptr)
        return nullptr;
    const pf::Size image = backdrop->getContentSize();
    // Avoids dividing by zero when the image has no size; a 10 by 10 image for 800 by 480 scales
    // by 80 and 48.
    if (image.width > 0.0f && image.height > 0.0f)
        backdrop->setScale(width / image.width, height / image.height);
    backdrop->setOpacity(opacity);
    backdrop->setZoomScale(zoom);
    backdrop->setPosition(width * 0.5f, height * 0.5f);
    return backdrop;
}
