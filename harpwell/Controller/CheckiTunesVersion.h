#pragma once
#include <QDomDocument>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

namespace RvFetch {
class BoundedNetworkAccessManager;
}

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// Decides the media-manager release the repair installs: fetches the version document from the
// download service, takes the target version, the installer address and its SHA-1 for this
// system, compares the installed version and reports. One instance per process, GUI thread.
class CCheckiTunesVersion : public QObject
{
    Q_OBJECT
public:
    explicit CCheckiTunesVersion(QObject *parent = nullptr);
    ~CCheckiTunesVersion() override;

    static CCheckiTunesVersion *GetInstance();

    void SetLocalVersion(QString version);
    void SetCheckMode(bool mode);
    // One request at a time: a request still under way is aborted and its reply dropped.
    void StartCheckVersion();
    // Drops the request under way, if any; nothing of it is reported.
    void AbortCheckVersion();
    QString GetDownloadUrl();
    QString GetTargetVersion() const { return m_strDownVersion; }
    QString GetInstallerHash() const { return m_strHash; }
    void StartCheckHash(QString filePath);
    bool CheckFileHash(QString filePath);

    // The version document's address on the configured download service; empty when there is
    // none or the address rule refuses it.
    static QUrl VersionDocumentUrl();
    // True when the installed version counts as current against the target.
    static bool CompareVersion(QString local, QString target);
    static QString GetOSName();
    static bool IsWin64();
    // Look-ups in the version document (root, list, entries, fields).
    static QString GetFirstTagValue(QDomDocument doc, QString tag);
    static QString GetTagValueByVersion(QDomDocument doc, QString key, QString version);

signals:
    void SignalCheckVersion(bool bOK);
    void SignalUpdateUrl();
    void SignalCheckHashFinish(bool bOK);

public slots:
    void SlotGetVersionInfo(QNetworkReply *rep);

private:
    struct VersionEntry
    {
        QString version;
        QString url;
        QString hash;
    };
    // Any thread: the target version and its installer's address and hash in one document.
    static VersionEntry ReadVersionDocument(const QByteArray &body, const QString &osName,
                                            const QString &bits);
    void TakeVersionEntry(const VersionEntry &entry);
    void ReportFailedRequest(const QString &reason);
    void Finish(bool bOK);

    RvFetch::BoundedNetworkAccessManager *m_pManager = nullptr;
    // The request whose reply counts; any other reply belongs to an earlier check.
    QPointer<QNetworkReply> m_pReply;
    // Counts the requests, so a failure told later is dropped once a newer one was made.
    quint64 m_nRequest = 0;
    QString m_strDownVersion;
    QString m_strUrl;
    QString m_strHash;
    QString m_strLocalVersion;
    bool m_bCheckMode = false;
    QString m_strOSName;
};

// Checks one installer file against its expected SHA-1 on a thread of its own; a file that does
// not match is deleted.
class CThreadCheckHash : public QThread
{
    Q_OBJECT
public:
    CThreadCheckHash(QString filePath, QString hash, QObject *parent = nullptr);

    // True only when the file's whole SHA-1 equals the expected 40 hexadecimal digits (any case).
    bool CheckFileHash();

signals:
    void SignalCheckFileHashFinish(bool bOK);

protected:
    void run() override;

private:
    QString m_strFilePath;
    QString m_strHash;
};
