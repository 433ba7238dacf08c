// A server reply on any bytes, through the channel's completion path and the
// delivery of its event. The first byte picks the status, the second the
// response flags and the request kind, the rest is the body.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ParamEvent.h"
#include "net/NetChannel.h"
#include "net/NetMsgBase.h"
#include "net/NetMsgResult.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/HttpResponse.h"
#include "platform/io/Json.h"
#include "platform/base/Log.h"

namespace {

const char* const kReplyEvent = "fuzz_reply";

// Reads a reply the way the handlers do: the result code, the data object and
// its members of every type.
unsigned readReply(const pf::Json* node, int depth)
{
    if (node == nullptr || depth > 64)
        return 0;
    unsigned seen = unsigned(node->getInt("rt", -1)) + unsigned(node->getString("token", "").size())
        + (node->getFloat("serverTime", 0.0f) > 0.0f ? 1u : 0u);
    for (int i = 0; i < node->size && i < 64; ++i)
        seen += readReply(node->getArrayItem(i), depth + 1);
    return seen;
}

unsigned s_delivered = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    pf::setLogLevel(pf::LogLevel::Error);
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(kReplyEvent, [](pf::EventCustom* event) {
        auto* result = static_cast<NetMsgResult*>(event->getUserData());
        auto* root = static_cast<pf::Json*>(static_cast<ParamEvent*>(event)->getParam2());
        s_delivered += unsigned(result->getMsgUid().size()) + readReply(root, 0)
            + readReply(root ? root->getItem("data") : nullptr, 0);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const long kCodes[] = {200, 201, 204, 299, 300, 404, 500, 503, 599, 0, -1};
    const long code = kCodes[data[0] % (sizeof kCodes / sizeof kCodes[0])];
    const uint8_t flags = data[1];

    NetChannel channel;
    NetMsgBase* msg = NetMsgBase::create("/api/users", kReplyEvent, (flags & 2) ? -1 : 1);
    msg->setDiscardable((flags & 4) == 0);
    msg->setMsgUid("7");
    channel.loadMsgQueue({msg});

    pf::HttpResponse response(nullptr);
    response.setSucceed((flags & 1) != 0);
    response.setResponseCode(code);
    response.setResponseData(std::vector<char>(data + 2, data + size));
    channel.onHttpRequestCompleted(nullptr, (flags & 8) ? nullptr : &response);
    // A negative step raises the send timer, so the tick delivers without sending.
    channel.advance(-1000.0f);
    return 0;
}
