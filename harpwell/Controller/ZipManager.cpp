/*
 * Passes extraction calls to one extractor object and brings its results back as signals: progress
 * is forwarded unchanged, while the finish status goes through slotUnzipFirmwareResult. The
 * connections are made in the constructor, so they stand before a caller can reach Extract or
 * Abort. ZipCallback is separate from that path and gives progress to a plain function.
 */
#include "ZipManager.h"
#include "HarpwellTrace.h"

#include <QDebug>

CZipManager *CZipManager::GetInstance()
{
    static CZipManager instance;
    return &instance;
}

CZipManager::CZipManager()
{
    Initialize();
}

CZipManager::~CZipManager() = default;

void CZipManager::Initialize()
{
    // The extractor may emit from its own thread, and a queued connection can carry the status
    // argument only if its type is registered.
    qRegisterMetaType<ENServerZip_Status>("ENServerZip_Status");
    // Left to the end of the process: it may still be reporting from its own thread.
    m_pUnZipMgr = new ZVFoundation::CZV_UnZipMgr(nullptr);
    const int nInit = m_pUnZipMgr->InitServerZipLibray();
    const QByteArray line = QStringLiteral("InitServerZipLibray :%1").arg(nInit).toUtf8();
    WriteLogA("CZipManager::Initialize", __FILE__, __LINE__, 1, "%s", line.constData());
    connect(m_pUnZipMgr, &ZVFoundation::CZV_UnZipMgr::signalExtractProgress, this,
            &CZipManager::signalExtractProcess);
    connect(m_pUnZipMgr, &ZVFoundation::CZV_UnZipMgr::signalExtractFinish, this,
            &CZipManager::slotUnzipFirmwareResult);
}

int CZipManager::Extract(const QString &package, const QString &folder, const QString &third)
{
    return m_pUnZipMgr->Extract(package, folder, third);
}

int CZipManager::Abort()
{
    return m_pUnZipMgr->Abort();
}

void CZipManager::slotUnzipFirmwareResult(ENServerZip_Status status)
{
    // Both 0 and ServerZip_Success count as success; whatever else arrives is reported as failure.
    if (status == ENServerZip_Status(0) || status == ServerZip_Success)
        emit signalExtractSucess();
    else
        emit signalExtractFailed();
}

void ZipCallback::CompressFileSize(quint64 ullSize)
{
    qDebug() << "CompressFileSize : " << ullSize;
}

void ZipCallback::ExtractFileSize(quint64 ullSize)
{
    qDebug() << "ExtractFileSize : " << ullSize;
}

void ZipCallback::CompressSize(float fSize)
{
    qDebug() << "floatCompressSize : " << fSize;
}

void ZipCallback::ExtractProgress(float fProgress)
{
    // A null function is allowed and drops the progress.
    if (m_pProgress)
        m_pProgress(fProgress);
}

void ZipCallback::CompressFile(QString strFile)
{
    qDebug() << "CompressFile : " << strFile;
}

void ZipCallback::ExtractFile(QString strFile)
{
    qDebug() << "ExtractFile : " << strFile;
}
