// The versus layers' search for the next rival: a request to the game server
// for the rank one better than the current rival's (random ranks 2..50 once the
// top was asked for), the reply (or a built-in rival) into the versus state,
// and the rival's return no earlier than 3 s after the request. A plain record
// of the four fields the versus layers keep; the layer owns it.
#pragma once

class UnitBase;
namespace pf {
class EventCustom;
}

struct tagRIVAL_CYCLE
{
    static constexpr float kIdle = 172800.0f;
    static constexpr float kSearchTime = 3.0f;
    static constexpr int kTopRank = 99999999;
    static constexpr int kBuiltInRank = 100000000;

    float rivalTimer = kIdle;
    bool rivalReady = false;
    int rivalRank = -1;
    bool randomSearch = false;

    // The rank the next search asks for; updates rivalRank and randomSearch.
    int nextTargetRank();
    // Ignored unless rivalTimer > 3; posts "/api/searchnexttarget". True when sent.
    bool request(bool wolfSide);
    // Fills the versus state's rival record from the reply's JSON root (the
    // event's second parameter) or with the side's built-in rival.
    void reply(pf::EventCustom* event, bool wolfSide);
    // After rivalTimer was lowered: true (and back to idle) when the rival may
    // return now.
    bool takeReturn(const UnitBase* hero);
    // GlobalData::rivalSpeed from the rival record; `rivalWolfTable` is true on
    // the rabbit side.
    static void updateRivalState(bool rivalWolfTable);
};
