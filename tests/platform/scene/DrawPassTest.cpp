// The draw pass: what the seam is handed, the look and transform worked out once
// per visit, and no heap allocations in the frames of a still scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/nodes/ClippingNode.h"
#include "platform/nodes/DrawNode.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/nodes/ProgressNode.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/nodes/Texture2D.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"

namespace {

// Turns recording on before each test, so a test that resets the engine has to turn it on again.
// Textures are made directly with a size and a name, without the cache or any file. The backend is
// asked from the engine at each call and not stored.
class DrawPassTest : public EngineFixture {
protected:
    void SetUp() override { recordDraws(); }

    // A texture whose path is longer than a small string.
    static pf::Texture2D* texture(const std::string& name)
    {
        // The fixed part alone is 28 characters, more than the common standard libraries keep
        // inside a string object. A copy of the path made while drawing would therefore show up in
        // the allocation count.
        return pf::Texture2D::create("Images/track/decoration/" + name + ".png", 40, 30);
    }

    const pf::HeadlessBackend& backend() const { return *engine->getHeadlessBackend(); }
};

TEST_F(DrawPassTest, TheQuadNamesTheSpritesTexture)
{
    runScene();
    pf::Texture2D* tex = texture("pillar");
    pf::Sprite* sprite = pf::Sprite::createWithTexture(tex);
    scene->addChild(sprite);
    steps(1);
    ASSERT_EQ(backend().getQuadCount(), 1u);
    // Compares pointers: the quad refers to the sprite's texture itself.
    EXPECT_EQ(backend().getQuads()[0].texture, tex);
    EXPECT_EQ(backend().getQuads()[0].texture->getPath(), "Images/track/decoration/pillar.png");
}

TEST_F(DrawPassTest, FramesOfAStillSceneAllocateNothing)
{
    // With a counter that does not count, the difference further down would be 0 and the test
    // would pass without checking anything.
    if (!allocationCountingWorks()) {
        GTEST_SKIP() << "allocations are counted in the build without sanitizers";
    }
    runScene();
    // An opacity on the layer gives the fifty sprites below it a look that has to be combined with
    // their parent's.
    pf::Layer* layer = pf::Layer::create();
    layer->setOpacity(200);
    scene->addChild(layer);
    for (int i = 0; i < 50; ++i) {
        pf::Sprite* sprite = pf::Sprite::createWithTexture(texture("piece_" + std::to_string(i % 5)));
        sprite->setPosition(float(i) * 10.0f, 20.0f);
        // Each sprite gets its own position and angle, so the transforms differ from node to node.
        sprite->setRotation(float(i));
        layer->addChild(sprite);
    }
    scene->addChild(pf::ColorLayer::create(pf::Color4B(10, 20, 30, 128), 100, 100));
    pf::DrawNode* shapes = pf::DrawNode::create();
    shapes->drawSolidRect(pf::Vec2(0, 0), pf::Vec2(10, 10), pf::Color4F(1, 0, 0, 1));
    shapes->drawSegment(pf::Vec2(0, 0), pf::Vec2(30, 40), 2.0f, pf::Color4F(0, 1, 0, 1));
    scene->addChild(shapes);
    // The 120 wide box makes the label wrap, so the wrapped text must be kept between frames;
    // building it again for each draw would allocate.
    scene->addChild(pf::SystemLabel::create("A caption long enough to leave the small string", "sans", 20,
                                            pf::Size(120, 0)));
    pf::ProgressNode* timer = pf::ProgressNode::create(pf::Sprite::createWithTexture(texture("clock")));
    timer->setPercentage(40.0f);
    scene->addChild(timer);
    pf::DrawNode* stencil = pf::DrawNode::create();
    stencil->drawSolidRect(pf::Vec2(0, 0), pf::Vec2(50, 50), pf::Color4F(1, 1, 1, 1));
    // The stencil is handed to the clipping node and not added to the scene; the sprite added to
    // the node is the content it clips.
    pf::ClippingNode* clip = pf::ClippingNode::create(stencil);
    clip->addChild(pf::Sprite::createWithTexture(texture("window")));
    scene->addChild(clip);

    ASSERT_GT(allocationCount(), 0); // the counter is live
    steps(3); // the backend's buffers reach their size
    // The counts are kept so that drawing less cannot pass for allocating nothing.
    const size_t quads = backend().getQuadCount();
    const size_t primitives = backend().getPrimitiveCount();
    // Taken last before the steps and compared first after them, so that the test's own work stays
    // out of the difference.
    const long before = allocationCount();
    steps(5);
    EXPECT_EQ(allocationCount() - before, 0);
    EXPECT_EQ(backend().getQuadCount(), quads);
    EXPECT_EQ(backend().getPrimitiveCount(), primitives);
    EXPECT_EQ(backend().getTextCount(), 1u);
}

// Unless a test asks for records, the headless backend counts and keeps nothing,
// and nodes hand it their quads without working them out.
TEST_F(DrawPassTest, WithoutRecordingTheBackendOnlyCounts)
{
    runScene();
    scene->addChild(pf::Sprite::createWithTexture(texture("post")));
    pf::ParticleSystem* sparks = pf::ParticleSystem::createWithTotalParticles(3);
    // At 1000 particles a second even a step of 1/30 s has time for 33, so the total of three is
    // reached in the first step. The long life then keeps all three alive through every case.
    sparks->setEmissionRate(1000.0f);
    sparks->setLife(100.0f);
    sparks->setTexture(texture("spark"));
    scene->addChild(sparks);
    pf::DrawNode* shapes = pf::DrawNode::create();
    shapes->drawDot(pf::Vec2(5, 5), 3.0f, pf::Color4F(1, 1, 1, 1));
    scene->addChild(shapes);
    scene->addChild(pf::SystemLabel::create("counted", "sans", 20));
    pf::HeadlessBackend& headless = *engine->getHeadlessBackend();
    // Recording goes off, on and off again, so the last case shows that records from the middle
    // one are dropped. The kept value is a factor: the four quads leave 4 x 0 or 4 x 1 records,
    // while the counts stay the same.
    const struct {
        bool recording;
        size_t kept;
    } cases[] = {{false, 0}, {true, 1}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recording ? "recording" : "counting");
        headless.setRecording(c.recording);
        // This is what nodes ask before working out corners, so it has to follow the recording
        // switch.
        EXPECT_EQ(headless.needsGeometry(), c.recording);
        steps(1);
        EXPECT_EQ(headless.getQuadCount(), 4u); // the sprite and three sparks
        EXPECT_EQ(headless.getPrimitiveCount(), 1u);
        EXPECT_EQ(headless.getTextCount(), 1u);
        EXPECT_EQ(headless.getQuads().size(), 4 * c.kept);
        EXPECT_EQ(headless.getPrimitives().size(), c.kept);
        EXPECT_EQ(headless.getTexts().size(), c.kept);
    }
    // The last case left recording off, so it is switched on first; otherwise the check after the
    // reset would prove nothing.
    headless.setRecording(true);
    pf::Engine::resetForTests();
    EXPECT_FALSE(engine->getHeadlessBackend()->isRecording()) << "a reset stops recording";
}

// The look reaching a node's quad is its displayed look, through parents that
// do or do not cascade.
TEST_F(DrawPassTest, TheLookCascadesAsTheDisplayedLook)
{
    // The flags say whether a layer passes its look on to its children. A layer that does not
    // still has its own look, but the sprite below no longer gets it.
    struct Case {
        const char* name;
        bool middleCascadesOpacity;
        bool middleCascadesColor;
        bool topCascadesColor;
    };
    const Case cases[] = {
        {"all cascade", true, true, true},
        {"middle stops opacity", false, true, true},
        {"middle stops colour", true, false, true},
        {"top stops colour", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runScene();
        pf::Layer* top = pf::Layer::create();
        top->setOpacity(128);
        top->setColor(pf::Color3B(200, 100, 50));
        top->setCascadeColorEnabled(c.topCascadesColor);
        pf::Layer* middle = pf::Layer::create();
        middle->setOpacity(100);
        middle->setColor(pf::Color3B(128, 255, 10));
        middle->setCascadeOpacityEnabled(c.middleCascadesOpacity);
        middle->setCascadeColorEnabled(c.middleCascadesColor);
        pf::Sprite* sprite = pf::Sprite::createWithTexture(texture("leaf"));
        // The values differ at each level, so leaving one out changes the result. With all
        // cascading, 250 x 100 / 255 x 128 / 255 is about 49; when the middle layer stops opacity,
        // the sprite keeps 250.
        sprite->setOpacity(250);
        sprite->setColor(pf::Color3B(90, 180, 255));
        scene->addChild(top);
        top->addChild(middle);
        middle->addChild(sprite);
        steps(1);
        ASSERT_EQ(backend().getQuadCount(), 1u);
        // Compared with the sprite's own getters and not with fixed numbers: the look worked out
        // during the draw pass must agree with the one the node reports.
        EXPECT_EQ(backend().getQuads()[0].opacity, sprite->getDisplayedOpacity());
        EXPECT_EQ(backend().getQuads()[0].color, sprite->getDisplayedColor());
        pf::Engine::resetForTests();
        recordDraws(); // the reset stops recording
    }
}

// The node's transform is kept between frames; every geometry setter renews it.
TEST_F(DrawPassTest, EveryGeometrySetterMovesTheNextQuad)
{
    // One entry for each setter that affects the transform; a new setter of that kind belongs
    // here, because one that fails to renew the kept transform would leave the quad where it was.
    const std::vector<std::pair<const char*, std::function<void(pf::Sprite*)>>> setters = {
        {"position", [](pf::Sprite* s) { s->setPosition(70, 80); }},
        {"position x", [](pf::Sprite* s) { s->setPositionX(70); }},
        {"position y", [](pf::Sprite* s) { s->setPositionY(80); }},
        {"anchor", [](pf::Sprite* s) { s->setAnchorPoint(pf::Vec2(0, 0)); }},
        {"ignore anchor", [](pf::Sprite* s) { s->ignoreAnchorPointForPosition(true); }},
        {"content size", [](pf::Sprite* s) { s->setContentSize(pf::Size(10, 10)); }},
        {"scale", [](pf::Sprite* s) { s->setScale(2.0f); }},
        {"scale x y", [](pf::Sprite* s) { s->setScale(2.0f, 3.0f); }},
        {"scale x", [](pf::Sprite* s) { s->setScaleX(-1.0f); }},
        {"scale y", [](pf::Sprite* s) { s->setScaleY(-1.0f); }},
        {"rotation", [](pf::Sprite* s) { s->setRotation(90.0f); }},
    };
    for (const auto& [name, change] : setters) {
        SCOPED_TRACE(name);
        runScene();
        pf::Sprite* sprite = pf::Sprite::createWithTexture(texture("crate"));
        sprite->setPosition(20, 30);
        scene->addChild(sprite);
        // The first step lets the node work out and keep its transform. Without it the change
        // would come before any kept value, and a stale one could not be noticed.
        steps(1);
        ASSERT_EQ(backend().getQuadCount(), 1u);
        // Corner 2 is the image's local point (40, 30). With the anchor in the middle and the
        // position (20, 30) it starts at (40, 45).
        const pf::Vec2 before = backend().getQuads()[0].corners[2];
        change(sprite);
        steps(1);
        const pf::Vec2 after = backend().getQuads()[0].corners[2];
        EXPECT_NE(after, before);
        // The local point stays (40, 30) even in the content size case. There the anchor moves
        // from (20, 15) to (5, 5), so the corner goes to (55, 55) while the quad still spans the
        // whole image.
        EXPECT_EQ(after, sprite->convertToWorldSpace(pf::Vec2(40, 30)));
        pf::Engine::resetForTests();
        recordDraws(); // the reset stops recording
    }
}

} // namespace
