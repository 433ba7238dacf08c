/*
 * Checks where a texture's size comes from, that an image is loaded once per asset path, and how
 * textures leave the cache. Most tests switch to the test media first; one stays on the default
 * asset root to read the game's own manifest. The cache pointer from SetUp is used throughout,
 * even after an engine reset. Removal drops the cache's hold, while a reference taken by the
 * caller keeps the texture alive.
 */
#include "platform/base/ReleasePool.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using pf::Texture2D;
using pf::TextureCache;

namespace {

class TextureCacheTest : public EngineFixture {
protected:
    void SetUp() override {
        silenceLog();
        cache = TextureCache::getInstance();
    }

    TextureCache* cache = nullptr;
};

} // namespace

TEST_F(TextureCacheTest, SizesComeFromTheFileHeaderThenTheManifest) {
    useMediaAssets();
    struct Case {
        const char* path;
        int width;
        int height;
    };
    const Case cases[] = {
        {"Images/real.png", 3, 2},       // real file: its header wins over its manifest line (99 x 99)
        {"Images/photo.jpg", 5, 4},      // real JPEG, not listed
        {"Images/listed.png", 40, 30},   // listed, absent
        {"Images/indented.jpg", 20, 10}, // leading blanks on the line
        {"Images/notanimage.png", 12, 10}, // a file that is no image falls back to its line
        {"./Images/listed.png", 40, 30}, // the same asset path spelled with "./"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Texture2D* texture = cache->addImage(c.path);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), c.width);
        EXPECT_EQ(texture->getPixelsHigh(), c.height);
        // The content size equals the pixel size, with no scale between them.
        EXPECT_EQ(texture->getContentSize(), pf::Size(float(c.width), float(c.height)));
    }
    // Both spellings must lead to one cache entry, or the same image would be held twice.
    EXPECT_EQ(cache->addImage("./Images/listed.png"), cache->addImage("Images/listed.png"));
    EXPECT_EQ(cache->addImage("Images/listed.png")->getPath(), "Images/listed.png");
}

TEST_F(TextureCacheTest, UnknownEmptyAndMalformedEntriesGiveNull) {
    useMediaAssets();
    for (const char* path : {"", "Images/unknown.png", "Images/badline.png", "Images/zero.png", "image_manifest.txt"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(cache->addImage(path), nullptr);
    }
    // Failed requests leave no entry behind, not even an empty one.
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

// Leaves out useMediaAssets on purpose of the check: it depends on the real manifest, so a change
// of that image's listed size from 64 x 64 has to be made here too.
TEST_F(TextureCacheTest, TheGameManifestListsTheBackdropImage) {
    // The default asset root is the game's Resources folder.
    Texture2D* black = cache->addImage("Images/ui/black.png");
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getPixelsWide(), 64);
    EXPECT_EQ(black->getPixelsHigh(), 64);
    EXPECT_EQ(cache->addImage("Images/ui/no-such-image.png"), nullptr);
}

TEST_F(TextureCacheTest, LoadsOnceAndRemovesOnRequest) {
    useMediaAssets();
    Texture2D* first = cache->addImage("Images/real.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->addImage("Images/real.png"), first);
    EXPECT_EQ(cache->getTextureForKey("Images/real.png"), first);
    EXPECT_EQ(cache->getTextureForKey("Images/listed.png"), nullptr); // lookups never load
    EXPECT_EQ(cache->getTextureCount(), 1u);

    // A texture held elsewhere outlives its removal from the cache.
    first->retain();
    // Removal by pointer; the second half of the test removes by key and then everything.
    cache->removeTexture(first);
    pf::ReleasePool::getInstance()->clear(); // the frame ends: only our reference is left
    EXPECT_EQ(cache->getTextureForKey("Images/real.png"), nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(first->getPixelsWide(), 3);
    first->release();

    // The release above gave up the last reference, so the pointer in first must not be used from
    // here on; this call loads the image anew.
    cache->addImage("Images/real.png");
    cache->addImage("Images/listed.png");
    cache->removeTextureForKey("Images/real.png");
    EXPECT_EQ(cache->getTextureCount(), 1u);
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, ManifestFollowsTheAssetRootAndResetClears) {
    useMediaAssets();
    ASSERT_NE(cache->addImage("Images/listed.png"), nullptr);
    int w = 0;
    int h = 0;
    EXPECT_FALSE(cache->getManifestSize("Images/ui/black.png", w, h));

    // Changing the root is enough: the next size query must answer from the new root's manifest,
    // with no reload call in between. The old root's entries must be gone as well, which the
    // listed.png query checks.
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    EXPECT_TRUE(cache->getManifestSize("Images/ui/black.png", w, h));
    EXPECT_EQ(w, 64);
    EXPECT_FALSE(cache->getManifestSize("Images/listed.png", w, h));

    pf::Engine::resetForTests();
    EXPECT_EQ(cache->getTextureCount(), 0u);
}
