#pragma once
// Writes an entry's bytes on a thread of its own while the next block is being read and
// inflated: the reader fills a free buffer, sums its CRC and hands it over; the writer writes
// it out. Internal to the zip extractor.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ZVFoundation {

class ZipBlockWriter
{
public:
    static constexpr size_t kBlockSize = 128 * 1024;
    static constexpr int kBlocks = 32;

    ZipBlockWriter();
    ~ZipBlockWriter();
    ZipBlockWriter(const ZipBlockWriter &) = delete;
    ZipBlockWriter &operator=(const ZipBlockWriter &) = delete;

    // Starts an entry written to fd; the writer must be idle.
    void Begin(int fd);
    // A free buffer of kBlockSize bytes, or null once the entry's writing failed.
    char *Acquire();
    // Hands over the first `length` bytes of the buffer Acquire returned.
    void Submit(char *buffer, size_t length);
    // Gives back an acquired buffer unwritten.
    void Release(char *buffer);
    // Waits until everything submitted is written. 0 or the errno of the first failure; crc
    // covers every submitted byte, bytes counts those written.
    int Finish(uint32_t *crc, uint64_t *bytes);

    // Test seam: every write fails with `error` once `bytes` more bytes were written in total
    // (negative: never).
    static void SetWriteFault(int64_t bytes, int error);

private:
    struct Item { char *data; size_t length; };
    void run();
    static bool writeAll(int fd, const char *data, size_t length);

    std::vector<std::unique_ptr<char[]>> m_storage;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<char *> m_free;
    std::deque<Item> m_full;
    bool m_busy = false;      // the writer holds an item outside the queue
    bool m_stop = false;
    int m_fd = -1;
    int m_error = 0;
    uint32_t m_crc = 0;       // only the submitting thread touches it
    uint64_t m_bytes = 0;
    std::thread m_thread;
};

} // namespace ZVFoundation
