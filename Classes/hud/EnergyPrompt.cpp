/*
 * Shows a picture prompt that grows, rises, waits and removes itself, with the caller's slot as
 * the only record of which prompt is up. A new prompt first clears the slot through the same
 * removal path, so one slot never names two prompts, and a timer on the holder empties it again.
 */
#include "hud/EnergyPrompt.h"

#include "hud/ModalBackdrop.h"
#include "platform/ui/Button.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"

const char* const EnergyPrompt::kEnergyImage = "Images/ui/textSpiritPrompt.png";

namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr float kRise = 200.0f;
constexpr float kStaySeconds = 2.0f;
constexpr float kStartScale = 0.1f;
}

EnergyPrompt::tagPROMPT_ARGS EnergyPrompt::energy(bool withBackdrop, uint8_t backdropOpacity)
{
    return tagPROMPT_ARGS{kEnergyImage, 640.0f, 360.0f, 1.0f, withBackdrop, backdropOpacity};
}

void EnergyPrompt::remove(pf::Node*& slot)
{
    if (slot == nullptr)
        return;
    pf::Node* prompt = slot;
    slot = nullptr;
    // Drops the pending timer too, whose callback keeps raw pointers to this prompt and to the
    // slot.
    prompt->stopAllActions();
    prompt->removeFromParentAndCleanup(true);
}

pf::Node* EnergyPrompt::show(pf::Node* parent, int z, const tagPROMPT_ARGS& args, pf::Node*& slot)
{
    // Comes before the parent check, so a null parent still takes the old prompt down.
    remove(slot);
    if (parent == nullptr)
        return nullptr;
    pf::Node* holder = pf::Node::create();
    if (args.backdrop) {
        if (pf::Button* backdrop = ModalBackdrop::create(args.backdropOpacity))
            holder->addChild(backdrop);
    }
    pf::Sprite* picture = pf::Sprite::create(args.image);
    if (picture != nullptr) {
        picture->setPosition(args.x, args.y);
        picture->setScale(kStartScale);
        holder->addChild(picture);
        // Two separate actions let growth and rise run together; the energy prompt ends at y 360 +
        // 200 = 560.
        picture->runAction(pf::EaseBackOut::create(pf::ScaleTo::create(kGrowSeconds, args.finalScale)));
        picture->runAction(pf::EaseBackOut::create(pf::MoveBy::create(kGrowSeconds, pf::Vec2(0.0f, kRise))));
    }
    parent->addChild(holder, z);
    slot = holder;
    pf::Node** where = &slot;
    holder->runAction(pf::Sequence::create(pf::Delay::create(kGrowSeconds + kStaySeconds), pf::Call::create([where, holder] {
        if (*where == holder)
            *where = nullptr;
        holder->stopAllActions();
        holder->removeFromParentAndCleanup(true);
    })));
    return holder;
}
