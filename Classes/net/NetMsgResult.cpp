#include "net/NetMsgResult.h"

#include "platform/io/Json.h"

NetMsgResult::NetMsgResult(CharBuffer* raw) : m_raw(raw), m_root(nullptr)
{
    if (!m_raw)
        return;
    m_root = pf::Json::parse(m_raw->getBuffer());
    if (!m_root)
        return;
    // A missing number must not read as 0, or it would match the request numbered 0.
    const pf::Json* number = m_root->getItem("msgNo");
    if (number && number->type == pf::Json::Type::Number)
        m_msgUid = std::to_string(number->valueInt);
}

NetMsgResult::~NetMsgResult()
{
    pf::Json::dispose(m_root);
    delete m_raw;
}
