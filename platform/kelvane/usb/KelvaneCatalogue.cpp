#include "KelvaneCatalogue.h"
#include "KelvaneLog.h"
#include "config/AppConfig.h"
#include "platform/fetch/SmallDocumentFetch.h"
#include "platform/fetch/BoundedNetworkAccess.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <memory>

namespace {

// Product types look like "iPhone15,2"; anything else would change the address's path.
bool isIdentifier(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,16}[0-9]{1,3},[0-9]{1,3}$"));
    return pattern.match(text).hasMatch();
}

// Why this program cut a request short, kept on the reply for its finished(), and whether the
// catalogue had answered (a FirmwareListProblemIndex).
const char kCutReason[] = "rvCutReason";
const char kCutProblem[] = "rvCutProblem";

QString limited(const QJsonValue &value, int max = 2048)
{
    const QString text = value.isDouble() ? QString::number(value.toDouble(), 'f', 0) : value.toString();
    return text.size() > max ? QString() : text;
}

// An entry of a catalogue's own shape: a version, and whether it is signed.
bool isFirmwareEntry(const QJsonObject &entry)
{
    const QJsonValue version = entry.value(QLatin1String("version"));
    return entry.value(QLatin1String("signed")).isBool() && (version.isString() || version.isDouble());
}

std::atomic<int> g_defaultTimeoutMs{KelvaneCatalogue::kDefaultTimeoutMs};

} // namespace

void KelvaneCatalogue::setDefaultTimeoutMs(int ms)
{
    g_defaultTimeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

KelvaneCatalogue::KelvaneCatalogue(QObject *parent)
    : QObject(parent), m_nam(new RvFetch::BoundedNetworkAccessManager(this))
{
}

KelvaneCatalogue::~KelvaneCatalogue()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

bool KelvaneCatalogue::parse(const QByteArray &json, const QString &identifier, DeviceInfo *list,
                             QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject() || !document.object().value(QLatin1String("firmwares")).isArray()) {
        *error = QStringLiteral("not a firmware catalogue answer");
        return false;
    }
    const QJsonObject root = document.object();
    *list = DeviceInfo();
    list->strDeviceModel = limited(root.value(QLatin1String("name")), 128);
    const QJsonArray firmwares = root.value(QLatin1String("firmwares")).toArray();
    if (firmwares.size() > kMaxEntries) {
        *error = QStringLiteral("too many firmware entries");
        return false;
    }
    bool anyFirmwareEntry = false;
    for (const QJsonValue &value : firmwares) {
        const QJsonObject entry = value.toObject();
        if (!isFirmwareEntry(entry))
            continue;
        anyFirmwareEntry = true;
        if (!entry.value(QLatin1String("signed")).toBool())
            continue; // the signing service refuses a restore to it
        // A package of another model would only fail at the end of the restore.
        const QJsonValue owner = entry.value(QLatin1String("identifier"));
        if (!owner.isUndefined() && owner.toString() != identifier)
            continue;
        FirmwareInfo info;
        info.strVersion = limited(entry.value(QLatin1String("version")), 64);
        info.strMd5 = limited(entry.value(QLatin1String("md5sum")), 64);
        info.strUrl = limited(entry.value(QLatin1String("url")));
        // 9.2e18 or 1e300 is no package's size, and would overflow every sum made with it.
        info.llSize = FirmwarePackageSize(entry.value(QLatin1String("filesize")).toDouble());
        if (info.strVersion.isEmpty() || info.llSize <= 0
            || !CAppConfig::IsServiceUrlAllowed(QUrl(info.strUrl)))
            continue;
        list->vecFirmwareInfo.append(info);
    }
    // Entries of another shape say nothing about signing: such an answer lists nothing, signed
    // or not.
    if (!firmwares.isEmpty() && !anyFirmwareEntry) {
        *list = DeviceInfo();
        *error = QStringLiteral("not a firmware catalogue answer: no entry has a version and a signing state");
        return false;
    }
    return true;
}

void KelvaneCatalogue::fetch(const QString &address, const QString &identifier,
                             const std::function<void(const DeviceInfo &)> &done, int kind)
{
    // The same question still under way (a page opened again while a stalled catalogue keeps
    // it waiting): its answer goes to the new caller, and the catalogue is not asked twice.
    if (m_reply && kind == m_kind && address == m_address && identifier == m_identifier) {
        m_done = done;
        return;
    }
    m_kind = kind;
    m_address = address;
    m_identifier = identifier;
    if (m_reply) {
        QNetworkReply *old = m_reply;
        m_reply = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
        finish(DeviceInfo(), QStringLiteral("replaced by a new request"), FirmwareListProblem_None);
    }
    m_done = done;
    if (address.trimmed().isEmpty()) {
        finish(DeviceInfo(), QStringLiteral("no catalogue address configured"), FirmwareListProblem_NoCatalogue);
        return;
    }
    if (!isIdentifier(identifier)) {
        finish(DeviceInfo(), QStringLiteral("no usable product type"), FirmwareListProblem_None);
        return;
    }
    QUrl url(address.trimmed());
    url.setPath(url.path().remove(QRegularExpression(QStringLiteral("/+$")))
                + QStringLiteral("/v4/device/") + identifier);
    url.setQuery(QStringLiteral("type=ipsw"));
    if (!url.isValid() || !CAppConfig::IsServiceUrlAllowed(url)) {
        finish(DeviceInfo(), QStringLiteral("catalogue address not allowed"));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A compressed answer could grow past the size limit once unpacked.
    RvFetch::AskPlainBody(request);
    QNetworkReply *reply = m_nam->get(request);
    m_reply = reply;
    // A limit on the whole request: a server that trickles a byte now and then is cut off too.
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    const int timeoutMs = m_timeoutMs > 0 ? m_timeoutMs : g_defaultTimeoutMs.load();
    connect(limit, &QTimer::timeout, reply, [reply, timeoutMs] {
        reply->setProperty(kCutReason, QStringLiteral("catalogue not reached: no complete answer within %1 s")
                                           .arg(timeoutMs / 1000.0));
        reply->abort();
    });
    limit->start(timeoutMs);
    RvFetch::SetTimeLimit(reply, timeoutMs);
    // Taken off the reply as it arrives, and held to the limit on Qt's network thread too, so
    // an answer cannot grow while the window's thread is busy.
    reply->setReadBufferSize(RvFetch::ReadBufferFor(kMaxAnswerBytes));
    auto body = std::make_shared<QByteArray>();
    const auto take = [reply, body] {
        *body += reply->read(kMaxAnswerBytes + 1 - body->size());
        return body->size() <= kMaxAnswerBytes && reply->bytesAvailable() == 0;
    };
    const auto tooLarge = [reply] {
        reply->setProperty(kCutReason, QStringLiteral("catalogue answer too large"));
        reply->setProperty(kCutProblem, int(FirmwareListProblem_Unusable));
        reply->abort();
    };
    connect(reply, &QNetworkReply::readyRead, this, [take, tooLarge] {
        if (!take())
            tooLarge();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [tooLarge](qint64, qint64 total) {
        if (total > kMaxAnswerBytes)
            tooLarge();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, identifier, body, take] {
        reply->deleteLater();
        if (m_reply != reply)
            return;
        m_reply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString cut = reply->property(kCutReason).toString();
        if (!cut.isEmpty()) {
            finish(DeviceInfo(), cut, reply->property(kCutProblem).toInt() == FirmwareListProblem_Unusable
                                          ? FirmwareListProblem_Unusable
                                          : FirmwareListProblem_NotReached);
            return;
        }
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            // A status only where the server gave one: a proxy's refusal or a lost connection has none.
            finish(DeviceInfo(), status != 0 ? QStringLiteral("catalogue not reached: %1 %2").arg(status).arg(reply->errorString())
                                             : QStringLiteral("catalogue not reached: %1").arg(reply->errorString()));
            return;
        }
        if (!take()) {
            finish(DeviceInfo(), QStringLiteral("catalogue answer too large"), FirmwareListProblem_Unusable);
            return;
        }
        DeviceInfo list;
        QString error;
        if (!parse(*body, identifier, &list, &error)) {
            finish(DeviceInfo(), error, FirmwareListProblem_Unusable);
            return;
        }
        finish(list, list.vecFirmwareInfo.isEmpty() ? QStringLiteral("no signed firmware for %1").arg(identifier)
                                                    : QString(),
               FirmwareListProblem_NoneSigned);
    });
}

void KelvaneCatalogue::finish(const DeviceInfo &list, const QString &error, int problem)
{
    DeviceInfo answer = list;
    if (!error.isEmpty()) {
        // In the log a person sends: why the list is empty, not only that it is.
        KelvaneLogLine(QStringLiteral("firmware list empty: ") + error);
        answer.nListProblem = problem;
    }
    const auto done = m_done;
    m_done = nullptr;
    if (done)
        done(answer);
}
