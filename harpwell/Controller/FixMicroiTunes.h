#pragma once
// Asks Strelmond whether the Microsoft Store edition of the media manager is installed, and has
// it removed. Only Windows 10 has that edition; elsewhere both questions answer no without
// loading the library.
#include <QObject>
#include <QString>

class CFixMicroiTunes : public QObject
{
    Q_OBJECT
public:
    static CFixMicroiTunes *GetInstance();

    void CheckIfWin10();
    bool CheckInstallMicrosoftStoreItunes();
    int UninstallMicrosoftStoreItunes();

    bool IsWin10() const { return m_bWin10; }
    // "<program folder>/libStrelmond.so": never looked up by bare name.
    static QString LibraryPath();

private:
    CFixMicroiTunes();
    bool m_bWin10 = false;
};
