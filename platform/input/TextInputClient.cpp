#include "platform/input/TextInputClient.h"

#include "platform/input/InputMethod.h"

namespace pf {

TextInputClient::TextInputClient()
{
    InputMethod::getInstance()->addClient(this);
}

TextInputClient::~TextInputClient()
{
    // The derived part is gone: no didDetach call, just forget the client.
    InputMethod::getInstance()->removeClient(this);
}

bool TextInputClient::attachWithIME()
{
    return InputMethod::getInstance()->attach(this);
}

bool TextInputClient::detachWithIME()
{
    return InputMethod::getInstance()->detach(this);
}

bool TextInputClient::isAttachedWithIME() const
{
    return InputMethod::getInstance()->getAttachedClient() == this;
}

} // namespace pf
