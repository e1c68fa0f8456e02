/*
 * Fetches an XML document from the configured download service, picks the version, installer
 * address and hash for this system, and signals whether the installed version can stay.
 * StartCheckVersion sends the request, SlotGetVersionInfo takes the reply, a reader thread parses
 * it, and TakeVersionEntry stores the outcome on the object's own thread. The request counter and
 * the current reply pointer keep answers to earlier checks out. The file hash check uses the hash
 * stored by the last check, so it needs a successful one first.
 */
#include "CheckiTunesVersion.h"
#include "HarpwellTrace.h"

#include "config/AppConfig.h"
#include "RvSystem.h"
#include "RvXml.h"
#include "SmallDocumentFetch.h"
#include "BoundedNetworkAccess.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrl>

#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char kReplyFunction[] = "CCheckiTunesVersion::SlotGetVersionInfo";
const char kVersionDocumentPath[] = "/files/wrenmoor/iTunesDownloadUrl.xml";

void TraceReply(const QString &text)
{
    // The text goes in as an argument of "%s", so percent signs in it are not read as format
    // codes.
    WriteLogA(kReplyFunction, __FILE__, __LINE__, 1, "%s", text.toUtf8().constData());
}

// The list element: the root's first child node, when it is an element.
QDomNode ListElement(const QDomDocument &doc)
{
    const QDomNode list = doc.documentElement().firstChild();
    // A null node has no children, so callers can walk the result unchecked and simply find
    // nothing.
    return list.isElement() ? list : QDomNode();
}

} // namespace

CCheckiTunesVersion::CCheckiTunesVersion(QObject *parent)
    : QObject(parent), m_strOSName(GetOSName())
{
    qRegisterMetaType<QNetworkReply *>("QNetworkReply*");
}

CCheckiTunesVersion *CCheckiTunesVersion::GetInstance()
{
    // The first call must come after the application object exists and on its thread, because that
    // object becomes the parent and deletes the instance.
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
    // Trailing slashes go first, so a configured path of "/base/" does not end in a double slash
    // before the document's path.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String(kVersionDocumentPath));
    // The finished address is checked, not just the configured one; a refused address comes back
    // empty, which StartCheckVersion reports as a failed request.
    return CAppConfig::IsServiceUrlAllowed(url) ? url : QUrl();
}

void CCheckiTunesVersion::StartCheckVersion()
{
    AbortCheckVersion();
    const quint64 request = ++m_nRequest;
    const QUrl url = VersionDocumentUrl();
    if (!url.isValid() || url.isEmpty()) {
        // Told later, as a reply would be, so callers see one order whatever happens.
        QMetaObject::invokeMethod(this, [this, request] {
            // A newer check or an abort raises m_nRequest before this queued call runs, and the
            // report is then dropped.
            if (request == m_nRequest)
                ReportFailedRequest(QStringLiteral("no allowed download service address"));
        }, Qt::QueuedConnection);
        return;
    }
    // Created once and kept: the finished signal is connected here, and a second connection would
    // deliver each reply twice.
    if (!m_pManager) {
        m_pManager = new RvFetch::BoundedNetworkAccessManager(this);
        connect(m_pManager, &QNetworkAccessManager::finished, this, &CCheckiTunesVersion::SlotGetVersionInfo);
    }
    m_pReply = RvFetch::GetSmallDocument(m_pManager, url);
}

void CCheckiTunesVersion::AbortCheckVersion()
{
    // Also cancels a reader thread's answer: its reply has already ended, so abort() could no
    // longer stop it.
    ++m_nRequest;
    QNetworkReply *earlier = m_pReply;
    // Cleared before abort(), which emits finished: SlotGetVersionInfo must then see a reply that
    // is not the current one and discard it.
    m_pReply = nullptr;
    if (earlier && earlier->isRunning()) {
        TraceReply(QStringLiteral("earlier version request aborted"));
        earlier->abort();
    }
}

void CCheckiTunesVersion::SlotGetVersionInfo(QNetworkReply *rep)
{
    if (!rep)
        return;
    if (rep != m_pReply) {
        // An earlier check's reply (an aborted one, or the quiet check's): the run that asked
        // for it is over, and this one must not be judged by it.
        rep->deleteLater();
        return;
    }
    // From here on the request number alone marks this check as current, as the reply is used up.
    m_pReply = nullptr;
    m_strDownVersion.clear();
    m_strUrl.clear();
    m_strHash.clear();
    // Deletion waits for the event loop, so the reply can still be read below.
    rep->deleteLater();
    const QByteArray body = RvFetch::ReadSmallDocument(rep);
    const QString failure = RvFetch::FailureText(rep);
    if (!failure.isEmpty()) {
        ReportFailedRequest(failure);
        return;
    }

    // The document is read on a thread of its own, so the window stays live whatever the
    // server sent; the answer counts only while this request is still the current one.
    const quint64 request = m_nRequest;
    // The thread works on copies and reads no member while this object's thread carries on.
    const QString osName = m_strOSName;
    const QString bits = IsWin64() ? QStringLiteral("64") : QStringLiteral("32");
    QThread *reader = QThread::create([this, request, body, osName, bits] {
        const VersionEntry entry = ReadVersionDocument(body, osName, bits);
        // Queued to this object's thread, so the result members are written there and need no
        // lock.
        QMetaObject::invokeMethod(this, [this, request, entry] {
            if (request == m_nRequest)
                TakeVersionEntry(entry);
        }, Qt::QueuedConnection);
    });
    // The destructor finds running readers among the object's children, so this parent link is
    // what makes it wait for them.
    reader->setParent(this);
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

// Answers still queued when the readers have ended are discarded along with the object.
CCheckiTunesVersion::~CCheckiTunesVersion()
{
    // A reader still at work posts to this object: let it end first.
    for (QThread *reader : findChildren<QThread *>(QString(), Qt::FindDirectChildrenOnly))
        reader->wait();
}

// On "Windows 10" the version is the first one in the document; on other systems it is a constant,
// and the document supplies only the address and hash of the entry with that version. Without a
// matching entry both stay empty.
CCheckiTunesVersion::VersionEntry CCheckiTunesVersion::ReadVersionDocument(const QByteArray &body,
                                                                         const QString &osName,
                                                                         const QString &bits)
{
    // Bounded in size and depth; a document that does not pass is an empty one.
    QDomDocument doc;
    RvSystem::ParseXml(QString::fromUtf8(body), &doc);
    VersionEntry entry;
    if (osName == QLatin1String("Windows 10"))
        entry.version = GetFirstTagValue(doc, QStringLiteral("Version"));
    else
        entry.version = QStringLiteral("12.10.11.2");
    // The bits complete the tag name: "64" gives "iTunes64DownloadUrl".
    entry.url = GetTagValueByVersion(doc, QStringLiteral("iTunes%1DownloadUrl").arg(bits), entry.version);
    entry.hash = GetTagValueByVersion(doc, QStringLiteral("iTunes%1SetupHash").arg(bits), entry.version);
    return entry;
}

void CCheckiTunesVersion::TakeVersionEntry(const VersionEntry &entry)
{
    m_strDownVersion = entry.version;
    m_strUrl = entry.url;
    m_strHash = entry.hash;
    TraceReply(QStringLiteral("window info :%1").arg(m_strOSName));
    // An empty local version is handled apart because CompareVersion would answer true for it,
    // while here it has to count as not up to date.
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
    // The version, address and hash are stored or cleared before this point, so a slot may call
    // GetDownloadUrl at once.
    emit SignalCheckVersion(bOK);
    if (m_bCheckMode)
        emit SignalUpdateUrl();
}

// True means the local version can stay: the texts are equal, one is empty, or the first differing
// part is higher locally. Parts are compared as numbers, so 12.9 against 12.10 gives false, as 9
// is below 10.
bool CCheckiTunesVersion::CompareVersion(QString local, QString target)
{
    if (local == target)
        return true;
    if (local.isEmpty() || target.isEmpty())
        return true;
    const QStringList a = local.split(QLatin1Char('.'));
    const QStringList b = target.split(QLatin1Char('.'));
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        // A part that is not a number counts as 0.
        const qlonglong x = a.at(i).toLongLong();
        const qlonglong y = b.at(i).toLongLong();
        if (x != y)
            return x > y;
    }
    // Reached when the shared parts are equal but the texts differ, as with 12.10 against
    // 12.10.11.
    return false;
}

QString CCheckiTunesVersion::GetOSName()
{
    return RvSystem::WindowsName(QStringLiteral("Computer OS: UnKnown"));
}

bool CCheckiTunesVersion::IsWin64()
{
    RvSystem::OsVersionInfo v;
    // When the system query fails, the 32-bit tags are used.
    if (!RvSystem::OsVersionProvider().VersionEx(v))
        return false;
    return v.processorArchitecture == RvSystem::ProcessorArchitectureAmd64
        || v.processorArchitecture == RvSystem::ProcessorArchitectureIa64;
}


// Takes the first matching field in document order, even if its text is empty, and looks no
// further.
QString CCheckiTunesVersion::GetFirstTagValue(QDomDocument doc, QString tag)
{
    // A node that is not an element (a comment, text) ends the walk over the entries.
    for (QDomNode entry = ListElement(doc).firstChild(); entry.isElement(); entry = entry.nextSibling()) {
        for (QDomNode field = entry.firstChild(); !field.isNull(); field = field.nextSibling()) {
            if (field.isElement() && field.nodeName() == tag)
                return field.toElement().text();
        }
    }
    return QString();
}

// The fields of an entry may come in any order, so the whole entry is read before it is judged. A
// matching entry without a value for the key does not end the search; a later entry with the same
// version can still supply it.
QString CCheckiTunesVersion::GetTagValueByVersion(QDomDocument doc, QString key, QString version)
{
    for (QDomNode entry = ListElement(doc).firstChild(); entry.isElement(); entry = entry.nextSibling()) {
        bool matches = false;
        QString value;
        for (QDomNode field = entry.firstChild(); !field.isNull(); field = field.nextSibling()) {
            if (!field.isElement())
                continue;
            const QString text = field.toElement().text();
            if (field.nodeName() == QLatin1String("Version") && text == version)
                matches = true;
            if (field.nodeName() == key)
                value = text;
        }
        if (matches && !value.isEmpty())
            return value;
    }
    return QString();
}

void CCheckiTunesVersion::StartCheckHash(QString filePath)
{
    // The thread gets its own copy of the hash, so a new check that clears m_strHash does not
    // disturb it. It has no parent and deletes itself once finished.
    auto *thread = new CThreadCheckHash(filePath, m_strHash);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &CThreadCheckHash::SignalCheckFileHashFinish, this,
            &CCheckiTunesVersion::SignalCheckHashFinish, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
}

// Runs on the caller's thread and blocks until the file is read; unlike the threaded check it
// leaves a mismatched file in place.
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
    // An empty or malformed expected hash fails before the file is opened, so a check that stored
    // no hash can never yield a match.
    if (!sha1Hex.match(expected).hasMatch())
        return false;
    const int fd = ::open(QFile::encodeName(m_strFilePath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    bool ok = context && EVP_DigestInit_ex(context, EVP_sha1(), nullptr) == 1;
    // Reading in pieces of 1,048,576 bytes keeps memory use the same for a file of any length.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (ok) {
        const ssize_t n = ::read(fd, buffer.data(), size_t(buffer.size()));
        // A signal interrupted the read before it delivered data, so it is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Zero is the end of the file and keeps the result good; a negative count is a read
            // error and fails the check.
            ok = n == 0;
            break;
        }
        ok = EVP_DigestUpdate(context, buffer.constData(), size_t(n)) == 1;
    }
    ::close(fd);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(context, digest, &length) == 1 && length == 20;
    // Reached on success and failure alike; freeing a null context does nothing.
    EVP_MD_CTX_free(context);
    if (!ok)
        return false;
    const QString actual = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), 20).toHex());
    // toHex writes lower-case digits while the expected hash may use capitals, hence the
    // comparison without case.
    return actual.compare(expected, Qt::CaseInsensitive) == 0;
}

void CThreadCheckHash::run()
{
    const bool bOK = CheckFileHash();
    // Removal comes before the signal, so receivers are told only after it was tried. It also
    // applies when the expected hash was missing or the file could not be read.
    if (!bOK)
        QFile::remove(m_strFilePath);
    emit SignalCheckFileHashFinish(bOK);
}
