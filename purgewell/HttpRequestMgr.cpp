/*
 * Carries out Purgewell's web requests: the questionnaire with its product list, the uninstall
 * reports, the feedback and the product logos. Init() has to run first, as it creates the manager
 * RequestLogo() uses and loads the extra headers the reports carry. GetPopoverConfig() and
 * PostJsonAndWait() hold their caller in a local event loop until the reply ends; the other
 * requests return at once and need the thread's event loop to finish. Replies are given a size and
 * a time limit, which is what lets the waits and the cleanup rely on the finished signal.
 */
#include "HttpRequestMgr.h"
#include "config/AppConfig.h"
#include "platform/fetch/SmallDocumentFetch.h"
#include "platform/fetch/BoundedNetworkAccess.h"
#include "LanguageManager.h"
#include "ProcessSteps.h"
#include "RvSystem.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace {
constexpr qint64 kMaxHeaderFileBytes = 64 * 1024;
constexpr int kMaxExtraHeaders = 32;
constexpr int kMaxHeaderValueLength = 1024;
constexpr qint64 kCacheBytes = 0x500000;

QMap<QString, QString> &headerTable()
{
    // One table for the whole program, filled by Init() and read by PrepareReport(). No lock
    // guards it, so Init() must not run while another thread prepares a report.
    static QMap<QString, QString> table;
    return table;
}

// Runs the reply in a local loop until it ends: its limits end it.
void waitForReply(QNetworkReply *reply)
{
    // A reply that has already finished will not signal again, hence the check before the loop
    // starts. Clicks and keys are held back while waiting, so the user cannot set off another
    // action in the middle of this one.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
}

CHttpRequestMgr *CHttpRequestMgr::GetInstance()
{
    static CHttpRequestMgr instance;
    return &instance;
}

CHttpRequestMgr::~CHttpRequestMgr()
{
    delete m_manager;
}

bool CHttpRequestMgr::IsAllowedExtraHeader(const QString &name, const QString &value)
{
    // Headers that steer the request itself stay the program's own.
    static const QStringList reserved {
        "host", "content-length", "content-type", "transfer-encoding", "connection",
        "keep-alive", "upgrade", "te", "trailer", "expect", "cookie", "authorization",
        "proxy-authorization", "proxy-connection", "origin", "referer", "accept-encoding"};
    // A name has 1 to 64 characters, letters, digits and hyphens, and does not start with a
    // hyphen.
    static const QRegularExpression token(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9-]{0,63}$"));
    // The list is in lower case, so the name is lowered before the lookup: "Cookie" is refused
    // just as "cookie" is.
    if (!token.match(name).hasMatch() || reserved.contains(name.toLower()))
        return false;
    if (value.size() > kMaxHeaderValueLength)
        return false;
    for (const QChar c : value) {
        // Control characters are refused because a line break in a value could begin a header of
        // its own. Tabs fall under this too, while an empty value is allowed.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

const QMap<QString, QString> &CHttpRequestMgr::ExtraHeaders()
{
    return headerTable();
}

void CHttpRequestMgr::Init()
{
    // Allows Init() to be called again; the old manager takes its cache and its replies with it.
    delete m_manager;
    m_manager = new RvFetch::BoundedNetworkAccessManager(this);
    // The logo cache lives in the private temporary folder, or nowhere.
    if (EnsurePrivateTempRoot()) {
        // setCache() below makes the manager the owner, so the cache goes when the manager is
        // deleted and not only with the application.
        auto *cache = new QNetworkDiskCache(QCoreApplication::instance());
        cache->setCacheDirectory(UninstallTempRoot() + "/cache/" + CConfigMgr::GetInstance()->GetAppName());
        cache->setMaximumCacheSize(kCacheBytes);
        m_manager->setCache(cache);
    }

    QMap<QString, QString> &table = headerTable();
    // Cleared before the file is looked at, so a missing or oversized file also removes the
    // headers of an earlier call.
    table.clear();
    const QString path = RvSystem::ProgramFolder() + "/requestHeader.ini";
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    if (info.size() > kMaxHeaderFileBytes) {
        qDebug() << "Purgewell: requestHeader.ini too large, no extra headers";
        return;
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF8");
    ini.beginGroup(QStringLiteral("RequestHeader"));
    for (const QString &key : ini.childKeys()) {
        const QString value = ini.value(key).toString();
        if (!IsAllowedExtraHeader(key, value)) {
            // Only the name is logged, not the value.
            qDebug() << "Purgewell: extra header refused:" << key;
            continue;
        }
        // Only accepted headers count towards the limit; refused ones take no place.
        if (table.size() >= kMaxExtraHeaders)
            break;
        table.insert(key, value);
    }
}

bool CHttpRequestMgr::GetPopoverConfig()
{
    // Both lists are emptied first, so after any failure below the caller finds no questions or
    // products from an earlier answer.
    m_questions.clear();
    m_products.clear();
    const QString base = CConfigMgr::GetInstance()->GetConfigUrl();
    if (base.isEmpty())
        return false;
    QUrl url(base);
    // Starts from the query the address already has, so "lang" is added to its parameters and does
    // not replace them.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("lang"), CLanguageManager::GetInstance()->GetLanguage());
    url.setQuery(query);
    qDebug() << "getconfig url:" << url.toString();

    // The shared fetch takes the answer off the reply as it arrives, so the request ends the
    // moment it passes the cap (a capped read buffer would only stall it until the time limit).
    RvFetch::BoundedNetworkAccessManager manager;
    // Declared after the manager so that it is destroyed before it. The manager owns its replies,
    // and in the opposite order the reply would be deleted twice.
    std::unique_ptr<QNetworkReply> reply(
        RvFetch::GetSmallDocument(&manager, url, RvFetch::Limits{kMaxReplyBytes, kRequestLimitMs}));
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const QByteArray body = RvFetch::ReadSmallDocument(reply.get());
    // An empty body with neither an error nor a reason goes on to the JSON parser, which turns it
    // down.
    if (body.isEmpty()) {
        const QString why = RvFetch::FailureText(reply.get());
        if (RvFetch::TimedOut(reply.get())) {
            qDebug().noquote() << QStringLiteral("get config time out (%1)").arg(why);
            return false;
        }
        if (reply->error() != QNetworkReply::NoError || !why.isEmpty()) {
            // Qt's code and text, then the fetch's own reason when it ended the request itself
            // (size limit, encoded answer, refused redirect, no document).
            QString line = QStringLiteral("get config error: %1 %2")
                               .arg(int(reply->error())).arg(reply->errorString());
            if (!why.isEmpty() && why != reply->errorString())
                line += QStringLiteral(" (%1)").arg(why);
            qDebug().noquote() << line;
            return false;
        }
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    // Success is the number 1. A missing code, or one sent as text, reads as 0 and fails.
    if (root.value("code").toInt(0) != 1)
        return false;
    const QJsonObject data = root.value("data").toObject();
    const QJsonArray groups = data.value("popover_config").toArray();
    // An answer without question groups counts as failed even when it lists products.
    if (groups.isEmpty())
        return false;
    // The lists are built locally and stored together at the end.
    QVector<ST_QUESTION_INFO> questions;
    for (const QJsonValue &g : groups) {
        const QJsonObject group = g.toObject();
        const int cate = group.value("cate_num").toInt(0);
        // The groups are flattened: a group with cate_num 2 and three answers gives three entries
        // that each carry 2, so the category can still be told from the entry.
        for (const QJsonValue &a : group.value("config").toArray()) {
            const QJsonObject answer = a.toObject();
            // The text box is switched on by a number other than 0; a JSON true reads as 0 here
            // and leaves it off.
            questions.append({cate, answer.value("enable_textbox").toInt(0) != 0,
                              answer.value("question").toString(),
                              answer.value("box_prompt").toString()});
        }
    }
    QVector<ST_PRODUCT_INFO> products;
    for (const QJsonValue &p : data.value("recommended_product").toArray()) {
        const QJsonObject o = p.toObject();
        products.append({o.value("product").toString(), o.value("brief").toString(),
                         o.value("img").toString(), o.value("link").toString()});
    }
    m_questions = questions;
    m_products = products;
    return true;
}

// The guest report identifies the installation by its guest_uuid, the member report below by the
// e-mail address. The time is passed in so that SendReports() can give both the same one.
QByteArray CHttpRequestMgr::BuildGuestReport(const ST_UNINSTALL_DATA &data, const QString &time)
{
    QJsonObject o;
    o.insert("uninstall_time", time);
    o.insert("software_code", data.guest_uuid);
    o.insert("information_sources", data.pid);
    o.insert("lang", CLanguageManager::GetInstance()->GetLanguage());
    o.insert("operating_system", "windows");
    o.insert("operating_type", "app");
    o.insert("source_site", CConfigMgr::GetInstance()->GetChannel());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray CHttpRequestMgr::BuildMemberReport(const ST_UNINSTALL_DATA &data, const QString &time)
{
    QJsonObject o;
    o.insert("email", data.email);
    o.insert("information_sources", data.pid);
    o.insert("last_uninstall", time);
    o.insert("lang", CLanguageManager::GetInstance()->GetLanguage());
    o.insert("operating_system", "windows");
    o.insert("operating_type", "app");
    o.insert("source_site", CConfigMgr::GetInstance()->GetChannel());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Fills in *request only after the address has passed both checks; on false it is left untouched.
// The address is empty, for example, when no user record was loaded.
bool CHttpRequestMgr::PrepareReport(const QString &url, QNetworkRequest *request)
{
    if (url.isEmpty())
        return false;
    const QUrl target(url);
    // The report address comes from a file in the install folder: it may only name the
    // maker's service host.
    if (!CConfigMgr::GetInstance()->IsOnServiceHost(target)) {
        qDebug() << "Purgewell: report address refused";
        return false;
    }
    request->setUrl(target);
    request->setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    RvFetch::AskPlainBody(*request);
    const QMap<QString, QString> &table = headerTable();
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        request->setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    return true;
}

RvFetch::BoundedNetworkAccessManager *CHttpRequestMgr::NewOneShotManager()
{
    QCoreApplication *app = QCoreApplication::instance();
    // A QObject's parent must live in the same thread, so a manager made on another thread gets no
    // parent. In both cases the caller has to arrange its deletion when the request ends.
    const bool appThread = app && app->thread() == QThread::currentThread();
    return new RvFetch::BoundedNetworkAccessManager(appThread ? app : nullptr);
}

bool CHttpRequestMgr::PostJson(const QString &url, const QByteArray &body)
{
    QNetworkRequest request;
    if (!PrepareReport(url, &request))
        return false;
    auto *manager = NewOneShotManager();
    // The manager carries this one request and deletes itself when it ends, taking the reply
    // along. This has to be connected for failures too, which also arrive as finished.
    QObject::connect(manager, &QNetworkAccessManager::finished, manager, &QObject::deleteLater);
    CapReply(manager->post(request, body), kMaxIgnoredReplyBytes, kPostTimeLimitMs);
    // True means the request was started, not that the report arrived.
    return true;
}

bool CHttpRequestMgr::PostJsonAndWait(const QString &url, const QByteArray &body)
{
    QNetworkRequest request;
    if (!PrepareReport(url, &request))
        return false;
    RvFetch::BoundedNetworkAccessManager manager;
    // As in GetPopoverConfig(), the reply must be destroyed before its manager.
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    CapReply(reply.get(), kMaxIgnoredReplyBytes, kRequestLimitMs);
    // The limits have to be in place before this wait, since nothing else ends it when the server
    // stays silent. How the request ended is not looked at.
    waitForReply(reply.get());
    return true;
}

bool CHttpRequestMgr::SendReports(const ST_UNINSTALL_DATA &data, bool wait)
{
    const QString time = nowText();
    // Both functions are static and take the same arguments, so one pointer stands for either and
    // is called without an object.
    auto post = wait ? &CHttpRequestMgr::PostJsonAndWait : &CHttpRequestMgr::PostJson;
    post(data.guest_request, BuildGuestReport(data, time));
    // The member report needs an e-mail address; the guest report is tried in any case. When
    // waiting, the second request starts only after the first has ended, so the caller may be held
    // for two time limits in a row.
    if (!data.email.isEmpty())
        post(data.member_request, BuildMemberReport(data, time));
    // The results of the two posts are not passed on, so callers cannot read delivery from this
    // value.
    return true;
}

bool CHttpRequestMgr::SendUninstallReport(const ST_UNINSTALL_DATA &data)
{
    return SendReports(data, false);
}

bool CHttpRequestMgr::SendUninstallReportAndWait(const ST_UNINSTALL_DATA &data)
{
    return SendReports(data, true);
}

void CHttpRequestMgr::SubmitFeedback(const QJsonObject &body)
{
    const QString url = CConfigMgr::GetInstance()->GetSubmitFeedbackUrl();
    // Without a service host this address is empty, and the feedback is dropped without a request.
    if (url.isEmpty())
        return;
    // Does not go through PrepareReport(): the address comes from CConfigMgr, which has already
    // checked it, and the extra headers are not added.
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    RvFetch::AskPlainBody(request);
    auto *manager = NewOneShotManager();
    QNetworkReply *reply = manager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    RvFetch::LimitReply(reply, RvFetch::Limits{kMaxIgnoredReplyBytes, kPostTimeLimitMs, true});
    // The manager is the context object, so the handler cannot run once it is gone.
    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, manager] {
        // The whole body, an error answer's too, up to kMaxIgnoredReplyBytes.
        bool cut = false;
        qDebug() << "feedback reply:" << RvFetch::ReadReplyHead(reply, &cut);
        if (cut)
            qDebug() << "feedback reply cut at" << kMaxIgnoredReplyBytes << "bytes";
        // Deleted later and not at once, because the reply that is still sending this signal
        // belongs to the manager.
        manager->deleteLater();
    });
}

bool CHttpRequestMgr::IsLogoUrlAllowed(const QUrl &url)
{
    return CAppConfig::IsServiceUrlAllowed(url);
}

QImage CHttpRequestMgr::DecodeLogo(const QByteArray &data)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened; QBuffer ignores setData() on an open
    // one.
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header alone tells the size; a picture that cannot say it is not decoded either.
    const QSize size = reader.size();
    // A small file can declare a huge picture, so the size is checked before read() reserves
    // memory for the pixels. A side of exactly kMaxLogoSide still passes.
    if (!size.isValid() || size.width() > kMaxLogoSide || size.height() > kMaxLogoSide) {
        qDebug() << "Purgewell: logo refused, size" << size;
        return QImage();
    }
    // Gives a null image when the data cannot be decoded, so the callbacks then receive a null
    // pixmap.
    return reader.read();
}

void CHttpRequestMgr::CapReply(QNetworkReply *reply, qint64 maxBytes, int timeLimitMs)
{
    RvFetch::LimitReply(reply, RvFetch::Limits{maxBytes, timeLimitMs});
}

void CHttpRequestMgr::RequestLogo(const QUrl &url, const LogoCallback &done)
{
    if (!IsLogoUrlAllowed(url)) {
        qDebug() << "Purgewell: logo address refused";
        // A refused address is answered before this function returns, other requests later from
        // the event loop; a caller has to cope with both.
        done(QPixmap());
        return;
    }
    // A request for an address already being loaded joins it: three products with the same picture
    // cause one download and three callbacks.
    auto pending = m_pendingLogos.find(url);
    if (pending != m_pendingLogos.end()) {
        pending->append(done);
        return;
    }
    m_pendingLogos.insert(url, {done});
    QNetworkRequest request(url);
    // A stored logo is used even when it has expired; the network is asked only if the cache has
    // none.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, true);
    RvFetch::AskPlainBody(request);
    QNetworkReply *reply = m_manager->get(request);
    CapReply(reply, kMaxLogoBytes, kLogoTimeLimitMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        // Stays null when the download failed or was cut short, and the callbacks are still
        // called, so no requester is left waiting.
        QPixmap pixmap;
        const QByteArray data = RvFetch::ReadSmallDocument(reply);
        if (!data.isEmpty())
            pixmap = QPixmap::fromImage(DecodeLogo(data));
        reply->deleteLater();
        // The entry is taken out before the callbacks run. One that asks for the same address
        // again then starts a new request and does not change the list being walked.
        const QList<LogoCallback> callbacks = m_pendingLogos.take(url);
        for (const LogoCallback &callback : callbacks)
            callback(pixmap);
    });
}
