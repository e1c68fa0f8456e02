/*
 * Shuts a curl handle's sockets from one process-wide thread when a call into curl outlasts its
 * deadline. Attach makes curl open and close sockets through two callbacks that keep the handle's
 * entry current, Begin and End mark the span in which those sockets may be shut, and the thread
 * sleeps until the earliest deadline among the running calls. The entries' fields are read and
 * written under the one watcher mutex, by the calling threads and the watching thread alike.
 */
#include "CurlCallWatch.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

struct RvFetch::CurlCallWatch::Entry
{
    std::vector<curl_socket_t> sockets;
    bool inCall = false;
    // Keeps a due entry from being shut again on later wakes of the same call; it stays set after
    // End until the next Begin clears it.
    bool shut = false;
    Clock::time_point shutAt;
};

namespace {

using Clock = RvFetch::CurlCallWatch::Clock;
using Entry = RvFetch::CurlCallWatch::Entry;

// One thread for every reply of the process; it sleeps until a call it watches is due.
class Watcher
{
public:
    static Watcher &Instance()
    {
        // Never destroyed: replies may end while the process exits.
        static Watcher *watcher = new Watcher;
        return *watcher;
    }

    std::mutex mutex;
    std::set<Entry *> entries;

    // With the mutex held.
    void Due(Clock::time_point when)
    {
        // A later deadline needs no wake, since the thread wakes earlier anyway and then works out
        // the next time from all entries.
        if (when < m_nextWake) {
            m_nextWake = when;
            m_wake.notify_one();
        }
    }

private:
    Watcher()
    {
        std::thread([this] { Run(); }).detach();
    }

    void Run()
    {
        pthread_setname_np(pthread_self(), "rv-curl-watch");
        // Released only inside the waits, so no Begin can fall between the scan and the wait and
        // have its notify lost.
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            const Clock::time_point now = Clock::now();
            Clock::time_point next = Clock::time_point::max();
            for (Entry *entry : entries) {
                if (!entry->inCall || entry->shut)
                    continue;
                if (entry->shutAt <= now) {
                    // shutdown leaves the descriptor open, so curl still has to close it through
                    // OnClose.
                    entry->shut = true;
                    for (curl_socket_t socket : entry->sockets)
                        shutdown(socket, SHUT_RDWR);
                } else {
                    next = std::min(next, entry->shutAt);
                }
            }
            m_nextWake = next;
            if (next == Clock::time_point::max())
                m_wake.wait(lock);
            else
                m_wake.wait_until(lock, next);
        }
    }

    std::condition_variable m_wake;
    Clock::time_point m_nextWake = Clock::time_point::max();
};

}

RvFetch::CurlCallWatch::CurlCallWatch() : m_entry(new Entry)
{
    Watcher &watcher = Watcher::Instance();
    std::lock_guard<std::mutex> lock(watcher.mutex);
    watcher.entries.insert(m_entry);
}

// Curl's socket callbacks hold the entry as their user data, so the handle's sockets must be
// closed before the watch goes.
RvFetch::CurlCallWatch::~CurlCallWatch()
{
    Watcher &watcher = Watcher::Instance();
    {
        std::lock_guard<std::mutex> lock(watcher.mutex);
        watcher.entries.erase(m_entry);
    }
    delete m_entry;
}

void RvFetch::CurlCallWatch::Attach(CURL *easy)
{
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &CurlCallWatch::OnOpen);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, m_entry);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &CurlCallWatch::OnClose);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, m_entry);
}

void RvFetch::CurlCallWatch::Begin(Clock::time_point deadline)
{
    Watcher &watcher = Watcher::Instance();
    std::lock_guard<std::mutex> lock(watcher.mutex);
    m_entry->inCall = true;
    m_entry->shut = false;
    // With the least time of 200 ms, a deadline 50 ms in the past becomes now + 200 ms, while one
    // 3 s ahead stands.
    m_entry->shutAt = std::max(deadline, Clock::now() + std::chrono::milliseconds(kLeastCallMs));
    watcher.Due(m_entry->shutAt);
}

bool RvFetch::CurlCallWatch::End()
{
    Watcher &watcher = Watcher::Instance();
    std::lock_guard<std::mutex> lock(watcher.mutex);
    m_entry->inCall = false;
    return m_entry->shut;
}

curl_socket_t RvFetch::CurlCallWatch::OnOpen(void *user, curlsocktype, curl_sockaddr *address)
{
    // The close-on-exec flag keeps a program started by this process from inheriting the socket.
    const curl_socket_t socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket == CURL_SOCKET_BAD)
        return socket;
    Watcher &watcher = Watcher::Instance();
    std::lock_guard<std::mutex> lock(watcher.mutex);
    static_cast<Entry *>(user)->sockets.push_back(socket);
    return socket;
}

int RvFetch::CurlCallWatch::OnClose(void *user, curl_socket_t socket)
{
    Watcher &watcher = Watcher::Instance();
    // Closed under the lock: the watch never shuts a number that another descriptor took since.
    std::lock_guard<std::mutex> lock(watcher.mutex);
    auto &sockets = static_cast<Entry *>(user)->sockets;
    sockets.erase(std::remove(sockets.begin(), sockets.end(), socket), sockets.end());
    return ::close(socket);
}
