// A layer filled with one colour; the colour's alpha is the layer's opacity.
#pragma once

#include "platform/scene/Layer.h"

namespace pf {

class ColorLayer : public Layer {
public:
    // Visible size.
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ColorLayer() = default;
};

} // namespace pf
