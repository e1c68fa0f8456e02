/*
 * Writes blocks to a file descriptor on a background thread, so that filling one buffer overlaps
 * with writing another. A fixed set of buffers circulates: Acquire takes one from the free list,
 * Submit queues it, and the thread writes it and puts it back. One submitting thread calls Begin,
 * then Acquire with Submit or Release for each block, then Finish. After a write error the thread
 * keeps emptying the queue without writing, so waiting callers still wake up.
 */
#include "ZipBlockWriter.h"
#include "ZipCrc32.h"
#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace ZVFoundation {
namespace {

// Bytes left before the injected fault, shared by all writers.
std::atomic<int64_t> g_faultAfter{-1};
std::atomic<int> g_faultError{0};

} // namespace

// The error is stored first, so a thread that sees the new limit also sees its errno.
void ZipBlockWriter::SetWriteFault(int64_t bytes, int error)
{
    g_faultError = error;
    g_faultAfter = bytes;
}

ZipBlockWriter::ZipBlockWriter()
{
    for (int i = 0; i < kBlocks; ++i) {
        m_storage.emplace_back(new char[kBlockSize]);
        m_free.push_back(m_storage.back().get());
    }
    // Started last, once the buffers are in place.
    m_thread = std::thread([this] { run(); });
}

// run() returns only on an empty queue, so blocks already submitted are still handled before the
// join.
ZipBlockWriter::~ZipBlockWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void ZipBlockWriter::Begin(int fd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fd = fd;
    m_error = 0;
    m_crc = 0;
    m_bytes = 0;
}

// Waiting for a free buffer caps memory at 32 blocks of 128 KiB, 4 MiB. An error wins over a free
// buffer, so the reader stops early.
char *ZipBlockWriter::Acquire()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_free.empty() || m_error != 0; });
    if (m_error != 0)
        return nullptr;
    char *buffer = m_free.back();
    m_free.pop_back();
    return buffer;
}

void ZipBlockWriter::Submit(char *buffer, size_t length)
{
    // Summed here, while the block is still in this core's cache; the writer thread is the
    // busier one, copying into the page cache.
    m_crc = ZipCrc32(m_crc, buffer, length);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_full.push_back({buffer, length});
    }
    m_changed.notify_all();
}

void ZipBlockWriter::Release(char *buffer)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(buffer);
    }
    m_changed.notify_all();
}

int ZipBlockWriter::Finish(uint32_t *crc, uint64_t *bytes)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The queue is already empty while its last block is being written, hence the test of m_busy.
    m_changed.wait(lock, [this] { return m_full.empty() && !m_busy; });
    *crc = m_crc;
    *bytes = m_bytes;
    m_fd = -1;
    return m_error;
}

bool ZipBlockWriter::writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const int64_t faultAfter = g_faultAfter;
        // With 100 bytes left and 300 to write, this turn writes 100 and the next one fails.
        if (faultAfter >= 0 && int64_t(length) > faultAfter) {
            if (faultAfter == 0) {
                errno = g_faultError;
                return false;
            }
            length = size_t(faultAfter); // write what fits, fail on the rest
        }
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (faultAfter >= 0)
            g_faultAfter = faultAfter - written;
        data += written;
        length -= size_t(written);
    }
    return true;
}

void ZipBlockWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_full.empty(); });
        if (m_full.empty())
            return; // stopping, nothing left
        const Item item = m_full.front();
        m_full.pop_front();
        const bool failed = m_error != 0;
        const int fd = m_fd;
        m_busy = true;
        // Unlocked during the write, so the submitting thread can go on queuing.
        lock.unlock();

        int error = 0;
        if (!failed && !writeAll(fd, item.data, item.length))
            error = errno ? errno : EIO;

        lock.lock();
        if (!failed) {
            m_bytes += item.length;
            if (error != 0)
                m_error = error;
        }
        m_busy = false;
        m_free.push_back(item.data);
        m_changed.notify_all();
    }
}

} // namespace ZVFoundation
