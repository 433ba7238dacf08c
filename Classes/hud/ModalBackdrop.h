// The lowest child of a modal panel: a widget button made of the 64 x 64 black
// image alone, stretched over the screen, with no click handler, so it takes
// every touch that no button above it takes.
#pragma once

#include <cstdint>

namespace pf {
class Button;
}

class ModalBackdrop
{
public:
    static const char* const kImage;  // "Images/ui/black.png"

    // Covers width x height around its centre (width / 2, height / 2) at the
    // given opacity and pressed zoom. Autoreleased; the caller adds it.
    static pf::Button* create(uint8_t opacity, float width = 1280.0f, float height = 720.0f, float zoom = 0.2f);
};
