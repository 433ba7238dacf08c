/*
 * Puts a dimming overlay on the screen, then loads the textures and fills the skeleton pools in
 * one blocking step and reports the end with an event. Two constant tables drive that step, and
 * static accessors hand out the same tables. The timer that init sets leads to delayCall, which
 * works through images, pools and event in that order. A listener of the event can therefore count
 * on the loading step having run to its end.
 */
#include "WaitForLoading.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "objects/Crow.h"
#include "objects/Frog.h"
#include "units/RabbitPlayer.h"
#include "units/WolfPlayer.h"
#include "foundation/SpinePool.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/nodes/TextureCache.h"

#include <new>

namespace {

// Names the one-shot timer that init sets. Nothing looks the method up by this string; the lambda
// passed with it makes the call.
const char* const kLoadKey = "delayCall";

// Written out one by one: there is no file behind the list.
const std::vector<std::string> kPreloadList = {
    "Images/watermelon.png", "Images/peach.png", "Images/leader.png", "Images/pear.png", "Images/specie.png",
    "Images/effect/pang.png", "Images/effect/gear.png", "Images/effect/offset.png", "Images/effect/fire.png",
    "Images/effect/flawless.png", "Images/effect/hateful.png", "Images/effect/help.png", "Images/effect/cheer.png",
    "Images/jinbi.png", "Images/gem.png", "Images/knife.png", "Images/lv2.png", "Images/lv3.png",
    "Images/ambrosia.png", "Images/redWinejar.png", "Images/elixir.png", "Images/roche.png", "Images/peel.png",
    "Images/snail.png", "Images/gourd.png", "Images/barrel.png", "Images/ground1.png", "Images/ground2.png",
    "Images/ground3.png", "Images/ground4.png", "Images/ground5.png", "Images/ground6.png",
    "Images/ui/btnCancel_down.png", "Images/ui/btnCancel_normal.png", "Images/ui/btnOkay_down.png",
    "Images/ui/btnOkay_normal.png", "Images/ui/btnStart_down.png", "Images/ui/btnStart_normal.png",
    "Images/ui/about/btnAbout.png", "Images/ui/about/btnBg.png", "Images/ui/about/btnHelp.png",
    "Images/ui/about/btnSetting.png", "Images/ui/peach_gray.png", "Images/ui/black.png", "Images/ui/btnJump.png",
    "Images/ui/btnAttack.png", "Images/ui/bgMainBt.png", "Images/ui/btnClose.png", "Images/ui/btnSkarrowJump.png",
    "Images/ui/btnJump_gray.png", "Images/ui/bgBuyBtn.png", "Images/ui/btnBuy.png", "Images/ui/notesClick.png",
    "Images/ui/btnContinue.png", "Images/ui/btnContinue2.png", "Images/ui/titleCD.png", "Images/ui/task/reward1.png",
    "Images/ui/task/reward2.png", "Images/ui/task/task.png", "Images/ui/btnGuide.png", "Images/ui/textGuide1.png",
    "Images/ui/textGuide2.png", "Images/ui/home/bgd.jpg", "Images/ui/home/gameLogo.png", "Images/ui/home/logo1.png",
    "Images/ui/home/skarrow.png", "Images/ui/home/pelvor.png", "Images/ui/imgPower.png", "Images/ui/btnAdd.png",
    "Images/ui/labelBgd.png", "Images/ui/knife_gray.png", "Images/ui/textWaiting.png", "Images/ui/textLoading.png",
    "Images/ui/logo_part0.png", "Images/ui/logo_part1.png", "Images/ui/logo_part2.png", "Images/ui/textLv.png",
    "Images/ui/store/1.png", "Images/ui/store/2.png", "Images/ui/store/3.png", "Images/ui/store/4.png",
    "Images/ui/store/5.png", "Images/ui/store/6.png", "Images/ui/store/7.png", "Images/ui/store/itemBgd.png",
    "Images/ui/store/btnConfirm.png", "Images/ui/store/dayLogin.png", "Images/ui/store/btnGet.png",
    "Images/ui/store/got.png", "Images/ui/store/btnPress.png", "Images/ui/store/blackWnd.png",
    "Images/ui/textMyOrder.png", "Images/ui/textMyScore.png", "Images/ui/textMyTitle.png", "Images/ui/btnNext.png",
    "Images/ui/btnNext2.png", "Images/ui/btnPause.png", "Images/ui/textQuitConfirm.png", "Images/ui/skarrow.png",
    "Images/ui/rank/third.png", "Images/ui/rank/champion.png", "Images/ui/rank/panel.png",
    "Images/ui/rank/selected.png", "Images/ui/rank/distance.png", "Images/ui/rank/result.png",
    "Images/ui/rank/second.png", "Images/ui/rank/star1.png", "Images/ui/rank/star2.png",
    "Images/ui/rank/titleOrder.png", "Images/ui/rank/titlePlayer.png", "Images/ui/rank/titleSide.png",
    "Images/ui/rank/titleTitle.png", "Images/ui/rank/rankTitle.png", "Images/ui/rank/itemPanel.png",
    "Images/ui/btnRank.png", "Images/ui/changename/inbFrame.png", "Images/ui/changename/nickname.png",
    "Images/ui/changename/titlePrompt.png", "Images/ui/btnReplay.png", "Images/ui/btnReplay2.png",
    "Images/ui/btnRevive.png", "Images/ui/textRevive.png", "Images/ui/btnSelect.png", "Images/ui/btnSelect2.png",
    "Images/ui/btnSelectStage_down.png", "Images/ui/btnSelectStage_normal.png", "Images/ui/textSelectTips.png",
    "Images/ui/btnSelected01.png", "Images/ui/btnSelected02.png", "Images/ui/btnSetting.png",
    "Images/ui/mall/peachTips.png", "Images/ui/mall/buyBtn.png", "Images/ui/mall/cellBgd.png",
    "Images/ui/mall/itemBgd1.png", "Images/ui/mall/knifeTips.png", "Images/ui/mall/panelBgd.png",
    "Images/ui/mall/elixirTips.png", "Images/ui/mall/title.png", "Images/ui/mall/gourdTips.png",
    "Images/ui/mall/scrollbar.png", "Images/ui/textSkip.png", "Images/ui/textSpiritPrompt.png",
    "Images/ui/stage/textCoinRatio.png", "Images/ui/stage/redSkull.png", "Images/ui/stage/wellDone.png",
    "Images/ui/stage/textDrawRatio.png", "Images/ui/stage/textFailed.png", "Images/ui/stage/bigFrog.png",
    "Images/ui/stage/btnInfinityDown.png", "Images/ui/stage/btnInfinityNormal.png",
    "Images/ui/stage/textLessEqual.png", "Images/ui/stage/swamm.png", "Images/ui/stage/textNotYet.png",
    "Images/ui/stage/nightOwl.png", "Images/ui/stage/textPass.png", "Images/ui/stage/progressBar/bar.jpg",
    "Images/ui/stage/progressBar/barBgd.jpg", "Images/ui/stage/progressBar/barBgdEnd.png",
    "Images/ui/stage/progressBar/barEnd.png", "Images/ui/stage/skarrow1.png", "Images/ui/stage/skarrow2.png",
    "Images/ui/stage/skarrow3.png", "Images/ui/stage/skarrow4.png", "Images/ui/stage/skarrowLv2Desc.png",
    "Images/ui/stage/skarrowLv3Desc.png", "Images/ui/stage/textRunSpeed.png", "Images/ui/stage/textShieldRatio.png",
    "Images/ui/stage/blueSkull.png", "Images/ui/stage/arachnid.png", "Images/ui/stage/btnStageDown.png",
    "Images/ui/stage/btnStageNormal.png", "Images/ui/stage/star.png", "Images/ui/stage/starBgd1.png",
    "Images/ui/stage/starBgd2.png", "Images/ui/stage/tortoise.png", "Images/ui/stage/unlock/10.png",
    "Images/ui/stage/unlock/5.png", "Images/ui/stage/unlock/lock.png", "Images/ui/stage/unlock/prompt.png",
    "Images/ui/stage/unlock/stars.png", "Images/ui/stage/unlock/unlock.png", "Images/ui/stage/versusBtnDown.png",
    "Images/ui/stage/versusBtnNormal.png", "Images/ui/stage/pelvor1.png", "Images/ui/stage/pelvor2.png",
    "Images/ui/stage/pelvor3.png", "Images/ui/stage/pelvor4.png", "Images/ui/stage/pelvorDesc.png",
    "Images/ui/gourd_gray.png", "Images/ui/honour/1.png", "Images/ui/honour/10.png", "Images/ui/honour/11.png",
    "Images/ui/honour/12.png", "Images/ui/honour/13.png", "Images/ui/honour/14.png", "Images/ui/honour/15.png",
    "Images/ui/honour/16.png", "Images/ui/honour/17.png", "Images/ui/honour/18.png", "Images/ui/honour/2.png",
    "Images/ui/honour/3.png", "Images/ui/honour/4.png", "Images/ui/honour/5.png", "Images/ui/honour/6.png",
    "Images/ui/honour/7.png", "Images/ui/honour/8.png", "Images/ui/honour/9.png", "Images/ui/textWaitRank.png",
    "Images/ui/white.png", "Images/ui/pelvor.png", "Images/plumage.png", "Scenarios/No0.png", "Scenarios/No1.png",
    "Scenarios/No2.jpg", "Scenarios/straw.png", "Spines/pelvor/pv.png", "Spines/qingwa/skeleton.png",
    "Spines/shield/skeleton.png", "Spines/skarrow/sk.png", "Spines/portrait/pvdj1/pvdj1.png",
    "Spines/portrait/pvdj2/pvdj2.png", "Spines/portrait/pvdj3/pvdj3.png", "Spines/portrait/skdj1/skdj1.png",
    "Spines/portrait/skdj2/skdj2.png", "Spines/portrait/skdj3/skdj3.png", "Spines/wuya/wuya.png", "yun.png",
    "aim.png", "fonts/Num2_0.png", "fonts/Num3_0.png", "fonts/Num4_0.png", "fonts/Number_0.png",
    "gameItem_atlas.png", "cityBgd.png", "mountainBgd.png", "caihong.png", "heavenBgd1.jpg", "heavenBgd2.jpg",
    "heavenBgd3.jpg", "plant1.png", "plant2.png", "plant3.png", "plant4.png", "plant5.png", "plant6.png",
};

// The run layer makes the same pools from this table, so a pool is dressed
// the same whoever makes it first.
const std::vector<WaitForLoading::tagPOOL_SETUP> kPoolSetups = {
    {"Spines/skarrow/sk", 5, &RabbitPlayer::configSpineMix},
    {"Spines/pelvor/pv", 1, &WolfPlayer::configSpineMix},
    {"Spines/wuya/wuya", 9, &Crow::configSpineMix},
    {"Spines/qingwa/skeleton", 9, &Frog::configSpineMix},
    {"Spines/shield/skeleton", 1, &BrakmoorSceneLayer::configSpineMix},
};

} // namespace

// Hands out the table itself, not a copy, so the reference holds as long as the program runs. The
// table is filled during static initialisation, so a static initialiser in another source file
// can't count on finding it filled.
const std::vector<std::string>& WaitForLoading::getPreloadList()
{
    return kPreloadList;
}

// The same rules hold as for getPreloadList. The names in the entries point at string literals, so
// a copied entry stays valid too.
const std::vector<WaitForLoading::tagPOOL_SETUP>& WaitForLoading::getPoolSetups()
{
    return kPoolSetups;
}

// Needs no overlay, so other code can fill the pools without showing one. If no pool exists yet,
// the table asks for 5 + 1 + 9 + 9 + 1 = 25 ready instances.
void WaitForLoading::createPools()
{
    SpinePool* pools = SpinePool::getInstance();
    for (const tagPOOL_SETUP& pool : kPoolSetups)
        pools->createSubPool(pool.name, pool.count, pool.setup, nullptr);
}

// Construction and init are separate steps because init can fail and a constructor has no return
// value to say so. Until autorelease is called, this function alone owns the object, which is why
// a failure may delete it directly.
WaitForLoading* WaitForLoading::create()
{
    // The nothrow form gives null when memory runs out instead of throwing, hence the null test on
    // the next line.
    auto* overlay = new (std::nothrow) WaitForLoading();
    if (overlay != nullptr && overlay->init()) {
        // From here the creation reference belongs to the autorelease mechanism, so the caller has
        // to add the overlay to a parent or retain it to keep it.
        overlay->autorelease();
        return overlay;
    }
    // Reached with null as well when the allocation failed; deleting null does nothing, so both
    // failures share this path.
    delete overlay;
    return nullptr;
}

// Builds the two children and sets the timer, but loads nothing from the tables itself. That
// leaves the engine time to draw the overlay before delayCall blocks the thread.
bool WaitForLoading::init()
{
    if (!pf::Sprite::init())
        return false;
    const pf::Size& design = ZorvaneGame::getWinSize();

    // An enabled button over the whole screen takes every touch; pressing it does nothing.
    pf::Button* backdrop = pf::Button::create("Images/ui/black.png");
    // The unscaled image size is the divisor for the two scale factors. With a design of 1280 by
    // 720 and an image of 64 by 72, they are 20 and 10: each axis is stretched by itself and the
    // image's proportions are not kept.
    const pf::Size image = backdrop->getContentSize();
    // An image without a size would cause a division by zero, so the scale is then left as it was.
    if (image.width > 0.0f && image.height > 0.0f)
        backdrop->setScale(design.width / image.width, design.height / image.height);
    backdrop->setZoomScale(0.2f);
    // 204 of 255 is 80 percent, so the screen below still shows through faintly.
    backdrop->setOpacity(204);
    // The middle of the design area, in the overlay's own coordinates. The scaled image reaches
    // all four edges when the overlay itself sits at its parent's origin.
    backdrop->setPosition(design.width * 0.5f, design.height * 0.5f);
    addChild(backdrop);

    // A missing text image is tolerated: the overlay goes on without the text, and the loading
    // still takes place.
    if (pf::Sprite* text = pf::Sprite::create("Images/ui/textLoading.png")) {
        // Anchoring the lower right corner keeps the gap at 40 units to both edges, whatever the
        // size of the text. In a design 1280 wide that corner lies at (1240, 40).
        text->setAnchorPoint(pf::Vec2(1.0f, 0.0f));
        text->setPosition(design.width - 40.0f, 40.0f);
        addChild(text);
    }

    // The lambda captures this, so the timer must not outlive the overlay; it is set on the
    // overlay itself for that reason. At 60 frames a second the delay amounts to about 12 frames.
    scheduleOnce([this](float dt) { delayCall(dt); }, kLoadDelay, kLoadKey);
    return true;
}

// Runs from the timer and ignores the elapsed time. The work is not spread over frames, so nothing
// else on this thread moves until it returns.
void WaitForLoading::delayCall(float)
{
    pf::TextureCache* textures = pf::TextureCache::getInstance();
    // The result of addImage is not looked at: an image that can't be loaded stops neither the
    // rest of the list nor the event.
    for (const std::string& path : kPreloadList)
        textures->addImage(path);
    // Comes after the images because the list holds the texture sheet of each of the five pools,
    // such as Spines/skarrow/sk.png for the pool Spines/skarrow/sk.
    createPools();
    // Has to stay the last statement. A listener may change the screen and drop the overlay, so no
    // member should be used after it.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::LOADING_COMPLETE);
}
