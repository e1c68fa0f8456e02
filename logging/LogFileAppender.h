#pragma once
// log4cpp file appenders that also take a wide file name and offer every formatted line
// to the module's line scrambler. Lines are written as they are: LF only, no text mode.
#include <log4cpp/FileAppender.hh>

#include <string>

class LogFileAppender : public log4cpp::FileAppender
{
public:
    LogFileAppender(const std::string &name, const std::string &fileName,
                    bool append = true, mode_t mode = 00644);
    LogFileAppender(const std::string &name, const std::wstring &fileName,
                    bool append = true, mode_t mode = 00644);

    // A wide-named appender keeps its file: reopening changes nothing and succeeds.
    bool reopen() override;

    int fd() const { return _fd; }

protected:
    void _append(const log4cpp::LoggingEvent &event) override;

    // The file's path as the system takes it (UTF-8); from whichever name was given.
    std::string filePath() const;
    void openFile();

    std::string m_fileName;
    std::wstring m_wideFileName;
};

class LogRollingFileAppender : public LogFileAppender
{
public:
    LogRollingFileAppender(const std::string &name, const std::string &fileName,
                           size_t maxFileSize = 10 * 1024 * 1024, unsigned int maxBackupIndex = 1,
                           bool append = true, mode_t mode = 00644);
    LogRollingFileAppender(const std::string &name, const std::wstring &fileName,
                           size_t maxFileSize = 10 * 1024 * 1024, unsigned int maxBackupIndex = 1,
                           bool append = true, mode_t mode = 00644);

    virtual void rollOver();

    unsigned int getMaxBackupIndex() const { return m_maxBackupIndex; }
    size_t getMaxFileSize() const { return m_maxFileSize; }

protected:
    void _append(const log4cpp::LoggingEvent &event) override;

private:
    void setBackups(unsigned int maxBackupIndex);
    std::string backupName(const std::string &file, unsigned int index) const;

    unsigned int m_maxBackupIndex = 1;
    int m_maxBackupIndexWidth = 1;
    size_t m_maxFileSize;
};
