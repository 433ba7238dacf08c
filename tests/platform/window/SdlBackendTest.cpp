// The SDL backend draws a small scene offscreen; pixels at known points are
// checked against where the node tree puts things (no golden images).
#include "platform/window/SdlBackend.h"

#include "platform/io/FileSystem.h"
#include "platform/nodes/ClippingNode.h"
#include "platform/nodes/DrawNode.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/nodes/TextureCache.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SpriteFrameCache.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"
#include "platform/window/PictureWriter.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using pf::Color3B;
using pf::Color4B;
using pf::Vec2;

namespace {

// The three channels differ widely, so a mix-up of their order would show. The colour is neither
// dark nor light by the limits used for the text checks below.
const Color4B kBackdrop(40, 80, 160, 255);
const Color4B kClipped(250, 220, 0, 255);

// Lets the engine draw into a PictureWriter instead of a window and reads single pixels back. A
// test runs the scene, adds its nodes, calls steps to draw at least one frame and samples after
// that; nodes added since the last frame are not in the picture yet.
class SdlBackendTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // Set before any sprite is created, as the image and sheet names in the tests are relative
        // to this folder.
        pf::FileSystem::getInstance()->setAssetRoot(std::string(ZORVANE_TEST_FIXTURES) + "/platform/window");
        usePicture(640, 360);
    }

    void TearDown() override
    {
        // The engine was given a backend that comes from m_picture, so it must let go of it before
        // the picture is destroyed.
        pf::Engine::getInstance()->setRenderBackend(nullptr);
        m_picture.reset();
        EngineFixture::TearDown();
    }

    // A 1280 x 720 show-all design drawn into a picture of the given size.
    void usePicture(int width, int height)
    {
        // At 640 x 360 the scale is 0.5. The design point (200, 500) then lies at pixel (100,
        // 110): x is 200 * 0.5 and y, counted from the top, is (720 - 500) * 0.5.
        pf::View* view = pf::View::create("test", pf::Rect(0, 0, float(width), float(height)));
        view->setDesignResolutionSize(1280, 720, pf::ResolutionPolicy::SHOW_ALL);
        pf::Engine::getInstance()->setView(view);
        m_picture = std::make_unique<pf::PictureWriter>(width, height);
        ASSERT_TRUE(m_picture->isReady());
        pf::Engine::getInstance()->setRenderBackend(m_picture->getBackend());
    }

    Color4B at(const Vec2& world) const
    {
        // World points go through the backend's own viewport, so the same test code works for a
        // picture of another size. Rounding down picks the pixel that holds the point; a plain
        // cast would turn -0.5 into pixel 0.
        const Vec2 p = m_picture->getBackend()->getViewport().toPixels(world);
        return m_picture->pixelAt(int(std::floor(p.x)), int(std::floor(p.y)));
    }

    // The pixel under a point given in a node's own coordinates.
    Color4B atLocal(const pf::Node* node, const Vec2& local) const { return at(node->convertToWorldSpace(local)); }

    // Tests add this before their other nodes, which are then drawn over it.
    pf::ColorLayer* addBackdrop()
    {
        pf::ColorLayer* layer = pf::ColorLayer::create(kBackdrop, 1280, 720);
        scene->addChild(layer);
        return layer;
    }

    std::unique_ptr<pf::PictureWriter> m_picture;
};

::testing::AssertionResult near(const Color4B& actual, const Color4B& expected, int tolerance = 6)
{
    // The channel that is furthest off decides, and alpha is not compared. (102, 0, 0) against
    // (98, 3, 0) gives 4: close enough at the default of 6, too far at a tolerance of 3.
    const int d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                            std::abs(actual.b - expected.b)});
    if (d <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ") instead of (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
}

// Asks the texture store for the colour it derives from the name, so the tests hold no copy of
// that rule.
Color4B placeholderOf(const std::string& name)
{
    uint8_t r, g, b;
    pf::SdlTextureStore::placeholderColor(name, r, g, b);
    return Color4B(r, g, b, 255);
}

TEST_F(SdlBackendTest, DrawsASmallSceneWhereTheNodeTreePutsIt)
{
    runScene();
    addBackdrop();

    // "halves.png" is 64 x 32: red on the left half, green on the right.
    pf::Sprite* plain = pf::Sprite::create("Images/halves.png");
    pf::Sprite* turned = pf::Sprite::create("Images/halves.png");
    ASSERT_NE(plain, nullptr);
    // Scaled by 3, the 64 x 32 image covers 192 x 96 around this point, or 104..296 x 452..548.
    plain->setPosition(Vec2(200, 500));
    plain->setScale(3.0f);
    turned->setPosition(Vec2(500, 450));
    // The negative y scale and the rotation are part of the node's transform, and atLocal sends
    // its sample points through the same transform. They therefore move the image and the sample
    // together; the flip flag alone changes which half is expected at a local point.
    turned->setScale(3.0f, -2.0f);
    turned->setRotation(35.0f);
    turned->setFlippedX(true);
    scene->addChild(plain);
    scene->addChild(turned);

    // A child larger than its rectangular stencil shows inside the stencil only.
    pf::DrawNode* stencil = pf::DrawNode::create();
    stencil->drawSolidRect(Vec2(800, 100), Vec2(1000, 300), pf::Color4F(1, 1, 1, 1));
    pf::ClippingNode* clip = pf::ClippingNode::create(stencil);
    pf::ColorLayer* clipped = pf::ColorLayer::create(kClipped, 400, 300);
    // The layer covers 700..1100 x 50..350 and sticks out of the stencil's 800..1000 x 100..300 on
    // every side. The points (750, 200) and (900, 330) checked below lie on the layer but outside
    // the stencil, so they show the backdrop only if the clipping works.
    clipped->setPosition(Vec2(700, 50));
    clip->addChild(clipped);
    scene->addChild(clip);

    // An image that is absent but listed, and a frame of a sheet whose image is absent.
    pf::Sprite* missing = pf::Sprite::create("Images/missing.png");
    ASSERT_NE(missing, nullptr);
    missing->setPosition(Vec2(1100, 600));
    missing->setScale(2.0f);
    scene->addChild(missing);
    // The sheet must be loaded first, since the next sprite is looked up by the name of one of its
    // frames.
    ASSERT_TRUE(pf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Sheets/parts.plist"));
    pf::Sprite* bolt = pf::Sprite::createWithSpriteFrameName("bolt.png");
    ASSERT_NE(bolt, nullptr);
    bolt->setPosition(Vec2(1150, 250));
    bolt->setScale(2.0f);
    scene->addChild(bolt);

    pf::SystemLabel* label = pf::SystemLabel::create("ZORVANE", "Arial", 60.0f);
    // With the anchor in the lower left corner, the text's box reaches up and right from the
    // position.
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(100, 80));
    scene->addChild(label);

    steps(1);

    const Color4B red(255, 0, 0, 255);
    const Color4B green(0, 255, 0, 255);
    // Local x runs from 0 to 64 with the seam at 32. Sampling at 12 and 52 stays well away from
    // it, where smoothing may mix the two colours.
    EXPECT_TRUE(near(atLocal(plain, Vec2(12, 16)), red));
    EXPECT_TRUE(near(atLocal(plain, Vec2(52, 16)), green));
    // Rotated, scaled with a mirror and flipped: the corners follow the tree, and
    // the flip swaps the halves once more.
    EXPECT_TRUE(near(atLocal(turned, Vec2(12, 16)), green));
    EXPECT_TRUE(near(atLocal(turned, Vec2(52, 16)), red));

    EXPECT_TRUE(near(at(Vec2(900, 200)), kClipped));
    EXPECT_TRUE(near(at(Vec2(750, 200)), kBackdrop)) << "outside the clip";
    EXPECT_TRUE(near(at(Vec2(900, 330)), kBackdrop)) << "outside the clip";
    EXPECT_TRUE(near(at(Vec2(640, 360)), kBackdrop)) << "the layer's colour";

    EXPECT_TRUE(near(atLocal(missing, Vec2(8, 10)), placeholderOf("Images/missing.png")));
    EXPECT_TRUE(near(atLocal(bolt, Vec2(8, 8)), placeholderOf("bolt.png"))) << "the frame's own placeholder";
    // The placeholder's name: dark pixels in its middle band.
    int dark = 0;
    // The node's scale of 2 and the picture's 0.5 cancel out, so one local unit is one pixel and
    // each pixel in the row is sampled twice. More than 3 dark samples therefore means at least
    // two dark pixels.
    for (float x = 20; x < 100; x += 0.5f) {
        const Color4B c = atLocal(missing, Vec2(x, 40));
        dark += (c.r < 90 && c.g < 90 && c.b < 90) ? 1 : 0;
    }
    EXPECT_GT(dark, 3);

    // The label's box holds light glyph pixels; the backdrop just left of it none.
    const pf::Size box = label->getContentSize();
    int light = 0;
    // Two design units are one pixel here, so the loop visits the box pixel by pixel. The
    // backdrop's red of 40 keeps it from counting as light.
    for (float y = 0; y < box.height; y += 2) {
        for (float x = 0; x < box.width; x += 2) {
            const Color4B c = atLocal(label, Vec2(x, y));
            light += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
    }
    EXPECT_GT(light, 40);
    // Six units to the left is three pixels outside the box, at half its height.
    EXPECT_TRUE(near(atLocal(label, Vec2(-6, box.height / 2)), kBackdrop));
}

TEST_F(SdlBackendTest, UprightQuadsMirrorByTransformAndByFlag)
{
    runScene();
    addBackdrop();
    // "quarters.png" is 64 x 32: its upper half red | green, its lower half blue | white.
    // A point of the sprite shows the image's pixel under it unless a flip flag
    // swaps the image; a mirroring transform moves both together.
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), white(255, 255, 255, 255);
    // The expected colour depends on the two flags alone. Flipping x turns the upper left from red
    // to green, flipping y turns it to blue, and both together give white; the signs of the scale
    // never matter to a local point.
    const struct {
        const char* name;
        float scaleX;
        float scaleY;
        bool flippedX;
        bool flippedY;
        Color4B upperLeft; // what the sprite's own upper left quarter shows
    } cases[] = {
        {"plain", 3, 2, false, false, red},
        {"mirrored by scale", -3, 2, false, false, red},
        {"upside down by scale", 3, -2, false, false, red},
        {"flipped", 3, 2, true, false, green},
        {"flipped vertically", 3, 2, false, true, blue},
        {"mirrored and flipped", -3, 2, true, false, green},
        {"turned over and flipped both ways", -3, -2, true, true, white},
    };
    std::vector<pf::Sprite*> sprites;
    for (size_t i = 0; i < std::size(cases); ++i) {
        pf::Sprite* sprite = pf::Sprite::create("Images/quarters.png");
        ASSERT_NE(sprite, nullptr);
        // The centres are 170 apart but each sprite is 192 wide, so neighbours overlap by 22, from
        // 74 to 96 units off each centre. The samples stay within 60 units of the centre, clear of
        // that strip; keep this in mind when changing the spacing or the scale.
        sprite->setPosition(Vec2(120.0f + 170.0f * float(i), 360));
        sprite->setScale(cases[i].scaleX, cases[i].scaleY);
        sprite->setFlippedX(cases[i].flippedX);
        sprite->setFlippedY(cases[i].flippedY);
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    // The first frame scales each image as it draws it, the next ones draw the
    // copies kept at the drawn size: all of them show the same.
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        steps(1);
        for (size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_TRUE(near(atLocal(sprites[i], Vec2(12, 24)), cases[i].upperLeft)) << cases[i].name;
            // Both points are in the lower left quarter, one 2 units from the sprite's bottom edge
            // and the other 2 units from both seams. Equal colours mean the quarter is filled
            // right up to its borders, without a shifted or smeared row.
            EXPECT_TRUE(near(atLocal(sprites[i], Vec2(12, 2)), atLocal(sprites[i], Vec2(30, 14))))
                << cases[i].name << ": one quarter, edge to middle";
        }
        // On screen: the sprite mirrored by its scale shows red on its right.
        EXPECT_TRUE(near(at(Vec2(290 + 60, 360 + 20)), red));
        // The second sprite's centre is at 120 + 170 = 290. Its scale of -3 sends local x 12 to
        // 290 + (12 - 32) * -3 = 350 and local x 52 to 230, so red is on the right.
        EXPECT_TRUE(near(at(Vec2(290 - 60, 360 + 20)), green));
        EXPECT_TRUE(near(at(Vec2(10, 360)), kBackdrop)) << "left of the first sprite";
    }
    // A size that changes every frame is drawn too.
    sprites[0]->setScale(2.0f, 1.5f);
    // The copies kept by the earlier frames have another size, so this frame must not show one of
    // them in the sprite's place.
    steps(1);
    EXPECT_TRUE(near(atLocal(sprites[0], Vec2(12, 24)), red));
    EXPECT_TRUE(near(atLocal(sprites[0], Vec2(52, 8)), white));
}

TEST_F(SdlBackendTest, PrimitivesFillAndOutline)
{
    runScene();
    addBackdrop();
    const pf::Color4F white(1, 1, 1, 1);
    const pf::Color4F orange(1, 0.5f, 0, 1);
    pf::DrawNode* shapes = pf::DrawNode::create();
    // With a radius of 40, the sample at y = 236 is 36 from the centre and inside, and the one at
    // x = 245 is 45 away and outside.
    shapes->drawDot(Vec2(200, 200), 40, white);
    // The line runs along y = x - 300. The point (520, 170) is about 35 units from it, far more
    // than the 6 given here.
    shapes->drawSegment(Vec2(400, 100), Vec2(600, 300), 6, orange);
    shapes->drawRect(Vec2(800, 100), Vec2(1000, 300), white);
    // The outside sample (320, 620) is within the triangle's bounding box, but at that height the
    // left edge is already at x = 380. Filling the box instead of the shape would fail there.
    const Vec2 triangle[3] = {Vec2(300, 500), Vec2(500, 500), Vec2(400, 650)};
    shapes->drawPolygon(triangle, 3, orange, 0, orange);
    scene->addChild(shapes);
    steps(1);

    EXPECT_TRUE(near(at(Vec2(200, 200)), Color4B(255, 255, 255, 255))) << "inside the dot";
    EXPECT_TRUE(near(at(Vec2(200, 236)), Color4B(255, 255, 255, 255))) << "near the dot's rim";
    EXPECT_TRUE(near(at(Vec2(245, 200)), kBackdrop)) << "beyond the dot";
    EXPECT_TRUE(near(at(Vec2(500, 200)), Color4B(255, 128, 0, 255))) << "on the segment";
    EXPECT_TRUE(near(at(Vec2(520, 170)), kBackdrop)) << "beside the segment";
    // The edge at y = 100 falls exactly between two pixel rows, at 310. Half a unit higher maps to
    // 309.75, which settles on row 309.
    EXPECT_TRUE(near(at(Vec2(900, 100.5f)), Color4B(255, 255, 255, 255))) << "the rectangle's edge";
    EXPECT_TRUE(near(at(Vec2(900, 200)), kBackdrop)) << "an outline leaves the inside alone";
    EXPECT_TRUE(near(at(Vec2(400, 550)), Color4B(255, 128, 0, 255))) << "inside the triangle";
    EXPECT_TRUE(near(at(Vec2(320, 620)), kBackdrop)) << "outside the triangle";
}

TEST_F(SdlBackendTest, OpacityAndColourTintWhatIsDrawn)
{
    runScene();
    addBackdrop();
    pf::ColorLayer* veil = pf::ColorLayer::create(Color4B(255, 255, 255, 255), 200, 200);
    veil->setPosition(Vec2(100, 100));
    // 128 of 255 is about half: white gives 128 and the backdrop adds 127/255 of itself, so red is
    // 128 + 20 = 148, green 128 + 40 = 168 and blue 128 + 80 = 208.
    veil->setOpacity(128);
    scene->addChild(veil);
    pf::Sprite* tinted = pf::Sprite::create("Images/halves.png");
    tinted->setPosition(Vec2(800, 400));
    tinted->setScale(3.0f);
    // Each channel is multiplied by 128/255, which takes the red half from 255 to 128 and leaves
    // its zeros at zero.
    tinted->setColor(Color3B(128, 128, 128));
    scene->addChild(tinted);
    steps(1);

    EXPECT_TRUE(near(at(Vec2(200, 200)), Color4B(148, 168, 208, 255), 3));
    EXPECT_TRUE(near(atLocal(tinted, Vec2(12, 16)), Color4B(128, 0, 0, 255), 3));
}

TEST_F(SdlBackendTest, AdditiveParticlesAddTheirColourToWhatIsBeneath)
{
    runScene();
    addBackdrop(); // (40, 80, 160)
    // One still particle of "halves.png" (red | green) tinted to 40 %, drawn upright
    // (a copied rectangle) or turned (triangles), opaque or half transparent.
    const struct {
        const char* name;
        float spin;
        float alpha;
        bool additive;
        Color4B left;
        Color4B right;
    } cases[] = {
        {"upright", 0.0f, 1.0f, true, Color4B(142, 80, 160, 255), Color4B(40, 182, 160, 255)},
        {"turned", 30.0f, 1.0f, true, Color4B(142, 80, 160, 255), Color4B(40, 182, 160, 255)},
        {"half transparent", 0.0f, 0.5f, true, Color4B(91, 80, 160, 255), Color4B(40, 131, 160, 255)},
        {"normal blending covers", 0.0f, 1.0f, false, Color4B(102, 0, 0, 255), Color4B(0, 102, 0, 255)},
    };
    pf::Texture2D* texture = pf::TextureCache::getInstance()->addImage("Images/halves.png");
    ASSERT_NE(texture, nullptr);
    std::vector<Vec2> centres;
    for (size_t i = 0; i < std::size(cases); ++i) {
        pf::ParticleSystem* glow = pf::ParticleSystem::createWithTotalParticles(1);
        ASSERT_NE(glow, nullptr);
        glow->setTexture(texture);
        // The high rate brings out the single particle within the first frame, and the long life
        // keeps it there. Start and end values are equal for size, colour and spin, so the
        // particle's age has no effect on the pixels.
        glow->setEmissionRate(1000.0f);
        glow->setLife(100.0f);
        glow->setStartSize(120.0f);
        glow->setEndSize(pf::ParticleSystem::kStartSizeEqualToEndSize);
        const pf::Color4F tint(0.4f, 0.4f, 0.4f, cases[i].alpha);
        glow->setStartColor(tint);
        glow->setEndColor(tint);
        glow->setStartSpin(cases[i].spin);
        glow->setEndSpin(cases[i].spin);
        glow->setBlendAdditive(cases[i].additive);
        glow->setPosition(Vec2(200.0f + 280.0f * float(i), 360));
        scene->addChild(glow);
        centres.push_back(glow->getPosition());
    }
    steps(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // 20 points either side of the centre lies within both halves at any spin used here.
        EXPECT_TRUE(near(at(centres[i] + Vec2(-20, 0)), cases[i].left, 4));
        EXPECT_TRUE(near(at(centres[i] + Vec2(20, 0)), cases[i].right, 4));
        // A square of 120 has a half diagonal of about 85, so 100 above the centre is clear of it
        // at any turn.
        EXPECT_TRUE(near(at(centres[i] + Vec2(0, 100)), kBackdrop)) << "above the particle";
    }
}

TEST_F(SdlBackendTest, ShowAllLetterboxesTheDesignArea)
{
    // Replaces the picture and view made by SetUp, before the scene draws its first frame.
    usePicture(800, 300); // wider than the design: bars left and right
    runScene();
    addBackdrop();
    steps(1);

    const pf::Viewport& viewport = m_picture->getBackend()->getViewport();
    // The smaller of 800 / 1280 = 0.625 and 300 / 720 = 0.417 is used. The design is then 533.3
    // pixels wide, which leaves a bar of 133.3 on each side, and pixels 10 and 790 lie in the
    // bars.
    EXPECT_NEAR(viewport.getScaleX(), 300.0f / 720.0f, 1e-5f);
    EXPECT_NEAR(viewport.getLeft(), (800.0f - 1280.0f * 300.0f / 720.0f) / 2.0f, 1e-3f);
    EXPECT_TRUE(near(m_picture->pixelAt(10, 150), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(near(m_picture->pixelAt(790, 150), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(near(m_picture->pixelAt(400, 150), kBackdrop));
    // Row 2 already shows the backdrop, so there is no bar at the top.
    EXPECT_TRUE(near(m_picture->pixelAt(400, 2), kBackdrop));
}

TEST_F(SdlBackendTest, WritesThePictureAsAPng)
{
    runScene();
    addBackdrop();
    steps(1);
    char name[] = "/tmp/zorvane-picture-XXXXXX";
    // mkstemp writes the final name into the array and creates the file. The descriptor is closed
    // at once, because the picture is written by name.
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    ASSERT_TRUE(m_picture->writePng(name));

    SDL_Surface* loaded = IMG_Load(name);
    // Removed before the checks, so a failing one leaves no file behind.
    std::remove(name);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 640);
    EXPECT_EQ(loaded->h, 360);
    // On a little-endian machine this format lays the bytes out as red, green, blue, alpha, the
    // order they are read in below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    // Pixel (100, 100): rows are pitch bytes apart, which may be more than 4 times the width, and
    // each pixel takes 4 bytes.
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 100 * rgba->pitch + 100 * 4;
    EXPECT_TRUE(near(Color4B(p[0], p[1], p[2], p[3]), kBackdrop));
    SDL_FreeSurface(rgba);

    EXPECT_FALSE(m_picture->writePng("/nonexistent-folder/x.png"));
}

} // namespace
