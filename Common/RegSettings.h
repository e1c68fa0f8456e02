#pragma once
#include <QString>
#include <QVariant>

class QSettings;

// The per-user settings store of the program ("HKEY_CURRENT_USER\SOFTWARE\<Org>\<App>", kept in
// QSettings(<Org>, <App>)) and the daily-activity test, which takes the time from a time server
// when one is configured and answers.
class CRegSettings
{
public:
    static CRegSettings *GetInstance();

    void SetPath(const QString &path);
    bool SetValue(const QString &key, const QVariant &value);
    QVariant GetValue(const QString &key);
    void Reopen();

    bool IsDailyActive();
    int GetNowSeconds();
    int GetNetworkSeconds();     // Unix seconds from the time server, -1 on failure
    int GetLocalSeconds();

    // Each of the two waits of the time query (connect, answer); the default is the real value.
    static void SetNetworkTimeout(int ms);
    static int NetworkTimeout();
    static constexpr int kDefaultNetworkTimeoutMs = 3000;

private:
    CRegSettings();

    QSettings *m_pSettings;
    QString m_strPath;
};
