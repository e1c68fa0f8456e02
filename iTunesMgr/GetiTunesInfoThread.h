#pragma once
#include <QMutex>
#include <QString>
#include <QThread>

class QEventLoop;

// Reads the maker's media-manager version document once per start, from the download service
// of the configuration ("/files/public/zovavedadevari.xml").
class CGetiTunesInfoThread : public QThread
{
    Q_OBJECT
public:
    explicit CGetiTunesInfoThread(QObject *parent = nullptr);
    // Stops a request still under way and waits for the thread.
    ~CGetiTunesInfoThread() override;

    // Parses the reply set with SetReply (run() sets it from the download) into the five values.
    bool ParseVersionXml();
    void SetReply(const QString &strReply) { m_strReply = strReply; }

    QString GetiTunesInfo() const { return m_striTunesInfo; }
    QString GetiOSInfo() const { return m_striOSInfo; }
    QString GetWinFixMode() const { return m_strWinFixMode; }
    QString GetIsChangeMode() const { return m_strIsChangeMode; }
    QString GetIsChangeModeMac() const { return m_strIsChangeModeMac; }

    // Ends the wait for a reply that is still under way; the thread then ends without a signal.
    void Cancel();

    static QString VersionDocumentPath();

signals:
    void signalGetInfoOver(QString iTunesVersion, QString iOSVersion, QString winFixMode,
                           QString isChangeMode, QString isChangeModeMac);
    void signalGetInfoOverError();

protected:
    void run() override;

private:
    QByteArray Download();

    QString m_strReply;
    QString m_striTunesInfo;
    QString m_striOSInfo;
    QString m_strWinFixMode;
    QString m_strIsChangeMode;
    QString m_strIsChangeModeMac;

    QMutex m_loopMutex;
    QEventLoop *m_pLoop = nullptr;
    bool m_bCancelled = false;
};
