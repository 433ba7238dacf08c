/*
 * Builds a layer of one colour and draws it as a filled quad. The colour is split at
 * initialisation into the node's colour and opacity, and draw() takes both back as the values of
 * the current visit.
 */
#include "platform/scene/ColorLayer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/RenderBackend.h"

namespace pf {

ColorLayer* ColorLayer::create(const Color4B& color)
{
    // The size is read once, here; with no view set it is zero.
    const Size size = Engine::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height)
{
    ColorLayer* layer = new (std::nothrow) ColorLayer();
    if (layer && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    // Reached when allocation or initialisation failed; deleting null does nothing.
    delete layer;
    return nullptr;
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::draw(RenderBackend& renderer, const AffineTransform& nodeToWorld)
{
    const Size& size = getContentSize();
    const Color3B& c = getVisitColor();
    // The corners run around the rectangle, so the polygon does not cross itself. They are
    // transformed one by one, which lets rotation and skew show.
    const Vec2 corners[4] = {nodeToWorld.apply(Vec2(0.0f, 0.0f)), nodeToWorld.apply(Vec2(size.width, 0.0f)),
                             nodeToWorld.apply(Vec2(size.width, size.height)),
                             nodeToWorld.apply(Vec2(0.0f, size.height))};
    DrawPrimitive quad;
    quad.kind = PrimitiveKind::Polygon;
    quad.filled = true;
    quad.color = Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, getVisitOpacity() / 255.0f);
    // The points refer to a local array that is valid until this method returns.
    quad.points = corners;
    quad.pointCount = 4;
    renderer.drawPrimitive(quad);
}

} // namespace pf
