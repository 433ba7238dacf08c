/*
 * Covers how a sprite gets its image, how long it holds it and what it hands to the backend when
 * drawn. The fixture loads one sheet from the test media, so sprites can be made from files,
 * textures, rectangles or frame names. Creation is checked as a table of factories; later tests
 * change the image on a living sprite and then run one engine frame with recording on. The quads
 * read back from the headless backend show draw order, corner positions, opacity and flips.
 */
#include "platform/base/ReleasePool.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SpriteFrameCache.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using pf::Rect;
using pf::Size;
using pf::Sprite;
using pf::Vec2;

namespace {

class SpriteTest : public EngineFixture {
protected:
    void SetUp() override {
        silenceLog();
        useMediaAssets();
        // A fatal failure in SetUp keeps the test body from running, so a missing sheet shows up
        // here and not as null frames later on.
        ASSERT_TRUE(pf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Sheets/items.plist"));
    }

    // Goes through the cache, which keeps its own hold on the texture; the caller gets a plain
    // pointer and owes no release.
    pf::Texture2D* texture(const char* path) { return pf::TextureCache::getInstance()->addImage(path); }

    // Runs one frame of a scene holding `node` and returns what the backend got.
    const pf::HeadlessBackend& drawFrame(pf::Node* node) {
        // The node goes into a scene first, because the engine draws the running scene. Recording
        // must be on before the step, or the backend would count the quads without keeping them.
        // The returned reference is the engine's own backend, so read it before stepping again.
        pf::Engine* engine = pf::Engine::getInstance();
        pf::Scene* scene = pf::Scene::create();
        scene->addChild(node);
        engine->runWithScene(scene);
        recordDraws();
        engine->step(1.0f / 30.0f);
        return *engine->getHeadlessBackend();
    }
};

} // namespace

TEST_F(SpriteTest, CreationRules) {
    struct Case {
        const char* name;
        // Held as a function so that the sprite is made inside the loop, under the trace of its
        // case. The texture cases capture this to reach the fixture's helper.
        std::function<Sprite*()> make;
        bool created;
        const char* texturePath; // "" = none
        Rect rect;
    };
    const Case cases[] = {
        {"empty holder", [] { return Sprite::create(); }, true, "", Rect()},
        {"file", [] { return Sprite::create("Images/listed.png"); }, true, "Images/listed.png", Rect(0, 0, 40, 30)},
        {"file and rect", [] { return Sprite::create("Images/listed.png", Rect(4, 5, 10, 6)); }, true,
         "Images/listed.png", Rect(4, 5, 10, 6)},
        {"unknown file", [] { return Sprite::create("Images/unknown.png"); }, false, "", Rect()},
        {"empty file name", [] { return Sprite::create(std::string()); }, false, "", Rect()},
        {"texture", [this] { return Sprite::createWithTexture(texture("Images/photo.jpg")); }, true,
         "Images/photo.jpg", Rect(0, 0, 5, 4)},
        {"texture and rect", [this] { return Sprite::createWithTexture(texture("Images/photo.jpg"), Rect(1, 1, 2, 2)); },
         true, "Images/photo.jpg", Rect(1, 1, 2, 2)},
        {"null texture", [] { return Sprite::createWithTexture(nullptr); }, false, "", Rect()},
        {"null texture and rect", [] { return Sprite::createWithTexture(nullptr, Rect(0, 0, 1, 1)); }, false, "",
         Rect()},
        {"frame name", [] { return Sprite::createWithSpriteFrameName("coin.png"); }, true, "Sheets/items.png",
         Rect(2, 34, 60, 58)},
        {"unknown frame name", [] { return Sprite::createWithSpriteFrameName("nope.png"); }, false, "", Rect()},
        {"null frame", [] { return Sprite::createWithSpriteFrame(nullptr); }, false, "", Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = c.make();
        // Compares success with the expected outcome first; a null that was expected then skips
        // the remaining checks, which would read through it.
        ASSERT_EQ(sprite != nullptr, c.created);
        if (sprite == nullptr) {
            continue;
        }
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
        if (std::string(c.texturePath).empty()) {
            EXPECT_EQ(sprite->getTexture(), nullptr);
        } else {
            ASSERT_NE(sprite->getTexture(), nullptr);
            EXPECT_EQ(sprite->getTexture()->getPath(), c.texturePath);
        }
        EXPECT_EQ(sprite->getTextureRect(), c.rect);
        // The content size follows the rectangle's size and not the whole image: Rect(4, 5, 10, 6)
        // on the 40 x 30 file gives 10 x 6.
        EXPECT_EQ(sprite->getContentSize(), c.rect.size);
    }
}

TEST_F(SpriteTest, FramesTexturesAndFlips) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("coin.png");
    ASSERT_NE(sprite, nullptr);
    pf::SpriteFrame* coin = pf::SpriteFrameCache::getInstance()->getSpriteFrameByName("coin.png");
    // Until the image changes, the sprite returns the very frame it was made from.
    EXPECT_EQ(sprite->getSpriteFrame(), coin);

    sprite->setSpriteFrame("gem.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(64, 0, 48, 48));
    // The size comes from the 48 x 48 rectangle, although gem.png carries an original size of 50 x
    // 52.
    EXPECT_EQ(sprite->getContentSize(), Size(48, 48));
    sprite->setSpriteFrame("missing.png"); // logged, nothing changes
    EXPECT_EQ(sprite->getTextureRect(), Rect(64, 0, 48, 48));

    // After a new rectangle the sprite describes itself with a fresh frame.
    sprite->setTextureRect(Rect(0, 0, 8, 8));
    pf::SpriteFrame* own = sprite->getSpriteFrame();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, coin);
    EXPECT_EQ(own->getRect(), Rect(0, 0, 8, 8));
    EXPECT_TRUE(sprite->isFrameDisplayed(own));

    // A file shows whole; an unknown file keeps the current image.
    sprite->setTexture("Images/listed.png");
    EXPECT_EQ(sprite->getTexture()->getPath(), "Images/listed.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    sprite->setTexture("Images/unknown.png");
    EXPECT_EQ(sprite->getTexture()->getPath(), "Images/listed.png");

    // An empty holder given a texture shows it whole.
    Sprite* holder = Sprite::create();
    holder->setTexture(texture("Images/photo.jpg"));
    EXPECT_EQ(holder->getContentSize(), Size(5, 4));
    // A holder with no texture has nothing to describe, so it gives null where other sprites build
    // a frame.
    EXPECT_EQ(Sprite::create()->getSpriteFrame(), nullptr);

    EXPECT_FALSE(sprite->isFlippedX());
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getScaleX(), 1.0f); // flipping is not a negative scale
}

TEST_F(SpriteTest, TheSpriteHoldsItsTexture) {
    Sprite* sprite = Sprite::create("Images/listed.png");
    ASSERT_NE(sprite, nullptr);
    // The sprite has no parent here, so this reference carries it over the pool clear. It is given
    // back at the end of the test.
    sprite->retain();
    // The cache lets go first and the pool is cleared after it, so that no pending release is
    // still counted when the reference count is compared with 1.
    pf::TextureCache::getInstance()->removeAllTextures();
    pf::ReleasePool::getInstance()->clear(); // the frame ends: only the sprite holds the texture
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getReferenceCount(), 1u);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 40);
    sprite->release();
}

TEST_F(SpriteTest, DrawHandsQuadsOverInDrawOrder) {
    Sprite* parent = Sprite::create("Images/listed.png"); // 40 x 30
    ASSERT_NE(parent, nullptr);
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    parent->setOpacity(128);
    parent->setFlippedX(true);
    Sprite* front = Sprite::create("Images/photo.jpg");
    Sprite* back = Sprite::create("Images/real.png");
    Sprite* hidden = Sprite::create("Images/real.png");
    hidden->setVisible(false);
    // The z order decides the sequence: children below zero come before the parent, the others
    // after it. That gives real.png (-1), listed.png (the parent), photo.jpg (1), whatever the
    // order of the addChild calls.
    parent->addChild(front, 1);
    parent->addChild(back, -1);
    parent->addChild(hidden, 2);
    parent->addChild(Sprite::create(), 3); // a holder draws nothing

    const pf::HeadlessBackend& backend = drawFrame(parent);
    // Five nodes are visited or skipped, but the hidden sprite and the empty holder add no quad,
    // which leaves three.
    ASSERT_EQ(backend.getQuadCount(), 3u);
    EXPECT_EQ(backend.getQuads()[0].texture->getPath(), "Images/real.png");
    EXPECT_EQ(backend.getQuads()[1].texture->getPath(), "Images/listed.png");
    EXPECT_EQ(backend.getQuads()[2].texture->getPath(), "Images/photo.jpg");

    const pf::DrawQuad& quad = backend.getQuads()[1];
    // Anchor in the middle, scale 2: the 40 x 30 image spans 80 x 60 around (100, 50).
    EXPECT_EQ(quad.corners[0], Vec2(60, 20));
    // The corners run round the rectangle from the smallest x and y. Half the scaled size is 40 x
    // 30, so x is 100 - 40 = 60 or 100 + 40 = 140, and y is 50 - 30 = 20 or 50 + 30 = 80. The
    // horizontal flip does not swap them; it travels as a flag.
    EXPECT_EQ(quad.corners[1], Vec2(140, 20));
    EXPECT_EQ(quad.corners[2], Vec2(140, 80));
    EXPECT_EQ(quad.corners[3], Vec2(60, 80));
    EXPECT_EQ(quad.textureRect, Rect(0, 0, 40, 30));
    EXPECT_EQ(quad.opacity, 128);
    EXPECT_TRUE(quad.flippedX);
    EXPECT_FALSE(quad.flippedY);
    // Opacity cascades; flips do not.
    EXPECT_EQ(backend.getQuads()[2].opacity, 128);
    EXPECT_FALSE(backend.getQuads()[2].flippedX);
}
