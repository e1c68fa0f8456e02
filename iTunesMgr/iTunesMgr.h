#pragma once
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class CGetiTunesInfoThread;

// Tells whether Apple's mobile-device support is installed and keeps the values of the maker's
// media-manager version document. Never shown: it only carries signals and slots. GUI thread only.
class CiTunesMgr : public QWidget
{
    Q_OBJECT
public:
    static CiTunesMgr *GetInstance();

    // Starts the version-document thread at once. Use GetInstance(); tests build their own.
    explicit CiTunesMgr(QWidget *parent = nullptr);
    ~CiTunesMgr() override;

    bool IsiTunesInstall();
    bool CheckiTunesInstall();
    bool GetiTunesInstallState() const;

    bool QueryItunesInfoReg();
    void GetCurrentItunesVersion(QString exePath);
    // `folder` is a Windows drive path ("C:\Program Files\WindowsApps", mapped into the system
    // root) or a local folder.
    bool FindiTunesInWindowsApps(QString folder);

    bool IsChangeMode() const;
    int GetWinFixMode(QString strUnused = QString()) const;
    static void SplitVersion(std::string strVersion, std::vector<int> &vecVersion);

    QString GetCurrentiTunesVersion() const { return m_strCurrentiTunesVersion; }
    QString GetNetiTunesVersion() const { return m_strNetiTunesVersion; }
    QString GetNetiOSVersion() const { return m_strNetiOSVersion; }
    int GetIsChangeModeMac() const { return m_nIsChangeModeMac; }
    CGetiTunesInfoThread *GetInfoThread() const { return m_pGetInfoThread; }

public slots:
    void slotGetInfoOver(QString iTunesVersion, QString iOSVersion, QString winFixMode,
                         QString isChangeMode, QString isChangeModeMac);
    void slotGetInfoOverError();

signals:
    void signalGetiTunesInfoOver();

private:
    QString m_strCurrentiTunesVersion;
    QString m_strNetiTunesVersion;
    QString m_strNetiOSVersion;
    int m_nWinFixMode = 0;
    int m_nIsChangeMode = 1;
    int m_nIsChangeModeMac = 0;
    CGetiTunesInfoThread *m_pGetInfoThread = nullptr;
    bool m_bInstalled = true;
};
