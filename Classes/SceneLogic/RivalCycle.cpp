/*
 * Works as a small state machine over fields that the owning layer keeps: a request restarts the
 * timer and clears the ready flag, the reply fills the rival record in VersusData and raises the
 * flag, and the return is granted once the timer is below zero. The layer must lower rivalTimer
 * itself, since nothing here counts it down. The speed update reads the same record, so it belongs
 * after the reply.
 */
#include "SceneLogic/RivalCycle.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/RecordItem.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/io/Json.h"
#include "units/UnitBase.h"

#include <algorithm>

namespace {

int clampTo(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

} // namespace

int tagRIVAL_CYCLE::nextTargetRank()
{
    // Stays -1 when no rank is known, as after a built-in rival. From rank 3, two calls with no
    // reply between ask for 2 and then 1, and the second switches to random ranks.
    int target = -1;
    if (randomSearch) {
        target = randomInt(2, 50);
    } else if (rivalRank >= 1 && rivalRank <= kTopRank) {
        target = rivalRank - 1;
        rivalRank = target;
    } else if (rivalRank == 0) {
        target = 0;
    }
    if (target == 0 || target == 1)
        randomSearch = true;
    return target;
}

bool tagRIVAL_CYCLE::request(bool wolfSide)
{
    // The timer is set to exactly 3 below, so this strict test also turns down a second request
    // while the first is running.
    if (!(rivalTimer > kSearchTime))
        return false;
    rivalTimer = kSearchTime;
    rivalReady = false;
    const int target = nextTargetRank();
    NetMsgBase* msg = NetMsgBase::create("/api/searchnexttarget", UserEvent::GET_NEW_RIVAL_INFO, 5);
    msg->addProp("animalType", wolfSide ? 2 : 1);
    msg->addProp("targetRank", target);
    NetService::getInstance()->postMsg(msg);
    return true;
}

void tagRIVAL_CYCLE::reply(pf::EventCustom* event, bool wolfSide)
{
    // Set before the reply is checked, so a failed search still lets a rival return.
    rivalReady = true;
    auto* params = dynamic_cast<ParamEvent*>(event);
    const pf::Json* root = params != nullptr ? static_cast<const pf::Json*>(params->getParam2()) : nullptr;
    const pf::Json* data = root != nullptr ? root->getItem("data") : nullptr;
    const int rt = root != nullptr ? root->getInt("rt", -1) : -1;
    RecordItem& rival = VersusData::getInstance()->getRivalRecord();
    if (data != nullptr && data->type == pf::Json::Type::Object && rt == 0) {
        const int category = clampTo(data->getInt("targetCategory", 1), 1, 3);
        const int level = clampTo(data->getInt("targetLv", 1), 1, 255);
        rival.name = cleanServerName(data->getString("targetName", "null"));
        // Category in the high byte, level in the low one: category 2 with level 10 gives 522.
        rival.categoryLevel = ((category << 8) & 0xFFFF) | (level & 0xFF);
        rival.title = data->getInt("targetTitle", 0);
        rival.kills = data->getInt("targetKill", 0);
        rival.rank = data->getInt("targetRank", 999999);
        rivalRank = rival.rank;
        return;
    }
    GlobalData* own = GlobalData::getInstance();
    const int category = wolfSide ? own->getWolfCategory() : own->getRabbitCategory();
    // The rival's table is the other side's: the wolves' on the rabbit side.
    const int levels = LevelConfig::getInstance()->getMaxLevelByCategory(category, !wolfSide);
    const int level = levels < 1 ? 1 : randomInt(1, levels);
    rival.name = wolfSide ? "Honey" : "Varn";
    rival.categoryLevel = ((category << 8) & 0xFFFF) | (level & 0xFF);
    rival.title = 0;
    rival.kills = 0;
    rival.rank = kBuiltInRank;
    rivalRank = -1;
}

bool tagRIVAL_CYCLE::takeReturn(const UnitBase* hero)
{
    if (!rivalReady || GlobalData::sbStageComplete || !(rivalTimer < 0.0f))
        return false;
    // The return is only put off: flag and timer stay as they are, so a later call can succeed.
    if (hero != nullptr && (hero->hasBuff(517) || hero->hasBuff(1108) || hero->hasBuff(291)))
        return false;
    rivalReady = false;
    rivalTimer = kIdle;
    return true;
}

void tagRIVAL_CYCLE::updateRivalState(bool rivalWolfTable)
{
    const RecordItem& rival = VersusData::getInstance()->getRivalRecord();
    // The factor is a percentage: 120 gives 1.2 times normalSpeed.
    GlobalData::rivalSpeed = GlobalData::normalSpeed *
                             static_cast<float>(LevelConfig::getInstance()->calcSpeedFactor(
                                 rival.getCategory(), rival.getLevel(), rivalWolfTable)) *
                             0.01f;
}
