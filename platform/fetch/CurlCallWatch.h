#pragma once
// Ends a transfer that curl holds inside one call past its time limit. Curl reads a proxy's
// answer to CONNECT (a 407's body, however long) without returning while bytes keep coming, so no
// timer of the reply's thread can fire then; this watch runs on a thread of its own and shuts the
// transfer's sockets down, after which curl's next read fails and the call returns.
#include <chrono>
#include <curl/curl.h>

namespace RvFetch {

class CurlCallWatch
{
public:
    using Clock = std::chrono::steady_clock;

    CurlCallWatch();
    ~CurlCallWatch();
    CurlCallWatch(const CurlCallWatch &) = delete;
    CurlCallWatch &operator=(const CurlCallWatch &) = delete;

    // The easy handle's sockets are opened and closed through the watch, so it never touches a
    // descriptor that is closed or taken by another.
    void Attach(CURL *easy);

    // Around every call into curl that may read: a call still running at `deadline` (or
    // kLeastCallMs after it began, whichever is later) has its sockets shut down. End() says
    // whether that happened during this call.
    void Begin(Clock::time_point deadline);
    bool End();

    // However late the deadline, a call gets this long before its sockets are shut.
    static constexpr int kLeastCallMs = 200;

    // What the watch knows of one reply; its own.
    struct Entry;

private:
    static curl_socket_t OnOpen(void *user, curlsocktype purpose, curl_sockaddr *address);
    static int OnClose(void *user, curl_socket_t socket);

    Entry *m_entry;
};

}
