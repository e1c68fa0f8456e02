#include "DownloadClass.h"

CDownloadClass *CDownloadClass::GetInstance()
{
    static CDownloadClass *instance = new CDownloadClass;
    return instance;
}

CDownloadClass::CDownloadClass() = default;
CDownloadClass::~CDownloadClass() = default;

bool CDownloadClass::IsNeedDownLoad() { return true; }
QString CDownloadClass::GetDownloadDir() { return QString(); }
void CDownloadClass::SetIniDownloadPath(const QString &) {}
QString CDownloadClass::GetIniDownloadPath() const { return QString(); }
QString CDownloadClass::InstallerFileName(const QString &) { return QString(); }
QString CDownloadClass::FolderRecordPath() { return QString(); }
void CDownloadClass::SetRootChooser(RootChooser) {}
void CDownloadClass::CallBack_DownloadSize(qulonglong) {}
void CDownloadClass::CallBack_DownloadFileResult(bool) {}
void CDownloadClass::CallBack_ThreadCurSize(qulonglong) {}
void CDownloadClass::CallBack_ThreadTotalSize(qulonglong) {}
void CDownloadClass::CallBack_ThreadProgress(unsigned) {}
void CDownloadClass::CallBack_DownloadStop() {}
void CDownloadClass::CallBack_ErrorLog(QString) {}
void CDownloadClass::slotDownloadStart(bool) {}
void CDownloadClass::slotDownloadDoStop() {}
void CDownloadClass::slotDownloadFail(int) {}
void CDownloadClass::InitUrl() {}
void CDownloadClass::slotDownloadSuccess() {}
void CDownloadClass::DeleteDirectory(QString) {}
void CDownloadClass::slotDownloadFileFailure(int) {}
void CDownloadClass::slotDownloadFileFinished(QString) {}
void CDownloadClass::slotRefreshDownloadInfo(int, QString, qlonglong, qlonglong) {}
void CDownloadClass::slotDownloadedHashChecked(bool) {}

void CCallbackDownProcess::ErrorLog(QString) {}
void CCallbackDownProcess::DownloadFileResult(bool) {}
void CCallbackDownProcess::ThreadCurSize(qulonglong) {}
void CCallbackDownProcess::ThreadTotalSize(qulonglong) {}
void CCallbackDownProcess::ThreadProgress(unsigned) {}
void CCallbackDownProcess::DownloadStop() {}
void CCallbackDownUrlSize::ErrorLog(QString) {}
void CCallbackDownUrlSize::DownloadSize(qulonglong) {}
