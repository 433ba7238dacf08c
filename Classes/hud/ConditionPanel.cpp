/*
 * Builds the panel shown before a stage: scenery, stage badge, up to three condition lines, and
 * the start, shop and home buttons. init assembles it all once from the current GlobalData, so
 * later changes to the stage level or side don't alter an open panel. The click handlers then pass
 * control on: start dispatches STAGE_BEGIN, shop pushes the shop scene, and home goes through
 * PanelParts.
 */
#include "hud/ConditionPanel.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/ConditionGroup.h"
#include "data/ConditionItem.h"
#include "data/ConditionSet.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "hud/ConditionLine.h"
#include "hud/IconButton.h"
#include "hud/ModalBackdrop.h"
#include "hud/PanelParts.h"
#include "platform/ui/Button.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/JumpBy.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "screens/BrakmoorShop.h"
#include "screens/StageLevelButton.h"

#include <algorithm>
#include <new>
#include <string>

namespace {
const char* const kClickSound = "Audio/click.ogg";
} // namespace

ConditionPanel* ConditionPanel::create()
{
    auto* panel = new (std::nothrow) ConditionPanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool ConditionPanel::init()
{
    if (!SpriteBase::init())
        return false;
    if (pf::Button* backdrop = ModalBackdrop::create(204))
        addChild(backdrop);
    addScenery();

    if (StageLevelButton* badge = StageLevelButton::create()) {
        badge->setPosition(1204.0f, 644.0f);
        // The badge is given the level counted from 0, so stage 1 passes 0.
        badge->setData(GlobalData::getInstance()->getStageLevel() - 1);
        addChild(badge);
    }
    IconButton* start = IconButton::create("Images/ui/bgMainBt.png", "Images/ui/bgMainBt.png", "");
    start->setName("start");
    start->setPressedActionEnabled(true);
    start->setZoomScale(-0.2f);
    pf::Sprite* normal = pf::Sprite::create("Images/ui/btnStart_normal.png");
    pf::Sprite* pressed = pf::Sprite::create("Images/ui/btnStart_down.png");
    // Either picture may have failed to load; only those that exist are positioned.
    for (pf::Sprite* icon : {normal, pressed})
        if (icon != nullptr)
            icon->setPosition(200.0f, 72.0f);
    start->setIcon(normal, pressed);
    start->setPosition(640.0f, 120.0f);
    start->addClickEventListener([this](pf::Ref* sender) { onClickStartBtnCallback(sender); });
    addChild(start);

    addLines();

    pf::Button* shop = pf::Button::create("Images/ui/mall/title.png");
    shop->setName("shop");
    // With a centred anchor, half the width as x puts the button's left edge on the left edge of
    // the panel.
    shop->setPosition(shop->getContentSize().width * 0.5f, 360.0f);
    shop->addClickEventListener([this](pf::Ref* sender) { onClickShopBtnCallback(sender); });
    addChild(shop);

    addHomeButton(GlobalData::sScreenHeight, [this](pf::Ref* sender) { onClickHomeBtnHandler(sender); });
    return true;
}

void ConditionPanel::addScenery()
{
    PanelParts::addSprite(this, "Scenarios/straw.png", 60.0f, 20.0f, false);
    PanelParts::addSprite(this, "Scenarios/straw.png", 160.0f, 30.0f, true);
    PanelParts::addSprite(this, "Scenarios/straw.png", 925.0f, 20.0f, true);
    PanelParts::addSprite(this, "Scenarios/straw.png", 1155.0f, 32.0f, true);
    if (pf::Sprite* spider = PanelParts::addSprite(this, "Images/ui/stage/arachnid.png", 94.0f, 60.0f, true)) {
        pf::MoveBy* up = pf::MoveBy::create(0.5f, pf::Vec2(0.0f, 10.0f));
        // Each cycle ends with the reverse of its first move, so the spider returns to its
        // starting height and doesn't drift however long the loop runs.
        spider->runAction(pf::RepeatForever::create(
            pf::Sequence::create(pf::EaseSineInOut::create(up), pf::EaseSineInOut::create(up->reverse()))));
    }
    if (pf::Sprite* swamp = PanelParts::addSprite(this, "Images/ui/stage/swamm.png", 1040.0f, -10.0f, false, pf::Vec2(0.5f, 0.0f)))
        PanelParts::swellForever(swamp);
    if (pf::Sprite* owl = PanelParts::addSprite(this, "Images/ui/stage/nightOwl.png", 1152.0f, -14.0f, false, pf::Vec2(0.5f, 0.0f))) {
        // One cycle lasts 5 s: a 0.5 s move of 30 to the right in two hops, a 2 s rest, the same
        // move back, and another 2 s rest.
        pf::JumpBy* right = pf::JumpBy::create(0.5f, pf::Vec2(30.0f, 0.0f), 5.0f, 2);
        owl->runAction(pf::RepeatForever::create(
            pf::Sequence::create(right, pf::Delay::create(2.0f), right->reverse(), pf::Delay::create(2.0f))));
    }
}

void ConditionPanel::addLines()
{
    GlobalData* data = GlobalData::getInstance();
    // Stage levels outside 1..45 have no conditions; a missing group or tier (or
    // one the file could not give, which no run meets) shows no line.
    const int level = std::min(std::max(data->getStageLevel(), 1), kMaxStageLevel);
    const ConditionGroup* group = ConditionSet::getInstance()->getGroupByLevel(level, data->getWolfPlayer());
    pf::Node* lines = pf::Node::create();
    lines->setName("lines");
    int widest = 0;
    for (int i = 0; i < 3; ++i) {
        // Tiers are numbered from 1 in the group, while i counts from 0 for the layout.
        const ConditionItem* tier = group != nullptr ? group->getItemByLv(i + 1) : nullptr;
        if (tier == nullptr || !tier->isAttainable()) {
            pf::logInfo("ConditionPanel: stage %d has no tier %d on this side", level, i + 1);
            continue;
        }
        ConditionLine* line = ConditionLine::create(tier);
        // A line that could not be created is skipped like a missing tier, and neither counts
        // towards the width.
        if (line == nullptr)
            continue;
        line->setName("tier" + std::to_string(i + 1));
        // The height depends on i and not on the number of lines added: tiers sit at 620, 470 and
        // 320, and a skipped tier leaves its row blank instead of pulling the next one up.
        line->setPosition(0.0f, 720.0f - (150.0f * static_cast<float>(i) + 100.0f));
        lines->addChild(line);
        widest = std::max(widest, line->getLayoutWidth());
    }
    // The group is centred on the 1280-wide layout by its widest line, so all rows share one left
    // edge and their columns line up. A widest line of 760 shifts the group by 260.
    lines->setPosition(static_cast<float>(1280 - widest) * 0.5f, 0.0f);
    addChild(lines);
}

void ConditionPanel::onClickStartBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // The pause bits are cleared before STAGE_BEGIN goes out, so its listeners start with them
    // already off.
    GlobalData::clearPauseBits(3);
    GlobalData* data = GlobalData::getInstance();
    const int mode = data->getGameMode();
    // The stage number is reported only in stage mode; other modes send 0 as the level.
    ZorvaneGame::TalkingSDK_Level_Begin(mode, mode == GlobalData::GAME_MODE_STAGE ? data->getStageLevel() : 0);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::STAGE_BEGIN);
}

void ConditionPanel::onClickShopBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    BrakmoorShop::pushWithFade();
}

void ConditionPanel::onClickHomeBtnHandler(pf::Ref*)
{
    PanelParts::leaveForUpgrade();
}

void ConditionPanel::onClickCloseBtnCallback(pf::Ref*)
{
    PanelParts::leaveForEntry();
}
