/*
 * Loads sheet plists from the test media and checks the named frames that come out, the texture
 * they share and the moment they are let go. The fixture switches the assets before each test,
 * then takes the cache singleton that the test body works on. Later tests build on the first: a
 * second sheet takes over a name, a repeated load keeps the frame objects, and removal or an
 * engine reset drops them. The text parsers are static, so their test needs no engine fixture.
 */
#include "platform/base/ReleasePool.h"
#include "platform/nodes/SpriteFrameCache.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using pf::Rect;
using pf::SpriteFrame;
using pf::SpriteFrameCache;

namespace {

class SpriteFrameCacheTest : public EngineFixture {
protected:
    void SetUp() override {
        silenceLog();
        useMediaAssets();
        frames = SpriteFrameCache::getInstance();
    }

    SpriteFrameCache* frames = nullptr;
};

} // namespace

TEST_F(SpriteFrameCacheTest, LoadsFramesAndTheSheetImage) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("Sheets/items.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("Sheets/items.plist"));

    SpriteFrame* coin = frames->getSpriteFrameByName("coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getRect(), Rect(2, 34, 60, 58));
    EXPECT_FALSE(coin->isRotated());
    EXPECT_EQ(coin->getOriginalSize(), pf::Size(60, 58));
    // "realTextureFileName" is preferred to "textureFileName".
    ASSERT_NE(coin->getTexture(), nullptr);
    EXPECT_EQ(coin->getTexture()->getPath(), "Sheets/items.png");
    // Pointer equality shows that the frame uses the texture held by the texture cache and not a
    // second copy of the image.
    EXPECT_EQ(coin->getTexture(), pf::TextureCache::getInstance()->getTextureForKey("Sheets/items.png"));

    SpriteFrame* gem = frames->getSpriteFrameByName("gem.png");
    ASSERT_NE(gem, nullptr);
    // The frame keeps two sizes apart: 48 x 48 is the area in the sheet, 50 x 52 the original
    // size, and the offset goes with the difference.
    EXPECT_EQ(gem->getRect(), Rect(64, 0, 48, 48));
    EXPECT_EQ(gem->getOffset(), pf::Vec2(1, -2));
    EXPECT_EQ(gem->getOriginalSize(), pf::Size(50, 52));
    EXPECT_TRUE(gem->isRotated());

    // Entries without a four-number frame are skipped.
    EXPECT_EQ(frames->getSpriteFrameByName("broken.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("noframe.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("unknown.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ImageNamedBesideThePlistAndLaterSheetsReplaceNames) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("Sheets/items.plist"));
    // Kept for an address comparison and not read through later, since the second sheet takes the
    // name "coin.png" over.
    SpriteFrame* first = frames->getSpriteFrameByName("coin.png");
    ASSERT_TRUE(frames->addSpriteFramesWithFile("Sheets/beside.plist"));
    SpriteFrame* star = frames->getSpriteFrameByName("star.png");
    ASSERT_NE(star, nullptr);
    // "items.png" is not an asset path of its own; beside the plist it is.
    ASSERT_NE(star->getTexture(), nullptr);
    EXPECT_EQ(star->getTexture()->getPath(), "Sheets/items.png");
    SpriteFrame* coin = frames->getSpriteFrameByName("coin.png");
    EXPECT_NE(coin, first);
    EXPECT_EQ(coin->getRect(), Rect(0, 0, 10, 12));

    frames->removeSpriteFramesFromFile("Sheets/beside.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("star.png"), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("Sheets/beside.plist"));
    // Removal is per sheet: gem.png came from items.plist and must survive the removal of the
    // other one.
    EXPECT_NE(frames->getSpriteFrameByName("gem.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, SecondLoadKeepsFramesAndMissingSheetsFail) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("Sheets/items.plist"));
    SpriteFrame* coin = frames->getSpriteFrameByName("coin.png");
    // A repeated load reports success, yet the frame object stays the same, so pointers handed out
    // earlier still match the cache.
    EXPECT_TRUE(frames->addSpriteFramesWithFile("Sheets/items.plist"));
    EXPECT_EQ(frames->getSpriteFrameByName("coin.png"), coin);

    EXPECT_FALSE(frames->addSpriteFramesWithFile("Sheets/missing.plist"));
    EXPECT_FALSE(frames->addSpriteFramesWithFile(""));
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("Sheets/missing.plist"));
}

TEST_F(SpriteFrameCacheTest, FramesAreHeldUntilRemovedOrReset) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("Sheets/items.plist"));
    SpriteFrame* coin = frames->getSpriteFrameByName("coin.png");
    // Without this reference the frame could be destroyed by the removal and the pool clear, and
    // reading its count below would touch freed memory. The release after the check balances it.
    coin->retain();
    frames->removeSpriteFrameByName("coin.png");
    pf::ReleasePool::getInstance()->clear(); // the frame ends: only our reference is left
    EXPECT_EQ(frames->getSpriteFrameByName("coin.png"), nullptr);
    EXPECT_EQ(coin->getReferenceCount(), 1u);
    coin->release();

    // A frame may be made without a texture, and it can be registered under a name with no plist
    // involved.
    SpriteFrame* own = SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 4, 4));
    frames->addSpriteFrame(own, "own");
    EXPECT_EQ(frames->getSpriteFrameByName("own"), own);

    pf::Engine::resetForTests();
    // The pointer taken in SetUp is used again after the reset, so the reset has to empty this
    // cache object and leave it alive.
    EXPECT_EQ(frames->getSpriteFrameByName("own"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("gem.png"), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("Sheets/items.plist"));
}

TEST(SpriteFrameCacheParseTest, RectAndPointTexts) {
    struct Case {
        const char* text;
        bool ok;
        Rect rect;
    };
    // Blanks between the parts are accepted, and text after the fourth number is ignored:
    // "{{1,2},{3,4}},{9,9}" still gives (1, 2, 3, 4). Three numbers, empty text or letters fail.
    const Case cases[] = {
        {"{{2,34},{60,58}}", true, Rect(2, 34, 60, 58)},
        {"{{-5,10},{20.5,20}}", true, Rect(-5, 10, 20.5f, 20)},
        {" { { 1 , 2 } , { 3 , 4 } } ", true, Rect(1, 2, 3, 4)},
        {"{{1,2},{3,4}},{9,9}", true, Rect(1, 2, 3, 4)},
        {"{{1,2},{3}}", false, Rect()},
        {"", false, Rect()},
        {"{{a,b},{c,d}}", false, Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Preset to sevens so that a failed parse which had already written some of its numbers
        // would be noticed; the output must be untouched on failure.
        Rect out(7, 7, 7, 7);
        EXPECT_EQ(SpriteFrameCache::parseRect(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.rect : Rect(7, 7, 7, 7));
    }
    pf::Vec2 p;
    EXPECT_TRUE(SpriteFrameCache::parseVec2("{1,-2}", p));
    EXPECT_EQ(p, pf::Vec2(1, -2));
    EXPECT_FALSE(SpriteFrameCache::parseVec2("{1}", p));
}
