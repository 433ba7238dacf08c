// The outcome of one HttpRequest, handed to its callback on the game thread.
// Owned by the client and valid only while the callback runs.
// A request that never reached a server (refused, unreachable, timed out, name
// not found) has no response code (-1) and isSucceed() false.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pf {

class HttpRequest;

class HttpResponse {
public:
    explicit HttpResponse(HttpRequest* request) : m_request(request) {}

    HttpRequest* getHttpRequest() const { return m_request; }
    // True when the exchange completed and a status line was received, whatever the status.
    bool isSucceed() const { return m_succeed; }
    // The HTTP status, or -1 when no server answered.
    long getResponseCode() const { return m_responseCode; }
    bool hasResponse() const { return m_responseCode > 0; }
    const std::vector<char>& getResponseData() const { return m_data; }
    const std::string& getErrorBuffer() const { return m_error; }
    // True when the transfer was aborted because the body passed the client's
    // size bound: the server answered, with more than may be read.
    bool isOverSizeBound() const { return m_overSizeBound; }

    void setSucceed(bool succeed) { m_succeed = succeed; }
    void setResponseCode(long code) { m_responseCode = code; }
    void setResponseData(std::vector<char> data) { m_data = std::move(data); }
    void setErrorBuffer(const std::string& error) { m_error = error; }
    void setOverSizeBound(bool over) { m_overSizeBound = over; }

private:
    HttpRequest* m_request;
    bool m_succeed = false;
    long m_responseCode = -1;
    std::vector<char> m_data;
    std::string m_error;
    bool m_overSizeBound = false;
};

} // namespace pf
