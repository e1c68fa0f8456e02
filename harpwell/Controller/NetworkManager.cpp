/*
 * Downloads one file over HTTP in up to three byte ranges at once and can go on from a saved
 * record. CNetworkManager builds a worker, a writer and a timer object for each run, puts each in
 * its own thread and joins them by signals. The worker asks for the size, opens the file and
 * starts the block tasks; their chunks go on to the writer, which answers each one. The run ends
 * when the blocks have ended and the writer has answered for as many chunks as were relayed.
 * Progress per block is then saved in QSettings under the file name, and one result signal goes
 * back to the manager, which drops the three objects.
 */
#include "NetworkManager.h"
#include "DownloadControlPrivate.h"
#include "config/AppConfig.h"
#include "platform/system/RvRate.h"
#include "platform/system/RvSystem.h"
#include "platform/fetch/ProxyRoute.h"
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

namespace {

// Block i is recorded under the letter at i - 1, so block 1 has the key blockA. There must be a
// letter for each of the kBlockCount blocks, and changing one orphans the records already saved.
const char kBlockLetters[] = "ABC";
// Chunks on their way to the writer; beyond the high mark the blocks stop reading until the
// writer is back under the low mark, so memory does not grow with the file.
const qint64 kPauseAboveBytes = 8 * 1024 * 1024;
// Between the two marks nothing changes, so the blocks do not switch between paused and reading at
// every chunk.
const qint64 kResumeBelowBytes = 2 * 1024 * 1024;

// Block i (1-3) of a file of `total` bytes: [(i-1)*T/3, i*T/3).
qint64 BlockStart(int i, qint64 total) { return (i - 1) * total / 3; }
// The end of one block is the start of the next, so rounding leaves neither gap nor overlap: 100
// bytes give 0-33, 33-66 and 66-100, ends excluded. A tiny file can have empty blocks; with 2
// bytes, block 1 is 0-0 and StartBlocks skips it.
qint64 BlockEnd(int i, qint64 total) { return i * total / 3; }

// The slash makes the file name a QSettings group, which is why removing the bare file name clears
// the totals and the block records together.
QString Key(const QString &fileName, const QString &name) { return fileName + QLatin1Char('/') + name; }

} // namespace

// ---------------------------------------------------------------- CWorkerObject

CWorkerObject::CWorkerObject(QObject *parent, QString strUrl) : QObject(parent), m_strUrl(std::move(strUrl))
{
    // The names decide where the resume record is kept. If they cannot be read, both members keep
    // the values they had.
    ReadSettingNames(&m_strOrganization, &m_strApplication);
}

CWorkerObject::~CWorkerObject()
{
    OutputDebugTrace("CWorkerObject::~CWorkerObject()");
}

// Takes the names from the fourth line of the settings file: its first five characters are dropped
// and the rest is split at spaces, so "abcd=One Two" gives One and Two. On every failure the two
// outputs are left untouched.
void CWorkerObject::ReadSettingNames(QString *pOrganization, QString *pApplication)
{
    QFile file(DownloadControl::RenovexSettingFile());
    if (!file.exists()) {
        qDebug() << "Can't find the file!";
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Can't open the file!";
        return;
    }
    QString kept;
    // A settings file is a few lines; a larger one is not read further.
    for (int index = 0; !file.atEnd() && index < 64; ++index) {
        const QString line = QString::fromUtf8(file.readLine(4096));
        qDebug().noquote() << line;
        if (index == 3)
            kept = line;
    }
    const QStringList parts = kept.mid(5).split(QLatin1Char(' '));
    // A file with fewer than four lines ends here too: the kept line is then empty, and splitting
    // it gives a single empty part.
    if (parts.size() < 2) {
        qDebug() << "the split result count is less than 2 , text is not connect";
        return;
    }
    *pOrganization = parts.at(0);
    *pApplication = parts.at(1);
}

// Runs in the worker thread. The order matters: the record is read and checked against the
// server's size before the file is opened, and the blocks start last because they need both the
// size and the open file. Each early return has already sent its result.
void CWorkerObject::DoWork()
{
    OutputDebugTrace("CWorkerObject::DoWork() start.");
    const QUrl url(m_strUrl);
    m_strFileName = DownloadFileName(m_strUrl);
    // No separator is added here, so the folder has to end with one.
    m_strLocalPath = m_strFolder + m_strFileName;
    if (m_strFileName.isEmpty() || !CAppConfig::IsServiceUrlAllowed(url)) {
        OutputDebugTrace("the address is refused. url:%s", m_strUrl.toLocal8Bit().constData());
        Fail(DownloadError_Address);
        return;
    }
    QSettings settings(m_strOrganization, m_strApplication);
    const QByteArray name = m_strFileName.toLocal8Bit();
    const bool exists = QFileInfo::exists(m_strLocalPath);
    if (exists) {
        OutputDebugTrace("local file is exist. file name:%s", name.constData());
    } else {
        OutputDebugTrace("local file is not exist. file name:%s", name.constData());
        // mkdir makes one level only. If the parent is missing too, nothing is reported here;
        // opening the file fails later and ends the run.
        if (!m_strFolder.isEmpty() && !QDir(m_strFolder).exists())
            QDir().mkdir(m_strFolder);
        // Without the file, the recorded positions would make the blocks skip bytes that are no
        // longer there.
        settings.remove(m_strFileName);
        settings.sync();
    }
    const qint64 storedTotal = settings.value(Key(m_strFileName, QStringLiteral("TotalSize")), 0).toLongLong();
    const qint64 storedDownloaded = settings.value(Key(m_strFileName, QStringLiteral("DownloadSize")), 0).toLongLong();
    // A complete file is reported without a network request. The test for 0 is needed because a
    // missing record reads as 0 of 0, which would otherwise look complete.
    if (storedTotal != 0 && storedDownloaded == storedTotal && exists) {
        m_bResultSent = true;
        emit signalDownloadFileFinished(m_strLocalPath);
        return;
    }

    const qint64 total = RequestTotalSize();
    // The failure was already sent by RequestTotalSize; another report here would be a second one.
    if (total <= 0)
        return;

    // A record made for another file of the same name would put wrong bytes in place.
    const bool startOver = storedTotal != 0 && storedTotal != total;
    if (startOver) {
        OutputDebugTrace("the file on the server changed, start over. stored:%lld now:%lld", storedTotal, total);
        // StartBlocks reads the settings again for itself, so clearing the record is what sends
        // each block back to its first byte.
        settings.remove(m_strFileName);
    }
    // Stored before the first byte arrives, so that a broken run leaves a total the next run can
    // compare with the server's.
    settings.setValue(Key(m_strFileName, QStringLiteral("TotalSize")), total);
    settings.sync();
    m_llTotalSize = total;
    m_llDownloadedSize = startOver ? 0 : storedDownloaded;

    if (!OpenDestination(total, startOver))
        return;
    StartBlocks(total);
}

// Sends a HEAD request, waits for it in a local event loop and follows redirects by hand. Returns
// the size, or 0 after the failure has been reported. The local loop also lets a queued StopWork
// call get in while this method is waiting.
qint64 CWorkerObject::RequestTotalSize()
{
    if (!m_pManager) {
        m_pManager = new QNetworkAccessManager(this);
        RvFetch::UseProgramProxy(m_pManager);
    }
    QUrl current(m_strUrl);
    for (int redirects = 0;; ++redirects) {
        QNetworkReply *reply = m_pManager->head(MakeRequest(current));
        // StopWork aborts the request through this pointer. It is cleared before the reply is
        // given up for deletion, so a later stop does not touch it.
        m_pSizeReply = reply;
        connect(reply, &QNetworkReply::errorOccurred, this, &CWorkerObject::slotErrorProcess);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A server that takes the request (or the TLS handshake) and never answers would hold
        // the run for good: the same silence limit as a block's.
        bool silent = false;
        QTimer silence;
        silence.setSingleShot(true);
        // The abort makes the reply emit finished, which ends the loop. The timer is not restarted
        // by incoming data, so the limit covers the whole HEAD request.
        connect(&silence, &QTimer::timeout, reply, [reply, &silent] {
            silent = true;
            reply->abort();
        });
        // A reply that has already finished will not emit the signal again, and the loop would
        // wait without end.
        if (!reply->isFinished()) {
            silence.start(DownloadControl::ReadTimeoutMs());
            loop.exec();
        }
        silence.stop();
        m_pSizeReply = nullptr;
        reply->deleteLater();
        // Stop and silence are tested before the reply's error, because both end in an abort,
        // which Qt reports as a cancelled operation. The other way round, the caller would get
        // that code instead of the real cause.
        if (m_nStopCode != 0) {
            OutputDebugTrace("the download was stopped while asking for the size. code:%d", m_nStopCode);
            Fail(m_nStopCode);
            return 0;
        }
        if (silent) {
            OutputDebugTrace("acquire file's total size timeout. url:%s", current.toString().toLocal8Bit().constData());
            Fail(DownloadError_Timeout);
            return 0;
        }
        // Qt turns HTTP errors into its own codes, so a 404 is reported from here as 203 and not
        // by the status check further down.
        if (reply->error() != QNetworkReply::NoError) {
            qDebug().noquote() << reply->errorString();
            OutputDebugTrace("acquire file's total size network error. error code:%d", int(reply->error()));
            Fail(int(reply->error()));
            return 0;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Only 302 is followed; another redirect status, such as 301, fails below with its own
        // number. The target may be relative, so it is resolved against the current address, and
        // the first redirect is counted as 1.
        if (status == 302) {
            const QUrl target = current.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
            if (!RedirectAllowed(current, target, redirects + 1)) {
                OutputDebugTrace("acquire file's total size redirect refused. redirects:%d", redirects + 1);
                Fail(DownloadError_Redirect);
                return 0;
            }
            current = target;
            // The blocks use this address, so they go straight to the final target. The local file
            // name was taken from the first address and does not change.
            m_strUrl = current.toString(QUrl::FullyEncoded);
            continue;
        }
        if (status != 200) {
            OutputDebugTrace("acquire file's total size server error. status code:%d", status);
            Fail(status);
            return 0;
        }
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        OutputDebugTrace("acquire file's total size success.\nurl:%s llTotalFileSize:%lld",
                         m_strUrl.toLocal8Bit().constData(), total);
        // A missing Content-Length header reads as 0 and is refused, since the file cannot be
        // divided into blocks without a size.
        if (total <= 0) {
            Fail(DownloadError_NoLength);
            return 0;
        }
        qint64 limit = DownloadControl::MaxFileSize();
        qint64 freeBytes = 0;
        // A negative maximum means the free disk space decides. The existing file's size is added
        // because its space is used again: with 300 bytes free and 700 in the file, a total of
        // 1000 still fits. If the free space cannot be read, the limit stays negative and the
        // check is skipped.
        if (limit < 0 && RvSystem::DiskFreeSpace(m_strFolder.isEmpty() ? QStringLiteral(".") : m_strFolder, &freeBytes))
            limit = freeBytes + QFileInfo(m_strLocalPath).size();
        if (limit >= 0 && total > limit) {
            OutputDebugTrace("the file does not fit. llTotalFileSize:%lld room:%lld", total, limit);
            Fail(DownloadError_TooLarge);
            return 0;
        }
        return total;
    }
}

bool CWorkerObject::OpenDestination(qint64 llTotal, bool bStartOver)
{
    if (!m_pDestinationFile)
        m_pDestinationFile = new QFile(m_strLocalPath, this);
    // Read-write without truncation: every write lands at its own position.
    bool ok = m_pDestinationFile->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    // The file gets its full length at once, so its size on disk says nothing about progress; the
    // record does. A file that already has bytes keeps them unless the run starts over.
    if (ok && (m_pDestinationFile->size() == 0 || bStartOver))
        ok = m_pDestinationFile->resize(llTotal);
    if (!ok) {
        OutputDebugTrace("the local file cannot be opened. error:%s",
                         m_pDestinationFile->errorString().toLocal8Bit().constData());
        Fail(DownloadError_FileAccess);
        return false;
    }
    return true;
}

// Starts a task for each block that still has bytes to fetch, then hands the file to the writer
// and the sizes to the timer. With nothing left to fetch it finishes the run itself.
void CWorkerObject::StartBlocks(qint64 llTotal)
{
    QSettings settings(m_strOrganization, m_strApplication);
    for (int i = 1; i <= kBlockCount; ++i) {
        const qint64 first = BlockStart(i, llTotal);
        const qint64 end = BlockEnd(i, llTotal);
        qint64 done = settings.value(Key(m_strFileName, QStringLiteral("block%1").arg(QLatin1Char(kBlockLetters[i - 1]))), 0)
                          .toLongLong();
        if (done < 0 || done > end - first)
            done = 0;   // not a value this downloader wrote: fetch the block again
        // For 300 bytes, block 2 covers 100-200. A record of 40 resumes at 140, and a record of
        // 100 gives 200, the end, so no task is made. The task gets end - 1 because its last byte
        // is inclusive.
        const qint64 position = first + done;
        if (position == end)
            continue;
        auto *task = new CDownloadTask(this, i, m_pManager, m_strUrl, position, end - 1, m_pDestinationFile);
        task->SetExpectedTotal(llTotal);
        task->SendRequest(m_pManager);
        connect(this, &CWorkerObject::signalStopDownloadTask, task, &CDownloadTask::StopWork);
        connect(task, &CDownloadTask::signalBlockReceiveDataProcess, this, &CWorkerObject::slotBlockReceiveDataProcess);
        connect(task, &CDownloadTask::signalWriteDataToDisk, this, &CWorkerObject::signalWriteDataToDisk);
        connect(task, &CDownloadTask::signalBlockReceiveFinished, this, &CWorkerObject::slotBlockReceiveFinished);
        connect(task, &CDownloadTask::signalReadDataTimeout, this, &CWorkerObject::slotReadDataTimeout);
        m_tasks.append(task);
        // Counts tasks, not blocks, since complete blocks are skipped. slotBlockReceiveFinished
        // waits for this number, and a value above 0 also changes how StopWork acts.
        ++m_nStartedBlocks;
    }
    const QString line = QString::asprintf(
        "CWorkerObject::DoWork() end. downloaded file size:%lld undownloaded file size:%lld total file size:%lld",
        m_llDownloadedSize, llTotal - m_llDownloadedSize, llTotal);
    OutputDebugTrace("%s", line.toLocal8Bit().constData());
    qDebug().noquote() << line;
    if (m_nStartedBlocks == 0) {
        // Every block is on disk by the record, so the sizes must agree.
        m_bAllReceived = true;
        if (m_llDownloadedSize != llTotal)
            m_nResultCode = DownloadError_RecordMismatch;
        FinishWork();
        return;
    }
    // The two overloads have different receivers: the file goes to the writer, the sizes to the
    // timer. Queued signals between the same two objects arrive in order, so the writer has the
    // file before the first chunk.
    emit signalInitializeInfo(m_pDestinationFile);
    emit signalInitializeInfo(qlonglong(m_llDownloadedSize), qlonglong(llTotal));
    StartRateCheck();
}

void CWorkerObject::StartRateCheck()
{
    const int graceMs = DownloadControl::MinimumRateGraceMs();
    m_rateClock.start();
    if (!m_pRateTimer) {
        m_pRateTimer = new QTimer(this);
        connect(m_pRateTimer, &QTimer::timeout, this, &CWorkerObject::slotCheckRate);
    }
    // Checks four times per grace period, but at least 20 ms and at most 1000 ms apart: a grace of
    // 2000 ms gives 500, one of 40 ms gives 20.
    m_pRateTimer->start(qBound(20, graceMs / 4, 1000));
}

void CWorkerObject::slotCheckRate()
{
    if (m_bAllReceived) {
        m_pRateTimer->stop();
        return;
    }
    const qint64 elapsed = m_rateClock.elapsed();
    // Uses the bytes received in this run, not m_llDownloadedSize, which includes bytes from
    // earlier runs and would make a stalled resume look fast.
    if (!RvSystem::BelowMinimumRate(m_llTotalRecvDataSize, elapsed, DownloadControl::MinimumRateBytesPerSec(),
                                    DownloadControl::MinimumRateGraceMs()))
        return;
    m_pRateTimer->stop();
    OutputDebugTrace("the download is too slow. m_llTotalRecvDataSize:%lld elapsed:%lld", m_llTotalRecvDataSize, elapsed);
    StopWork(DownloadError_TooSlow);
}

// Has two ways to stop. Before the first block it leaves a code for RequestTotalSize to report;
// after that it signals the tasks, and the result is sent once they have ended and the writer has
// caught up.
void CWorkerObject::StopWork(int nCode)
{
    // Whatever stopped the run, its rate no longer says anything.
    if (m_pRateTimer)
        m_pRateTimer->stop();
    if (m_nStartedBlocks == 0 && !m_bResultSent) {
        // No block yet: remember the stop, and end a size request that is under way.
        m_nStopCode = nCode;
        if (m_pSizeReply)
            m_pSizeReply->abort();
        return;
    }
    emit signalStopDownloadTask(nCode);
}

void CWorkerObject::SetBlocksPaused(bool bPaused)
{
    if (m_bPaused == bPaused)
        return;
    m_bPaused = bPaused;
    // The list holds guarded pointers, which turn null when a task is deleted, so ended blocks are
    // passed over.
    for (const QPointer<CDownloadTask> &task : qAsConst(m_tasks)) {
        if (task)
            task->SetPaused(bPaused);
    }
}

void CWorkerObject::slotBlockReceiveDataProcess(uint uWriteByteNum)
{
    m_llTotalRecvDataSize += uWriteByteNum;
    // Must go up once for each chunk sent to the writer. The run's end depends on this count
    // matching m_llWrittenChunks.
    ++m_llRelayedChunks;
    emit signalRefreshRecvDataNum(m_llTotalRecvDataSize);
    if (m_llTotalRecvDataSize - m_llTotalWriteDataSize > kPauseAboveBytes)
        SetBlocksPaused(true);
}

// Collects the end of each block, whether complete, failed or stopped. The last one closes the
// receiving side; the run then finishes here or, if chunks are still with the writer, in
// slotWriteByte.
void CWorkerObject::slotBlockReceiveFinished(int nIndex, qlonglong llReceived, int nCode)
{
    // Cuts the worker's signals to this task, so a later stop no longer reaches a block that has
    // ended.
    if (auto *task = qobject_cast<CDownloadTask *>(sender()))
        disconnect(this, nullptr, task, nullptr);
    ++m_nEndedBlocks;
    if (nIndex >= 1 && nIndex <= kBlockCount)
        m_llBlockRunBytes[nIndex - 1] = llReceived;
    m_llDownloadedSize += llReceived;
    // A block that ends well does not clear an earlier code, so one failed block makes the whole
    // run a failure. If several fail, the last code stays.
    if (nCode != 0)
        m_nResultCode = nCode;
    if (m_nEndedBlocks < m_nStartedBlocks)
        return;
    OutputDebugTrace("receive all data from server end. m_llTotalRecvDataSize:%lld", m_llTotalRecvDataSize);
    // Means that no more chunks will come, not that the file is complete; failed and stopped runs
    // set it too.
    m_bAllReceived = true;
    if (m_pRateTimer)
        m_pRateTimer->stop();
    if (m_bWriteFailed)
        m_nResultCode = DownloadError_WriteFailed;
    emit signalStopCalcTimer();
    if (m_pManager) {
        m_pManager->deleteLater();
        m_pManager = nullptr;
    }
    // With 50 chunks relayed and 47 answered, nothing happens here, and the third further answer
    // finishes the run in slotWriteByte.
    if (m_llRelayedChunks == m_llWrittenChunks) {
        OutputDebugTrace("write all data to disk A end. m_llTotalWriteDataSize:%lld", m_llTotalWriteDataSize);
        FinishWork();
    }
}

void CWorkerObject::slotReadDataTimeout(int nIndex)
{
    ++m_nReadTimeoutCount;
    OutputDebugTrace("SessionID:%d Tcp connection timeout.", nIndex);
    // One silent block stops all of them. Timeouts that follow are counted and logged but do not
    // send another stop.
    if (m_nReadTimeoutCount == 1)
        StopWork(DownloadError_Timeout);
}

void CWorkerObject::slotWriteByte(qlonglong llWriteByteNum)
{
    // Counted even when no bytes were written. Otherwise a failed write would leave the two counts
    // apart for good, and the run would not end.
    ++m_llWrittenChunks;
    if (llWriteByteNum > 0)
        m_llTotalWriteDataSize += llWriteByteNum;
    if (m_bPaused && m_llTotalRecvDataSize - m_llTotalWriteDataSize < kResumeBelowBytes)
        SetBlocksPaused(false);
    if (m_bAllReceived && m_llRelayedChunks == m_llWrittenChunks) {
        OutputDebugTrace("write all data to disk B end. m_llTotalWriteDataSize:%lld", m_llTotalWriteDataSize);
        FinishWork();
    }
}

void CWorkerObject::slotWriteFailed(qlonglong llWritePosition)
{
    OutputDebugTrace("write data to disk failed. position:%lld", llWritePosition);
    if (m_bWriteFailed)
        return;
    m_bWriteFailed = true;
    // When the blocks have already ended there is nothing to stop; the flag alone makes FinishWork
    // report the failure.
    if (!m_bAllReceived)
        StopWork(DownloadError_WriteFailed);
}

// Only logs. RequestTotalSize decides what the error means once its loop has ended.
void CWorkerObject::slotErrorProcess(QNetworkReply::NetworkError)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    qDebug().noquote() << "CWorkerObject::slotErrorProcess" << (reply ? reply->errorString() : QString());
}

// Saves the progress, closes the file and sends the result, once per run. Stopped and failed runs
// save their progress too, which is what lets the next run resume; only a failed write prevents
// it.
void CWorkerObject::FinishWork()
{
    if (m_bResultSent)
        return;
    QSettings settings(m_strOrganization, m_strApplication);
    // After a failed write the bytes of this run may not be on disk: the record stays as it was.
    if (!m_bWriteFailed) {
        for (int i = 0; i < kBlockCount; ++i) {
            if (m_llBlockRunBytes[i] == 0)
                continue;
            const QString key = Key(m_strFileName, QStringLiteral("block%1").arg(QLatin1Char(kBlockLetters[i])));
            // The run's bytes are added to the stored count: 40 recorded and 25 received give 65,
            // and the next run starts the block at its first byte plus 65.
            settings.setValue(key, settings.value(key, 0).toLongLong() + m_llBlockRunBytes[i]);
        }
    }
    CloseDestination();
    if (m_bWriteFailed)
        m_nResultCode = DownloadError_WriteFailed;   // also when the failure came after the last byte arrived
    else
        settings.setValue(Key(m_strFileName, QStringLiteral("DownloadSize")), m_llDownloadedSize);
    // Written out before the result signal, so a run started in answer to it finds the new record.
    settings.sync();
    m_bResultSent = true;
    if (m_nResultCode != 0)
        emit signalDownloadFileFailure(m_nResultCode);
    else
        emit signalDownloadFileFinished(m_strLocalPath);
}

// The writer holds the same file pointer. This may therefore run only before StartBlocks hands the
// file out, as from Fail, or after the writer has answered for each chunk, as from FinishWork.
void CWorkerObject::CloseDestination()
{
    if (!m_pDestinationFile)
        return;
    m_pDestinationFile->close();
    delete m_pDestinationFile;
    m_pDestinationFile = nullptr;
}

// Ends a run that fails before its blocks start. Unlike FinishWork it leaves the record alone,
// because no bytes have arrived.
void CWorkerObject::Fail(int nCode)
{
    if (m_bResultSent)
        return;
    CloseDestination();
    m_bResultSent = true;
    emit signalDownloadFileFailure(nCode);
}

// ---------------------------------------------------------------- CNetworkManager

CNetworkManager *CNetworkManager::GetInstance()
{
    // Made on the first call, and it belongs to the thread that makes that call; the result slots
    // run there.
    static CNetworkManager instance;
    return &instance;
}

CNetworkManager::CNetworkManager()
{
    // Queued signals between threads copy their arguments by registered type. Without this, Qt
    // prints a warning and drops the call.
    qRegisterMetaType<QFile *>("QFile*");
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
    m_workerThread.setObjectName(QStringLiteral("HarpwellDownloadWorker"));
    m_timerThread.setObjectName(QStringLiteral("HarpwellDownloadTimer"));
    m_writerThread.setObjectName(QStringLiteral("HarpwellDownloadWriter"));
}

CNetworkManager::~CNetworkManager()
{
    for (QThread *thread : {&m_workerThread, &m_timerThread, &m_writerThread}) {
        // Destroying a QThread that is still running aborts the program, so each one is told to
        // quit and then waited for. For a thread that was not started, both calls return at once.
        thread->quit();
        thread->wait();
    }
}

void CNetworkManager::StartDownload(QString strUrl, QString strFolder)
{
    OutputDebugTrace("download file from server start. ");
    if (m_pWorker) {
        // One run at a time: a second one would write into the same file and record.
        OutputDebugTrace("a download is already running; the new one is not started.");
        return;
    }
    // Made without a parent, because Qt does not move an object with a parent to another thread.
    m_pWorker = new CWorkerObject(nullptr, strUrl);
    m_pWorker->moveToThread(&m_workerThread);
    // A direct call from this thread, possible because DoWork has not been queued yet.
    m_pWorker->SetDownloadFolder(strFolder);
    connect(this, &CNetworkManager::signalStartWorkerThread, m_pWorker, &CWorkerObject::DoWork);
    connect(this, &CNetworkManager::signalStopDownloadTask, m_pWorker, &CWorkerObject::StopWork);
    connect(m_pWorker, &CWorkerObject::signalDownloadFileFailure, this, &CNetworkManager::slotDownloadFileFailure);
    connect(m_pWorker, &CWorkerObject::signalDownloadFileFinished, this, &CNetworkManager::slotDownloadFileFinished);

    m_pWriter = new CWriterObject;
    m_pWriter->moveToThread(&m_writerThread);
    connect(m_pWorker, qOverload<QFile *>(&CWorkerObject::signalInitializeInfo), m_pWriter,
            &CWriterObject::slotInitiallizeInfo);
    connect(m_pWorker, &CWorkerObject::signalWriteDataToDisk, m_pWriter, &CWriterObject::slotWriteDataToDisk);
    connect(m_pWriter, &CWriterObject::signalWriteFailed, m_pWorker, &CWorkerObject::slotWriteFailed);
    connect(m_pWriter, &CWriterObject::signalWriteByte, m_pWorker, &CWorkerObject::slotWriteByte);
    // The threads outlive a run and are used again, so only the first download starts them.
    if (!m_writerThread.isRunning())
        m_writerThread.start();
    if (!m_workerThread.isRunning())
        m_workerThread.start();

    m_pTimer = new CTimerObject;
    m_pTimer->moveToThread(&m_timerThread);
    connect(m_pWorker, qOverload<qlonglong, qlonglong>(&CWorkerObject::signalInitializeInfo), m_pTimer,
            &CTimerObject::slotInitiallizeInfo);
    connect(m_pWorker, &CWorkerObject::signalRefreshRecvDataNum, m_pTimer, &CTimerObject::slotRefreshRecvDataNum);
    connect(m_pWorker, &CWorkerObject::signalStopCalcTimer, m_pTimer, &CTimerObject::slotStopCalcTimer);
    connect(m_pTimer, &CTimerObject::signalRefreshDownloadInfo, this, &CNetworkManager::signalRefreshDownloadInfo);
    if (!m_timerThread.isRunning())
        m_timerThread.start();

    // Comes last, when all connections are in place. The call is queued, so DoWork runs in the
    // worker thread and this method returns at once.
    emit signalStartWorkerThread();
}

// Only asks for the stop; the end arrives later as a failure or finished signal. Until then
// m_pWorker stays set and StartDownload refuses a new run.
void CNetworkManager::StopDownload()
{
    if (!m_pWorker)
        return;
    emit signalStopDownloadTask(DownloadError_Stopped);
    // The stop just sent is already queued and still arrives. Later stop signals no longer reach
    // this worker.
    disconnect(this, &CNetworkManager::signalStartWorkerThread, m_pWorker, nullptr);
    disconnect(this, &CNetworkManager::signalStopDownloadTask, m_pWorker, nullptr);
}

void CNetworkManager::slotDownloadFileFinished(QString qsFilePath)
{
    OutputDebugTrace("download file from server end.");
    // Done before the signal, so a listener can start the next download straight from its slot.
    DisposeRun();
    emit signalDownloadFileFinished(qsFilePath);
}

void CNetworkManager::slotDownloadFileFailure(int nErrorCode)
{
    OutputDebugTrace("download file from server end. nErrorCode:%d", nErrorCode);
    DisposeRun();
    emit signalDownloadFileFailure(nErrorCode);
}

void CNetworkManager::slotRefreshDownloadInfo(int, QString, qlonglong, qlonglong) {}

void CNetworkManager::DisposeRun()
{
    // Each object goes in its own thread, once that thread's loop is back.
    if (m_pWorker)
        m_pWorker->deleteLater();
    if (m_pTimer) {
        // A late tick of this run must not reach the next run's listeners.
        disconnect(m_pTimer, nullptr, this, nullptr);
        m_pTimer->deleteLater();
    }
    if (m_pWriter)
        m_pWriter->deleteLater();
    // A null m_pWorker is what lets StartDownload accept a new run, even while the old objects
    // still wait to be deleted in their threads.
    m_pWorker = nullptr;
    m_pTimer = nullptr;
    m_pWriter = nullptr;
}
