// One server reply: its bytes, the parsed JSON tree, the echoed message number
// and, once matched to its request, the name of the event that delivers it.
#pragma once

#include <string>

#include "net/CharBuffer.h"

namespace pf {
class Json;
}

class NetMsgResult {
public:
    // Takes the buffer (zero-terminated text) and parses it.
    explicit NetMsgResult(CharBuffer* raw);
    virtual ~NetMsgResult();
    NetMsgResult(const NetMsgResult&) = delete;
    NetMsgResult& operator=(const NetMsgResult&) = delete;

    // The root, or null when the text is not JSON; freed with the result.
    pf::Json* getJson() const { return m_root; }
    // "msgNo" in decimal; empty when the text is not JSON or carries no numeric
    // "msgNo", so that such a reply matches no request.
    const std::string& getMsgUid() const { return m_msgUid; }
    const std::string& getMsgName() const { return m_msgName; }
    void setMsgName(const std::string& name) { m_msgName = name; }
    const CharBuffer* getRaw() const { return m_raw; }

private:
    CharBuffer* m_raw;
    pf::Json* m_root;
    std::string m_msgName;
    std::string m_msgUid;
};
