#include "FileOperator.h"
#include "StringConvertInternal.h"

#include "RvSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VRX {

namespace {

QString LocalPath(const std::wstring &path)
{
    return QString::fromStdWString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QByteArray EncodedPath(const std::wstring &path)
{
    return QFile::encodeName(LocalPath(path));
}

// The open(2) flags of an fopen mode ("r", "w+", "ab", "rb+", "wx", ...); false for a mode
// fopen refuses.
bool OpenFlags(const std::string &mode, int *flags)
{
    if (mode.empty())
        return false;
    const bool update = mode.find('+') != std::string::npos;
    switch (mode[0]) {
    case 'r':
        *flags = update ? O_RDWR : O_RDONLY;
        break;
    case 'w':
        *flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        break;
    case 'a':
        *flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        break;
    default:
        return false;
    }
    if (mode.find('x') != std::string::npos)
        *flags |= O_EXCL;
    return true;
}

// Opens only a regular file (or a link to one). A named pipe would block the open until a
// writer came and a device could be anything, so the open never waits and anything else is
// closed again at once. -1 when refused or failed.
int OpenRegularFile(const std::wstring &path, int flags)
{
    const int fd = ::open(EncodedPath(path).constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

CFileOperator::CFileOperator()
    : m_pFile(nullptr)
{
}

CFileOperator::~CFileOperator()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

bool CFileOperator::OpenFile(std::wstring path, const wchar_t *mode)
{
    CloseFile();
    if (!mode)
        return false;
    const std::string narrowMode = Internal::EncodeUtf8(mode);
    int flags = 0;
    if (!OpenFlags(narrowMode, &flags))
        return false;
    const int fd = OpenRegularFile(path, flags);
    if (fd < 0)
        return false;
    m_pFile = ::fdopen(fd, narrowMode.c_str());
    if (!m_pFile)
        ::close(fd);
    return m_pFile != nullptr;
}

bool CFileOperator::ReadByte(char *buffer, size_t size)
{
    if (!m_pFile || !buffer || size == 0)
        return false;
    return std::fread(buffer, size, 1, m_pFile) == 1;
}

bool CFileOperator::WriteByte(const char *data, size_t size)
{
    if (!m_pFile || !data || size == 0)
        return false;
    return std::fwrite(data, size, 1, m_pFile) == 1;
}

bool CFileOperator::ReadLine(std::string &line)
{
    line.clear();
    if (!m_pFile)
        return false;
    // Byte by byte rather than fgets: a zero byte inside a line must not cut it short.
    while (line.size() < LineBufferSize - 1) {
        const int ch = std::getc(m_pFile);
        if (ch == EOF)
            break;
        line.push_back(char(ch));
        if (ch == '\n')
            break;
    }
    return !line.empty();
}

bool CFileOperator::WriteLine(const std::string &line)
{
    const bool text = line.empty() || WriteByte(line.data(), line.size());
    const bool feed = WriteByte("\n", 1);
    return text && feed;
}

void CFileOperator::CloseFile()
{
    if (!m_pFile)
        return;
    std::fclose(m_pFile);
    m_pFile = nullptr;
}

uint64_t CFileOperator::GetFileSize(FILE *stream)
{
    if (!stream)
        return 0;
    const off_t position = ftello(stream);
    if (position < 0 || fseeko(stream, 0, SEEK_END) != 0)
        return 0;
    const off_t size = ftello(stream);
    fseeko(stream, position, SEEK_SET);
    return size < 0 ? 0 : uint64_t(size);
}

uint64_t CFileOperator::GetFileSize(std::wstring path)
{
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0)
        return 0;
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    return known && info.st_size > 0 ? uint64_t(info.st_size) : 0;
}

bool CFileOperator::RemoveFile(std::wstring path)
{
    return ::unlink(EncodedPath(path).constData()) == 0;
}

bool CFileOperator::RemoveDir(std::wstring folder, RemoveDirCallback callback, void *user)
{
    QString text = LocalPath(folder);
    if (text.isEmpty())
        return false;
    if (text.size() > 1 && text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const QFileInfo info(text);
    // A missing folder is a failure here, and a link is never taken for the folder it names.
    if (info.isSymLink() || !info.isDir() || RvSystem::IsProtectedFolder(text))
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const RvSystem::RemoveReport report = [&](const QString &path, bool removed, bool isFolder) {
        if (!callback)
            return;
        // Named as the caller named the folder, not as the removal resolved it.
        const QString child = text + QLatin1Char('/') + QDir(clean).relativeFilePath(path);
        callback(child.toStdWString(), removed, isFolder ? SE_FILE_ATTRIBUTE_DIRECTORY : SE_FILE_ATTRIBUTE_FILE,
                 user);
    };
    return RvSystem::RemoveTree(clean, RvSystem::RemoveScope::Folder, RvSystem::KeepRule(), report)
        && !QFileInfo::exists(clean);
}

std::wstring CFileOperator::FullPathGetName(std::wstring path)
{
    // As Windows splits a path: an optional drive, the folder up to the last separator, then
    // the name up to the last ".".
    size_t start = path.size() >= 2 && path[1] == L':' ? 2 : 0;
    const size_t separator = path.find_last_of(L"/\\");
    if (separator != std::wstring::npos && separator >= start)
        start = separator + 1;
    std::wstring name = path.substr(start);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.resize(dot);
    return name;
}

} // namespace VRX
