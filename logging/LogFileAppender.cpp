/*
 * Writes formatted log lines to a file descriptor and, in the rolling variant, moves a full file
 * aside under a numbered name. The constructors give the base class no descriptor and open the
 * file themselves, from a narrow or a wide name. A line goes from the layout to the line
 * scrambler, and is written plainly if the scrambler does not take it. A descriptor of -1 means no
 * open file, and lines are then dropped.
 */
#include "logging/LogFileAppender.h"

#include "logging/LogFront.h"
#include "logging/LogLineScrambler.h"
#include "logging/LogRoutines.h"

#include <log4cpp/Layout.hh>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int OpenFlags(bool append)
{
    return O_CREAT | O_APPEND | O_WRONLY | (append ? 0 : O_TRUNC);
}

void WriteAll(int fd, const std::string &text)
{
    const char *data = text.data();
    size_t size = text.size();
    // write() may take just part of the text, so the rest is offered again: 100 bytes with 60
    // taken leaves 40 for the next turn. An interrupted call is repeated; other errors, or no
    // progress, give up the remainder.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

} // namespace

LogFileAppender::LogFileAppender(const std::string &name, const std::string &fileName,
                                 bool append, mode_t mode)
    : log4cpp::FileAppender(name, -1), m_fileName(fileName)
{
    _flags = OpenFlags(append);
    _mode = mode;
    openFile();
}

LogFileAppender::LogFileAppender(const std::string &name, const std::wstring &fileName,
                                 bool append, mode_t mode)
    : log4cpp::FileAppender(name, -1), m_wideFileName(fileName)
{
    _flags = OpenFlags(append);
    _mode = mode;
    openFile();
}

std::string LogFileAppender::filePath() const
{
    return m_fileName.empty() ? StrWToA(m_wideFileName) : m_fileName;
}

void LogFileAppender::openFile()
{
    const std::string path = filePath();
    // Close-on-exec keeps programs started from this process from inheriting the log's descriptor.
    _fd = path.empty() ? -1 : ::open(path.c_str(), _flags | O_CLOEXEC, _mode);
}

bool LogFileAppender::reopen()
{
    if (m_fileName.empty())
        return true;
    // The new descriptor is opened before the old one is closed, so a failure leaves logging on
    // the old file.
    const int fd = ::open(m_fileName.c_str(), _flags | O_CLOEXEC, _mode);
    if (fd < 0)
        return false;
    if (_fd != -1)
        ::close(_fd);
    _fd = fd;
    return true;
}

void LogFileAppender::_append(const log4cpp::LoggingEvent &event)
{
    if (_fd == -1)
        return;
    std::string line = _getLayout().format(event);
    if (!GetLogLineScrambler().WriteScrambled(_fd, line))
        WriteAll(_fd, line);
}

LogRollingFileAppender::LogRollingFileAppender(const std::string &name, const std::string &fileName,
                                               size_t maxFileSize, unsigned int maxBackupIndex,
                                               bool append, mode_t mode)
    : LogFileAppender(name, fileName, append, mode), m_maxFileSize(maxFileSize)
{
    setBackups(maxBackupIndex);
}

LogRollingFileAppender::LogRollingFileAppender(const std::string &name, const std::wstring &fileName,
                                               size_t maxFileSize, unsigned int maxBackupIndex,
                                               bool append, mode_t mode)
    : LogFileAppender(name, fileName, append, mode), m_maxFileSize(maxFileSize)
{
    setBackups(maxBackupIndex);
}

void LogRollingFileAppender::setBackups(unsigned int maxBackupIndex)
{
    // At least one backup is kept; rollOver() relies on this when it subtracts 1 from the unsigned
    // index.
    m_maxBackupIndex = maxBackupIndex > 0 ? maxBackupIndex : 1;
    m_maxBackupIndexWidth = int(std::to_string(m_maxBackupIndex).size());
}

std::string LogRollingFileAppender::backupName(const std::string &file, unsigned int index) const
{
    // Indices are padded with zeros to the width of the highest one: with 12 backups, index 3 of
    // "x.log" is "x.log.03".
    return FormatStringA("%s.%0*u", file.c_str(), m_maxBackupIndexWidth, index);
}

void LogRollingFileAppender::rollOver()
{
    if (_fd != -1) {
        ::close(_fd);
        _fd = -1;
    }
    // Both names lead to the same kind of path here; only one of them is ever set.
    const std::string file = filePath();
    if (!file.empty()) {
        std::string last = backupName(file, m_maxBackupIndex);
        std::remove(last.c_str());
        // Goes from the oldest down so that no name is overwritten before it has moved. With 3
        // backups, .3 is removed, .2 becomes .3, .1 becomes .2 and the current file becomes .1.
        // With 1 backup the loop does not run.
        for (unsigned int i = m_maxBackupIndex - 1; i > 0; --i) {
            const std::string older = backupName(file, i);
            std::rename(older.c_str(), last.c_str());
            last = older;
        }
        std::rename(file.c_str(), last.c_str());
    }
    openFile();
}

void LogRollingFileAppender::_append(const log4cpp::LoggingEvent &event)
{
    if (_fd == -1)
        return;
    LogFileAppender::_append(event);
    // The size is checked after the write, so a line is not split between files and a file can
    // pass the limit by its last line. If the offset cannot be read, no roll-over takes place.
    const off_t offset = ::lseek(_fd, 0, SEEK_END);
    if (offset >= 0 && size_t(offset) >= m_maxFileSize)
        rollOver();
}
