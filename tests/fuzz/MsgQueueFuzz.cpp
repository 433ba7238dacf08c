// The queue file reader on any text: load, save, load again; the second save
// must equal the first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/NetChannel.h"
#include "net/NetService.h"

namespace {

// The text NetService::saveMsgQueue writes for the two channels.
std::string saveText(NetChannel& game, NetChannel& log)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<root version=\"1.0.0\">";
    game.saveMsgQueue(text);
    log.saveMsgQueue(text);
    text += "\r</root>";
    return text;
}

std::string loadAndSave(const std::string& text)
{
    std::vector<NetMsgBase*> gameMsgs;
    std::vector<NetMsgBase*> logMsgs;
    NetService::parseMsgQueue(text, gameMsgs, logMsgs);
    NetChannel game;
    NetChannel log;
    game.loadMsgQueue(gameMsgs);
    log.loadMsgQueue(logMsgs);
    return saveText(game, log);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string first = loadAndSave(std::string(reinterpret_cast<const char*>(data), size));
    const std::string second = loadAndSave(first);
    if (first != second)
        __builtin_trap();
    return 0;
}
