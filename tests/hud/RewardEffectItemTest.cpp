// The unlock effect's picture by key, value and side, and its end at 1.7 s.
#include "hud/HudTest.h"

#include "data/GlobalData.h"
#include "hud/RewardEffectItem.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/scene/Scene.h"

#include <string>
#include <vector>

namespace {

using RewardEffectItemTest = HudTest;

// Puts an effect into the scene, starts it with a key and a value, and reads back its two image
// names or steps frames to follow its life. The first test sets the side in GlobalData before it
// makes the effect. The names tell what was chosen, and the holder's children tell whether a
// picture was really built.
TEST_F(RewardEffectItemTest, ThePictureFollowsKeyValueAndSide)
{
    struct Row
    {
        bool wolf;
        const char* key;
        const char* value;
        const char* picture;
        const char* icon;
    };
    const std::vector<Row> rows = {
        {true, "unlock", "items", "Images/ui/mall/cellBgd.png", "Images/ambrosia.png"},
        {false, "unlock", "items", "Images/ui/mall/cellBgd.png", "Images/pear.png"},
        {true, "unlock", "knife", "Images/ui/mall/cellBgd.png", "Images/knife.png"},
        {false, "unlock", "knife", "Images/ui/mall/cellBgd.png", "Images/knife.png"},
        {true, "role", "3", "Images/ui/stage/wolf3.png", ""},
        {false, "role", "2", "Images/ui/stage/rabbit2.png", ""},
        {true, "mode", "anything", "Images/ui/stage/btnInfinityNormal.png", ""},
        {true, "versus", "1", "Images/ui/stage/versusBtnNormal.png", ""},
        {true, "unlock", "sword", "", ""},
        {true, "coins", "10", "", ""},
    };
    for (const Row& row : rows) {
        GlobalData::getInstance()->setWolfPlayer(row.wolf);
        RewardEffectItem* effect = RewardEffectItem::create();
        m_scene->addChild(effect);
        effect->start(row.key, row.value);
        EXPECT_EQ(effect->getPictureName(), row.picture) << row.key << " " << row.value;
        EXPECT_EQ(effect->getIconName(), row.icon) << row.key << " " << row.value;
        // The last two rows, an unknown value and an unknown key, give empty names, and the holder
        // must then stay without children.
        EXPECT_EQ(effect->getHolder()->getChildrenCount() > 0, row.picture[0] != '\0') << row.key << " " << row.value;
    }
}

TEST_F(RewardEffectItemTest, TheEffectBurstsAtHalfASecondAndIsGoneAt1Point7)
{
    RewardEffectItem* effect = RewardEffectItem::create();
    m_scene->addChild(effect);
    effect->start("mode", "1");
    frames(14, 0.035f);  // 0.49 s
    EXPECT_EQ(effect->getBurst(), nullptr);
    // 16 frames of 0.035 s make 0.56 s, so the burst has to appear between 0.49 s and here.
    frames(2, 0.035f);
    EXPECT_NE(effect->getBurst(), nullptr);
    frames(32, 0.035f);  // 1.68 s
    EXPECT_EQ(effect->getParent(), m_scene);
    frames(2, 0.035f);
    // After 50 frames, 1.75 s, the effect has removed itself. It was the scene's only child, so
    // the count is checked and the effect pointer is not used again.
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

} // namespace
