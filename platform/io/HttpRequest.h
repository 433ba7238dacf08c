// One HTTP request for HttpClient: URL, method, header lines, body and the
// callback that receives the response on the game thread.
// Reference counted: the client retains it until its callback has run, so the
// caller may release its own reference right after HttpClient::send.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"

namespace pf {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    // Whole header lines such as "Content-Type: application/json".
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    // The body of a POST; copied.
    void setRequestData(const char* data, size_t size);
    const std::vector<char>& getRequestData() const { return m_data; }
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    void setResponseCallback(const Callback& callback) { m_callback = callback; }
    const Callback& getResponseCallback() const { return m_callback; }

private:
    std::string m_url;
    Type m_type = Type::GET;
    std::vector<std::string> m_headers;
    std::vector<char> m_data;
    std::string m_tag;
    Callback m_callback;
};

} // namespace pf
