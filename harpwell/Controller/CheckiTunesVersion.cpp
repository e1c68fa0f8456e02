#include "CheckiTunesVersion.h"
#include "HarpwellTrace.h"

#include "Common/AppConfig.h"
#include "RvSystem.h"
#include "SmallDocumentFetch.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char kReplyFunction[] = "CCheckiTunesVersion::SlotGetVersionInfo";
const char kVersionDocumentPath[] = "/files/wrenmoor/iTunesDownloadUrl.xml";

void TraceReply(const QString &text)
{
    WriteLogA(kReplyFunction, __FILE__, __LINE__, 1, "%s", text.toUtf8().constData());
}

// The version document as a walk over its tokens: the root's first child node is the list,
// the list's element children up to the first node of another kind are the entries, and an
// entry's element children are its fields with their whole text.
class VersionDocumentReader
{
public:
    bool Read(const QString &text, VersionEntries *entries)
    {
        QXmlStreamReader xml(text);
        int depth = 0;
        bool rootChildSeen = false;   // the root's first child node has been met
        bool inList = false;          // inside the list element
        bool walking = false;         // entries are still being taken
        bool inField = false;
        QString fieldName, fieldText;
        VersionEntries out;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
                // No declarations from outside: entity tricks have nothing to work with.
                return false;
            case QXmlStreamReader::StartElement:
                if (++depth > CCheckiTunesVersion::kMaxDocumentDepth)
                    return false;
                if (depth == 2) {
                    inList = !rootChildSeen;
                    walking = inList;
                    rootChildSeen = true;
                } else if (depth == 3 && inList && walking) {
                    out.append(STVersionEntry());
                } else if (depth == 4 && inList && walking) {
                    inField = true;
                    fieldName = xml.name().toString();
                    fieldText.clear();
                }
                break;
            case QXmlStreamReader::EndElement:
                if (depth == 4 && inField) {
                    out.last().fields.append(qMakePair(fieldName, fieldText));
                    inField = false;
                } else if (depth == 2) {
                    inList = false;
                }
                --depth;
                break;
            case QXmlStreamReader::Characters:
                if (xml.isWhitespace())
                    break;
                if (inField)
                    fieldText += xml.text();
                else
                    OtherNode(depth, &rootChildSeen, inList, &walking);
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
            case QXmlStreamReader::EntityReference:
                if (!inField)
                    OtherNode(depth, &rootChildSeen, inList, &walking);
                break;
            default:
                break;
            }
        }
        if (xml.hasError())
            return false;
        *entries = out;
        return true;
    }

private:
    // A node that is not an element: as the root's first child there is no list; between
    // entries it ends the walk.
    static void OtherNode(int depth, bool *rootChildSeen, bool inList, bool *walking)
    {
        if (depth == 1)
            *rootChildSeen = true;
        else if (depth == 2 && inList)
            *walking = false;
    }
};

} // namespace

CCheckiTunesVersion::CCheckiTunesVersion(QObject *parent)
    : QObject(parent), m_strOSName(GetOSName())
{
    qRegisterMetaType<QNetworkReply *>("QNetworkReply*");
}

CCheckiTunesVersion *CCheckiTunesVersion::GetInstance()
{
    static CCheckiTunesVersion *instance = new CCheckiTunesVersion(QCoreApplication::instance());
    return instance;
}

void CCheckiTunesVersion::SetLocalVersion(QString version)
{
    m_strLocalVersion = version;
}

void CCheckiTunesVersion::SetCheckMode(bool mode)
{
    m_bCheckMode = mode;
}

QString CCheckiTunesVersion::GetDownloadUrl()
{
    return m_strUrl;
}

QUrl CCheckiTunesVersion::VersionDocumentUrl()
{
    const QString service = CAppConfig::Value(ConfigKey::DownloadService).trimmed();
    if (service.isEmpty())
        return QUrl();
    QUrl url(service);
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String(kVersionDocumentPath));
    return CAppConfig::IsServiceUrlAllowed(url) ? url : QUrl();
}

void CCheckiTunesVersion::StartCheckVersion()
{
    const QUrl url = VersionDocumentUrl();
    if (!url.isValid() || url.isEmpty()) {
        // Told later, as a reply would be, so callers see one order whatever happens.
        QMetaObject::invokeMethod(this, [this] {
            ReportFailedRequest(QStringLiteral("no allowed download service address"));
        }, Qt::QueuedConnection);
        return;
    }
    if (!m_pManager) {
        m_pManager = new QNetworkAccessManager(this);
        connect(m_pManager, &QNetworkAccessManager::finished, this, &CCheckiTunesVersion::SlotGetVersionInfo);
    }
    RvFetch::GetSmallDocument(m_pManager, url);
}

void CCheckiTunesVersion::SlotGetVersionInfo(QNetworkReply *rep)
{
    m_strDownVersion.clear();
    m_strUrl.clear();
    m_strHash.clear();
    if (!rep)
        return;
    rep->deleteLater();
    const QByteArray body = RvFetch::ReadSmallDocument(rep);
    const QString failure = RvFetch::FailureText(rep);
    if (!failure.isEmpty()) {
        ReportFailedRequest(failure);
        return;
    }

    VersionEntries entries;
    ParseVersionDocument(body, &entries);
    if (m_strOSName == QLatin1String("Windows 10"))
        m_strDownVersion = GetFirstTagValue(entries, QStringLiteral("Version"));
    else
        m_strDownVersion = QStringLiteral("12.10.11.2");
    TraceReply(QStringLiteral("window info :%1").arg(m_strOSName));
    const QString bits = IsWin64() ? QStringLiteral("64") : QStringLiteral("32");
    m_strUrl = GetTagValueByVersion(entries, QStringLiteral("iTunes%1DownloadUrl").arg(bits), m_strDownVersion);
    m_strHash = GetTagValueByVersion(entries, QStringLiteral("iTunes%1SetupHash").arg(bits), m_strDownVersion);
    const bool bOK = m_strLocalVersion.isEmpty() ? false : CompareVersion(m_strLocalVersion, m_strDownVersion);
    TraceReply(QStringLiteral("bOK:%1, local version:%2, downVersion:%3")
                   .arg(bOK ? 1 : 0).arg(m_strLocalVersion, m_strDownVersion));
    Finish(bOK);
}

void CCheckiTunesVersion::ReportFailedRequest(const QString &reason)
{
    // Callers read true as "nothing to update"; the log keeps the failure apart, and with the
    // address left empty no installer is fetched from a failed check.
    m_strDownVersion.clear();
    m_strUrl.clear();
    m_strHash.clear();
    TraceReply(QStringLiteral("version request failed (%1); the installed version is kept").arg(reason));
    Finish(true);
}

void CCheckiTunesVersion::Finish(bool bOK)
{
    emit SignalCheckVersion(bOK);
    if (m_bCheckMode)
        emit SignalUpdateUrl();
}

bool CCheckiTunesVersion::CompareVersion(QString local, QString target)
{
    if (local == target)
        return true;
    if (local.isEmpty() || target.isEmpty())
        return true;
    const QStringList a = local.split(QLatin1Char('.'));
    const QStringList b = target.split(QLatin1Char('.'));
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        const qlonglong x = a.at(i).toLongLong();
        const qlonglong y = b.at(i).toLongLong();
        if (x != y)
            return x > y;
    }
    return false;
}

QString CCheckiTunesVersion::GetOSName()
{
    return RvSystem::WindowsName(QStringLiteral("Computer OS: UnKnown"));
}

bool CCheckiTunesVersion::IsWin64()
{
    RvSystem::OsVersionInfo v;
    if (!RvSystem::OsVersionProvider().VersionEx(v))
        return false;
    return v.processorArchitecture == RvSystem::ProcessorArchitectureAmd64
        || v.processorArchitecture == RvSystem::ProcessorArchitectureIa64;
}

bool CCheckiTunesVersion::ParseVersionDocument(const QByteArray &body, VersionEntries *entries)
{
    entries->clear();
    if (body.size() > RvFetch::kMaxDocumentBytes)
        return false;
    return VersionDocumentReader().Read(QString::fromUtf8(body), entries);
}

QString CCheckiTunesVersion::GetFirstTagValue(const VersionEntries &entries, QString tag)
{
    for (const STVersionEntry &entry : entries) {
        for (const auto &field : entry.fields) {
            if (field.first == tag)
                return field.second;
        }
    }
    return QString();
}

QString CCheckiTunesVersion::GetTagValueByVersion(const VersionEntries &entries, QString key, QString version)
{
    for (const STVersionEntry &entry : entries) {
        bool matches = false;
        QString value;
        for (const auto &field : entry.fields) {
            if (field.first == QLatin1String("Version") && field.second == version)
                matches = true;
            if (field.first == key)
                value = field.second;
        }
        if (matches && !value.isEmpty())
            return value;
    }
    return QString();
}

void CCheckiTunesVersion::StartCheckHash(QString filePath)
{
    auto *thread = new CThreadCheckHash(filePath, m_strHash);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &CThreadCheckHash::SignalCheckFileHashFinish, this,
            &CCheckiTunesVersion::SignalCheckHashFinish, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
}

bool CCheckiTunesVersion::CheckFileHash(QString filePath)
{
    return CThreadCheckHash(filePath, m_strHash).CheckFileHash();
}

CThreadCheckHash::CThreadCheckHash(QString filePath, QString hash, QObject *parent)
    : QThread(parent), m_strFilePath(filePath), m_strHash(hash)
{
}

bool CThreadCheckHash::CheckFileHash()
{
    static const QRegularExpression sha1Hex(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    const QString expected = m_strHash.trimmed();
    if (!sha1Hex.match(expected).hasMatch())
        return false;
    const int fd = ::open(QFile::encodeName(m_strFilePath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    bool ok = context && EVP_DigestInit_ex(context, EVP_sha1(), nullptr) == 1;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (ok) {
        const ssize_t n = ::read(fd, buffer.data(), size_t(buffer.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = EVP_DigestUpdate(context, buffer.constData(), size_t(n)) == 1;
    }
    ::close(fd);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(context, digest, &length) == 1 && length == 20;
    EVP_MD_CTX_free(context);
    if (!ok)
        return false;
    const QString actual = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), 20).toHex());
    return actual.compare(expected, Qt::CaseInsensitive) == 0;
}

void CThreadCheckHash::run()
{
    const bool bOK = CheckFileHash();
    if (!bOK)
        QFile::remove(m_strFilePath);
    emit SignalCheckFileHashFinish(bOK);
}
