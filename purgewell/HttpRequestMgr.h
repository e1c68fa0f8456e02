#pragma once
// Purgewell's only client of the maker's web services: the popover configuration (questions
// and recommended products), the uninstall report and the questionnaire feedback.
#include "ConfigMgr.h"
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QVector>
#include <functional>

class QImage;
class QNetworkAccessManager;
namespace RvFetch { class BoundedNetworkAccessManager; }
class QNetworkReply;
class QNetworkRequest;

struct ST_QUESTION_INFO
{
    int cate_num = 0;
    bool enable_textbox = false;
    QString question;
    QString box_prompt;
};

struct ST_PRODUCT_INFO
{
    QString product;
    QString brief;
    QString img;
    QString link;
};

class CHttpRequestMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRequestLimitMs = 3000;
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;
    // The reports and the feedback that are not waited for, and a logo.
    static constexpr int kPostTimeLimitMs = 15000;
    static constexpr int kLogoTimeLimitMs = 10000;

    static CHttpRequestMgr *GetInstance();
    ~CHttpRequestMgr() override;

    void Init();
    QNetworkAccessManager *GetNetworkManager() const { return m_manager; }
    // Fetches a product logo (preferring the disk cache) from an address the address rule
    // allows. Tiles asking for the same address while it is under way share one request; a
    // failure gives a null pixmap.
    using LogoCallback = std::function<void(const QPixmap &)>;
    void RequestLogo(const QUrl &url, const LogoCallback &done);
    static constexpr qint64 kMaxLogoBytes = 512 * 1024;
    static constexpr int kMaxLogoSide = 1024;
    static bool IsLogoUrlAllowed(const QUrl &url);
    // The logo in data, or a null image when it is no image or declares more than
    // kMaxLogoSide pixels on a side (read from its header, before anything is decoded).
    static QImage DecodeLogo(const QByteArray &data);

    // Every answer is read plain and capped through the shared small-document fetch: the request
    // asks for no compression (RvFetch::AskPlainBody, since Qt would inflate before a cap
    // counts), and the reply ends the moment it comes encoded anyway, grows past maxBytes or
    // outlasts timeLimitMs. Its body is read with RvFetch::ReadSmallDocument.
    static void CapReply(QNetworkReply *reply, qint64 maxBytes, int timeLimitMs);
    // Answers nobody reads (reports, feedback, analytics) stay this small.
    static constexpr qint64 kMaxIgnoredReplyBytes = 64 * 1024;
    // A manager for one request nobody waits for; the caller deletes it once the request ends.
    // On the application's thread it is the application's child, so a request still under way
    // when the program ends is ended and freed with it.
    static RvFetch::BoundedNetworkAccessManager *NewOneShotManager();

    bool GetPopoverConfig();
    const QVector<ST_QUESTION_INFO> &GetQuestions() const { return m_questions; }
    const QVector<ST_PRODUCT_INFO> &GetProducts() const { return m_products; }

    static bool SendUninstallReport(const ST_UNINSTALL_DATA &data);
    static bool SendUninstallReportAndWait(const ST_UNINSTALL_DATA &data);
    void SubmitFeedback(const QJsonObject &body);

    static QByteArray BuildGuestReport(const ST_UNINSTALL_DATA &data, const QString &time);
    static QByteArray BuildMemberReport(const ST_UNINSTALL_DATA &data, const QString &time);
    // A report goes only to an address the address rule allows on the service's host.
    static bool PostJson(const QString &url, const QByteArray &body);
    static bool PostJsonAndWait(const QString &url, const QByteArray &body);

    // The extra report headers kept from "requestHeader.ini" (tests read them).
    static const QMap<QString, QString> &ExtraHeaders();
    // Whether a header of that name may be added to a report.
    static bool IsAllowedExtraHeader(const QString &name, const QString &value);

private:
    CHttpRequestMgr() { Init(); }
    static bool SendReports(const ST_UNINSTALL_DATA &data, bool wait);
    static bool PrepareReport(const QString &url, QNetworkRequest *request);
    QNetworkAccessManager *m_manager = nullptr;
    QVector<ST_PRODUCT_INFO> m_products;
    QVector<ST_QUESTION_INFO> m_questions;
    QMap<QUrl, QList<LogoCallback>> m_pendingLogos;
};
