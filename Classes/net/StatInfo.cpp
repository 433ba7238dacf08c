/*
 * Builds the statistics requests from the game's current figures and hands them to NetService.
 * Each function takes a request from makeStatMsg, fills its JSON body and posts it last, because
 * the channel owns it afterwards. The figures are copied into the body at the time of the call, so
 * a request that waits long in the queue still reports the moment it was made.
 */
#include "net/StatInfo.h"

#include <vector>

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"

const char* const StatInfo::kLoginPath = "/api/v1/login";
const char* const StatInfo::kLogoutPath = "/api/v1/logout";
const char* const StatInfo::kBuyItemPath = "/api/v1/buyitem";
const char* const StatInfo::kBuyItemRtPath = "/api/v1/buyitemrt";
const char* const StatInfo::kGameStatPath = "/api/v1/gamestat";

namespace {

// Every statistics message: unlimited sends, kept across runs, on the log channel.
NetMsgBase* makeStatMsg(const char* path, const std::string& replyEvent)
{
    NetMsgBase* msg = NetMsgBase::create(path, replyEvent, -1);
    msg->setDiscardable(false);
    // NetService::postMsg reads this flag to pick the channel, so it has to be set before posting.
    msg->setLogMessage(true);
    return msg;
}

// An array of members {"it": position from 1, "num": figure}.
std::vector<JsonObject*> makeFigureArray(const std::vector<int>& figures)
{
    // The caller owns the members until a body accepts them. Figures {7, 0} become {"it": 1,
    // "num": 7} and {"it": 2, "num": 0}; a zero is kept so that later positions do not move.
    std::vector<JsonObject*> members;
    for (size_t i = 0; i < figures.size(); ++i) {
        JsonObject* member = new JsonObject();
        member->push("it", static_cast<int32_t>(i + 1));
        member->push("num", static_cast<int32_t>(figures[i]));
        members.push_back(member);
    }
    return members;
}

void addFigureArray(JsonObject* body, const char* name, const std::vector<int>& figures)
{
    std::vector<JsonObject*> members = makeFigureArray(figures);
    // A false return leaves the members with this function, which frees them; after a true return
    // they belong to the body and must not be touched.
    if (!body->addMultiObjs(name, members))
        for (JsonObject* member : members)
            delete member;
}

} // namespace

void StatInfo::statLogin()
{
    GlobalData* data = GlobalData::getInstance();
    NetMsgBase* msg = makeStatMsg(kLoginPath, UserEvent::NULL_MSG);
    JsonObject* body = msg->getJsonObject();
    // Pushed as a time stamp, not as a plain number, so that it can still be shifted to server
    // time if the server clock is not known yet.
    body->pushTimeStamp("timeStamp", data->getLoginTimeStamp());
    body->push("loginTimes", static_cast<int32_t>(data->getLoginTimes()));
    // The flag separates the two groups: false fills the t1 levels, true the t2 levels, each for
    // categories 1 to 3.
    body->push("t1Cat1Lv", static_cast<int32_t>(data->getRoleCategoryLevel(1, false)));
    body->push("t1Cat2Lv", static_cast<int32_t>(data->getRoleCategoryLevel(2, false)));
    body->push("t1Cat3Lv", static_cast<int32_t>(data->getRoleCategoryLevel(3, false)));
    body->push("t2Cat1Lv", static_cast<int32_t>(data->getRoleCategoryLevel(1, true)));
    body->push("t2Cat2Lv", static_cast<int32_t>(data->getRoleCategoryLevel(2, true)));
    body->push("t2Cat3Lv", static_cast<int32_t>(data->getRoleCategoryLevel(3, true)));
    NetService::getInstance()->postMsg(msg);
}

void StatInfo::statLogout()
{
    GlobalData* data = GlobalData::getInstance();
    // Read once so that the stamp and the duration agree.
    const int now = getUtcTimeInSeconds();
    NetMsgBase* msg = makeStatMsg(kLogoutPath, UserEvent::SEND_LOGOUT_MSG);
    JsonObject* body = msg->getJsonObject();
    body->pushTimeStamp("timeStamp", now);
    // Both times are local, so the difference needs no shift: a login at 1000 and a logout at 1600
    // give 600.
    body->push("duration", static_cast<int32_t>(now - data->getLoginTimeStamp()));
    NetService::getInstance()->postMsg(msg);
}

void StatInfo::statBuyItemTry(int item, int source)
{
    NetMsgBase* msg = makeStatMsg(kBuyItemPath, UserEvent::NULL_MSG);
    JsonObject* body = msg->getJsonObject();
    body->push("it", static_cast<int32_t>(item));
    body->push("cnt", static_cast<int32_t>(1));
    body->push("src", static_cast<int32_t>(source));
    NetService::getInstance()->postMsg(msg);
}

void StatInfo::statBuyItemResult(int item, int source, bool bought)
{
    NetMsgBase* msg = makeStatMsg(kBuyItemRtPath, UserEvent::NULL_MSG);
    JsonObject* body = msg->getJsonObject();
    body->push("it", static_cast<int32_t>(item));
    body->push("cnt", static_cast<int32_t>(1));
    body->push("src", static_cast<int32_t>(source));
    // A result code, not a yes/no value: 0 means bought and 1 means not bought, the opposite sense
    // of "pass" in statGameDetail.
    body->push("rt", static_cast<int32_t>(bought ? 0 : 1));
    NetService::getInstance()->postMsg(msg);
}

void StatInfo::statGameDetail(bool passed)
{
    GlobalData* data = GlobalData::getInstance();
    const int now = getUtcTimeInSeconds();
    const int mode = data->getGameMode();
    const bool stageMode = mode == GlobalData::GAME_MODE_STAGE;
    // Adds the counts for both values of the flag, taken from the current level in stage mode and
    // from the mode otherwise: 2 and 1 give a replay of 3.
    const int replay = stageMode
        ? data->getLevelReplayTimes(data->getStageLevel(), false) + data->getLevelReplayTimes(data->getStageLevel(), true)
        : data->getModeReplayTimes(mode, false) + data->getModeReplayTimes(mode, true);

    NetMsgBase* msg = makeStatMsg(kGameStatPath, UserEvent::NULL_MSG);
    JsonObject* body = msg->getJsonObject();
    body->push("gameMode", static_cast<int32_t>(mode));
    body->pushTimeStamp("bt", data->getStatBeginTime());
    body->pushTimeStamp("et", now);
    body->push("duration", static_cast<int32_t>(now - data->getStatBeginTime()));
    // Outside stage mode 0 is sent instead of the level, which GlobalData may still hold.
    body->push("stageIndex", static_cast<int32_t>(stageMode ? data->getStageLevel() : 0));
    body->push("pass", static_cast<int32_t>(passed ? 1 : 0));
    body->push("replay", static_cast<int32_t>(replay));

    // In all four arrays a figure is known only by its position, so inserting or reordering one
    // changes the meaning of those after it. Here coins are 1 and revives 5.
    addFigureArray(body, "lefts",
                   {data->getNumOfCoins(), data->getNumOfLeaves(), data->getNumOfBananas(), data->getNumOfStones(),
                    data->getNumOfRevives()});
    addFigureArray(body, "produces",
                   {data->getStatLeafOutput(), data->getStatBananaOutput(), data->getStatStoneOutput(),
                    data->getStatBossOutput(), data->getStatCarrotOutput(), data->getStatLv2Output(),
                    data->getStatLv3Output(), data->getStatMushroomOutput(), data->getStatWingOutput()});
    // Same order as "produces", so equal positions can be compared: 6 is the Lv2 figure in both.
    addFigureArray(body, "collects",
                   {data->getStatLeafCollect(), data->getStatBananaCollect(), data->getStatStoneCollect(),
                    data->getStatBossCollect(), data->getStatCarrotCollect(), data->getStatLv2Collect(),
                    data->getStatLv3Collect(), data->getStatMushroomCollect(), data->getStatWingCollect()});
    // This order differs from the two arrays above: position 4 holds revives instead of the boss
    // figure, wings are at 6 instead of 9, and the coins spent come last at 7.
    addFigureArray(body, "uses",
                   {data->getStatLeafUse(), data->getStatBananaUse(), data->getStatStoneUse(),
                    data->getStatReviveUse(), data->getStatCarrotUse(), data->getStatWingUse(),
                    data->getCostOfCoins()});
    NetService::getInstance()->postMsg(msg);
}
