/*
 * Replaces the request's body with a copy; null or zero-length input empties it.
 */
#include "platform/io/HttpRequest.h"

namespace pf {

void HttpRequest::setRequestData(const char* data, size_t size)
{
    if (!data || size == 0) {
        m_data.clear();
        return;
    }
    m_data.assign(data, data + size);
}

} // namespace pf
