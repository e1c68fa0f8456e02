#pragma once
// Unpacks the downloaded installer package through the extractor, relays its progress and
// turns its finish status into one success or one failure signal. One instance per process,
// GUI thread.
#include "CZV_UnZipMgr.h"
#include <QObject>
#include <QString>

class CZipManager : public QObject
{
    Q_OBJECT
public:
    static CZipManager *GetInstance();

    int Extract(const QString &package, const QString &folder, const QString &third);
    // Stops the extraction under way; it still ends with one failure signal, after it removed
    // what it wrote.
    int Abort();

signals:
    void signalExtractProcess(float fProgress);
    void signalExtractSucess();
    void signalExtractFailed();

public slots:
    void slotUnzipFirmwareResult(ENServerZip_Status status);

private:
    CZipManager();
    ~CZipManager() override;
    void Initialize();

    ZVFoundation::CZV_UnZipMgr *m_pUnZipMgr = nullptr;
};

// Callback interface of an extraction; nothing in the system implements it but ZipCallback.
class ICallbackServerZip
{
public:
    virtual ~ICallbackServerZip() = default;
    virtual void CompressFileSize(quint64 ullSize) = 0;
    virtual void ExtractFileSize(quint64 ullSize) = 0;
    virtual void CompressSize(float fSize) = 0;
    virtual void ExtractProgress(float fProgress) = 0;
    virtual void CompressFile(QString strFile) = 0;
    virtual void ExtractFile(QString strFile) = 0;
};

// Writes the sizes and names to the debug stream and hands the progress to a function.
class ZipCallback : public ICallbackServerZip
{
public:
    explicit ZipCallback(void (*pProgress)(float)) : m_pProgress(pProgress) {}
    void CompressFileSize(quint64 ullSize) override;
    void ExtractFileSize(quint64 ullSize) override;
    void CompressSize(float fSize) override;
    void ExtractProgress(float fProgress) override;
    void CompressFile(QString strFile) override;
    void ExtractFile(QString strFile) override;

private:
    void (*m_pProgress)(float);
};

class ServerZip : public QObject
{
    Q_OBJECT
};
