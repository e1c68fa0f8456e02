/*
 * Downloads one file over HTTP in byte ranges, a thread for each, into one file of the final size,
 * and resumes from byte counts kept in QSettings. StartDownLoadFile cuts the parts and starts
 * them; each thread's Run retries Transfer, and Perform follows redirects while curl calls back
 * with headers, data and progress. The last part to end closes the file, saves or removes what was
 * written and queues Finish to the owner's thread, which frees the threads and reports. FileMutex
 * guards the shared file and the parts' byte counts, m_mutex the tally of ended parts. SetCallback
 * must come before a size query or a download.
 */
#include "LibCurlDown.h"
#include "DownloadControlPrivate.h"
#include "DownloadTask.h"
#include "LibCurlDownControl.h"
#include "RangeAnswer.h"
#include "config/AppConfig.h"
#include "platform/system/RvSystem.h"
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <chrono>
#include <climits>
#include <curl/curl.h>

namespace {

// Bounds the count a caller asks for as well as the one read back from the settings.
const int kMaxParts = 64;
const long kBufferBytes = 256 * 1024;
const int kDefaultSilenceMs = 60000;
// Two hours, 7,200,000 ms, for one part with all its retries.
const qint64 kDefaultPartTotalMs = 2 * 60 * 60 * 1000;

// Atomic because part threads read these while another thread may set them. A running part takes
// up a new silence limit at its next progress call, but its deadline is fixed when Run begins.
std::atomic<int> g_silenceMs {kDefaultSilenceMs};
std::atomic<qint64> g_partTotalMs {kDefaultPartTotalMs};

qint64 NowMs()
{
    // The steady clock does not jump when the system time is changed, so deadlines hold; its
    // values mean something only as differences.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool IsRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The next address of a redirect answer, when RedirectAllowed lets it be followed.
bool NextLocation(const QByteArray &location, QUrl *pUrl, int *pRedirects)
{
    if (location.isEmpty())
        return false;
    // A relative address is resolved against the one that sent it.
    const QUrl target = pUrl->resolved(QUrl::fromEncoded(location));
    // The hop is counted before it is judged, so the first one is number 1; after a refusal *pUrl
    // still holds the old address.
    if (!RedirectAllowed(*pUrl, target, ++*pRedirects))
        return false;
    *pUrl = target;
    return true;
}

// The system's store, unless a test named the authority it made.
bool SetTrustedCa(CURL *curl)
{
    const QByteArray pem = DownloadControl::TrustedCaPem();
    if (pem.isEmpty())
        return true;
    // CURL_BLOB_COPY makes curl keep its own copy, since pem is gone when this function returns.
    curl_blob blob {const_cast<char *>(pem.constData()), size_t(pem.size()), CURL_BLOB_COPY};
    return curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob) == CURLE_OK;
}

// Certificates verified; only the web's two protocols.
bool SetCommonOptions(CURL *curl)
{
    // NOSIGNAL is needed because transfers run on several threads. Curl must not follow redirects
    // by itself: each hop has to pass NextLocation first.
    return SetTrustedCa(curl) && curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
           && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK
           && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK
           && curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK
           && curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK
           && curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L) == CURLE_OK;
}

size_t DropData(char *, size_t size, size_t nmemb, void *)
{
    // Claims to have taken everything, as a smaller number would make curl end the transfer with a
    // write error.
    return size * nmemb;
}

QString PartKey(const QString &name, const QString &key)
{
    // The file name acts as a settings group, so removing the name clears every key stored for
    // that file.
    return name + QLatin1Char('/') + key;
}

} // namespace

namespace LibCurlDownControl {
void SetPartLimitsMs(int silenceMs, qint64 totalMs)
{
    g_silenceMs = silenceMs > 0 ? silenceMs : kDefaultSilenceMs;
    g_partTotalMs = totalMs > 0 ? totalMs : kDefaultPartTotalMs;
}
}

// ---------------------------------------------------------------- CWorkThread

CWorkThread::~CWorkThread()
{
    // Destroying a std::thread that is still joinable ends the program. The derived object is
    // already gone here, so owners call EndThread first, as ClearThreads does.
    if (m_thread.joinable())
        m_thread.join();
}

bool CWorkThread::StartThread()
{
    // The state is -1 when idle or ended, 1 while running and 0 once EndThread has been called.
    if (m_nState != -1) {
        qDebug() << "old thread not end!";
        return false;
    }
    // A thread that has ended still counts as joinable, and assigning over it would terminate the
    // program.
    if (m_thread.joinable())
        m_thread.join();
    // Set before the thread exists; otherwise a very short Run could store its -1 first and have
    // it overwritten with 1.
    m_nState = 1;
    m_thread = std::thread([this] {
        Run();
        m_nState = -1;
    });
    return true;
}

void CWorkThread::EndThread()
{
    if (!m_thread.joinable())
        return;
    if (m_nState != -1)
        m_nState = 0;
    // Blocks until Run has returned, so a thread must not call this on itself.
    m_thread.join();
}

// ---------------------------------------------------------------- DownLoadFileThread

DownLoadFileThread::DownLoadFileThread(const DownPart &part) : m_downPart(part)
{
    m_result.nDownIndex = part.nDownIndex;
}

void DownLoadFileThread::Log(const QString &text) const
{
    if (m_downPart.pFileCallback)
        m_downPart.pFileCallback->ErrorLog(text);
}

bool DownLoadFileThread::Sleep(int ms) const
{
    // The wait is cut off at the part's deadline and sliced into naps of at most 20 ms, so a stop
    // is noticed quickly. The result is false when the caller should not try again.
    const qint64 end = qMin(NowMs() + ms, m_llDeadlineMs);
    while (!Stopping() && NowMs() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(qBound(1, ms, 20)));
    return !Stopping() && !OverTime();
}

bool DownLoadFileThread::OverTime() const
{
    return NowMs() >= m_llDeadlineMs;
}

void DownLoadFileThread::LogOverTime() const
{
    Log(QStringLiteral("DownLoadFile part(%1) took longer than %2 ms!")
            .arg(m_downPart.nDownIndex).arg(qint64(g_partTotalMs)));
}

void DownLoadFileThread::Run()
{
    // Both ends belong to the range: 0 to 99 is 100 bytes.
    const qint64 length = m_downPart.llEndPos - m_downPart.llStartPos + 1;
    Log(QStringLiteral("DownLoadFile m_pGetCurlDownFile start!"));
    // One limit for the whole part: neither a slow trickle nor its retries outlast it.
    m_llDeadlineMs = NowMs() + g_partTotalMs;
    // Stays -1 when Transfer gives up before a request was made, so such a part cannot count as
    // finished.
    int lastResult = -1;
    // A part already complete makes no request, since its range would start behind its end. This
    // also covers the empty parts of a file with fewer bytes than parts.
    if (length != m_downPart.llDone) {
        int tries = m_downPart.nDownLoadTryCount;
        for (;;) {
            const Attempt attempt = Transfer(&lastResult);
            // The count is of retries, not of transfers: with 3, the first transfer may be
            // followed by three more.
            if (attempt == Attempt::Done || attempt == Attempt::GiveUp || tries-- <= 0)
                break;
            if (!Sleep(attempt == Attempt::RetryAfterTimeout ? DownloadControl::RetryDelayAfterTimeoutMs()
                                                             : DownloadControl::RetryDelayAfterErrorMs())) {
                // Sleep also returns false for a stop, and only the time limit is logged here.
                if (OverTime())
                    LogOverTime();
                break;
            }
            qDebug().noquote() << QStringLiteral("m_downPart nDownIndex:%1, nDownLoadTryCount:%2")
                                      .arg(m_downPart.nDownIndex).arg(tries);
        }
    } else {
        lastResult = CURLE_OK;
    }
    qint64 done = 0;
    {
        std::lock_guard<std::mutex> lock(LibCurlDown::FileMutex());
        done = m_downPart.llDone;
    }
    // A part counts only when every byte of it is in the file.
    m_result.bOK = lastResult == CURLE_OK && !m_bStopFlag && done == length;
    m_result.llDone = done;
    qDebug().noquote() << QStringLiteral("m_downPart nDownIndex:%1, ret:%2").arg(m_downPart.nDownIndex).arg(m_result.bOK);
    // Has to stay the last step: the last part's call queues the joining and deletion of all the
    // threads, this one included.
    m_downPart.pThreadData->OnThreadFinished(m_result, m_bStopRequest);
}

int DownLoadFileThread::Perform(void *pCurl, QUrl *pUrl)
{
    CURL *curl = static_cast<CURL *>(pCurl);
    int redirects = 0;
    for (;;) {
        // Worked out anew for each request, so a retry continues behind the bytes already written:
        // start 1000, done 250 and end 1999 ask for "1250-1999".
        qint64 from = 0;
        {
            std::lock_guard<std::mutex> lock(LibCurlDown::FileMutex());
            from = m_downPart.llStartPos + m_downPart.llDone;
        }
        const QByteArray range = QByteArray::number(from) + '-' + QByteArray::number(m_downPart.llEndPos);
        // Curl gets only what is left of the part's limit. Zero would mean no limit at all to
        // curl, so an expired deadline is answered here with the timeout code.
        const qint64 left = m_llDeadlineMs - NowMs();
        if (left <= 0)
            return CURLE_OPERATION_TIMEDOUT;
        if (curl_easy_setopt(curl, CURLOPT_URL, pUrl->toEncoded().constData()) != CURLE_OK
            || curl_easy_setopt(curl, CURLOPT_RANGE, range.constData()) != CURLE_OK
            || curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(qMin<qint64>(left, LONG_MAX))) != CURLE_OK) {
            Log(QStringLiteral("DownLoadFile part(%1) url is invaild!").arg(m_downPart.nDownIndex));
            return -1;
        }
        // These fields describe a single answer and must not carry over from the previous hop; the
        // silence clock also restarts with each request.
        m_bChecked = false;
        m_bRefused = false;
        m_bSilent = false;
        m_bRedirectCut = false;
        m_nStatus = 0;
        m_contentRanges.clear();
        m_location.clear();
        m_llLastDataMs = NowMs();
        const CURLcode code = curl_easy_perform(curl);
        // Curl reports the cut made by HeaderCallback as an ordinary write error, so only this
        // flag tells a redirect from a real failure.
        if (!m_bRedirectCut)
            return code;
        if (!NextLocation(m_location, pUrl, &redirects)) {
            Log(QStringLiteral("DownLoadFile part(%1) redirect refused!").arg(m_downPart.nDownIndex));
            // Makes Transfer give up, as asking again would meet the same redirect.
            m_bRefused = true;
            return -1;
        }
    }
}

DownLoadFileThread::Attempt DownLoadFileThread::Transfer(int *pLastResult)
{
    // Each attempt gets a fresh handle; the progress lives in m_downPart and outlasts it.
    CURL *curl = curl_easy_init();
    if (!curl) {
        Log(QStringLiteral("DownLoadFile curl_easy_init is error!"));
        return Attempt::GiveUp;
    }
    // Each way out past this point runs this exactly once.
    const auto cleanup = [&] {
        curl_easy_cleanup(curl);
        m_pCurl = nullptr;
    };
    if (!QFileInfo::exists(m_downPart.FileName)) {
        Log(QStringLiteral("DownLoadFile part(%1) m_downPart.FileName(%2) is not exist!")
                .arg(m_downPart.nDownIndex).arg(m_downPart.FileName));
        cleanup();
        return Attempt::GiveUp;
    }
    if (!m_downPart.fpDstFile) {
        Log(QStringLiteral("DownLoadFile part(%1) m_downPart.fpDstFile is NULL!").arg(m_downPart.nDownIndex));
        cleanup();
        return Attempt::GiveUp;
    }
    // WriteFileCallback asks this handle for the status, so it must be set before the transfer
    // starts.
    m_pCurl = curl;
    // FAILONERROR turns a status of 400 or more into an error, keeping error pages out of the
    // file. Less than 30 bytes a second for 60 seconds ends as a timeout, and NOPROGRESS must be 0
    // or ProgressCallback would not be called.
    const bool ok = SetCommonOptions(curl)
                    && curl_easy_setopt(curl, CURLOPT_POST, 0L) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_AUTOREFERER, 1L) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DownLoadFileThread::WriteFileCallback) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_WRITEDATA, this) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &DownLoadFileThread::HeaderCallback) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_HEADERDATA, this) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &DownLoadFileThread::ProgressCallback) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 30L) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L) == CURLE_OK
                    && curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kBufferBytes) == CURLE_OK;
    if (!ok) {
        Log(QStringLiteral("DownLoadFile curl_easy_setopt error!"));
        cleanup();
        return Attempt::GiveUp;
    }
    qDebug().noquote() << QStringLiteral("Init index:%1, startpos:%2, haveDone:%3, end:%4, size:%5")
                              .arg(m_downPart.nDownIndex).arg(m_downPart.llStartPos).arg(m_downPart.llDone)
                              .arg(m_downPart.llEndPos)
                              .arg(m_downPart.llEndPos - m_downPart.llStartPos + 1 - m_downPart.llDone);
    QUrl url(m_downPart.strUrl);
    const int result = Perform(curl, &url);
    *pLastResult = result;
    long status = 0;
    // Must be read before cleanup frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    cleanup();
    // The order of these checks matters: an abort by a callback looks like a plain curl error, so
    // the flags have to be looked at before the final Retry.
    if (result == CURLE_OPERATION_TIMEDOUT && OverTime()) {
        LogOverTime();
        return Attempt::GiveUp;
    }
    // The part still has time, so this is the connection or low-speed limit, and a later attempt
    // may succeed.
    if (result == CURLE_OPERATION_TIMEDOUT)
        return Attempt::RetryAfterTimeout;
    // Done only ends the retries. Run still refuses success when the stop flag is set or bytes are
    // missing.
    if (result == CURLE_OK || m_bStopFlag)
        return Attempt::Done;
    if (m_bStopRequest) {
        Log(QStringLiteral("DownLoadFile DoStop Task error"));
        return Attempt::GiveUp;
    }
    if (m_bSilent) {
        Log(QStringLiteral("DownLoadFile part(%1) no data for %2 ms!").arg(m_downPart.nDownIndex).arg(int(g_silenceMs)));
        return Attempt::RetryAfterTimeout;
    }
    if (m_bRefused) {
        // A server that ignores the range or sends the wrong one does so again.
        Log(QStringLiteral("DownLoadFile part(%1) the answer is not the range asked for!").arg(m_downPart.nDownIndex));
        return Attempt::GiveUp;
    }
    Log(QStringLiteral("DownLoadFile curl_easy_setopt error:%1:%2").arg(result).arg(curl_easy_strerror(CURLcode(result))));
    if (result == CURLE_HTTP_RETURNED_ERROR)
        Log(QStringLiteral("DownLoadFile HTTP error code:%1!").arg(status));
    return Attempt::Retry;
}

size_t DownLoadFileThread::HeaderCallback(char *pData, size_t size, size_t nitems, void *pUser)
{
    auto *self = static_cast<DownLoadFileThread *>(pUser);
    const size_t n = size * nitems;
    // Headers count as a sign of life for the silence limit too.
    self->m_llLastDataMs = NowMs();
    const QByteArray line = QByteArray(pData, int(qMin<size_t>(n, 8192))).trimmed();
    // Used only to recognise the header name; the value is cut from the original line, because the
    // path of an address is case-sensitive.
    const QByteArray lower = line.toLower();
    if (line.startsWith("HTTP/")) {
        // "HTTP/1.1 206 Partial Content" gives 206. A status line opens a new answer, so headers
        // collected from an earlier one are dropped.
        const QList<QByteArray> words = line.split(' ');
        self->m_nStatus = words.size() > 1 ? words.at(1).toInt() : 0;
        self->m_contentRanges.clear();
        self->m_location.clear();
    } else if (lower.startsWith("content-range:")) {
        if (self->m_contentRanges.size() < 2)   // two are as wrong as any more
            self->m_contentRanges << line.mid(14).trimmed();
    } else if (lower.startsWith("location:")) {
        self->m_location = line.mid(9).trimmed();
    } else if (line.isEmpty() && IsRedirect(self->m_nStatus)) {
        // A redirect's page is never needed: ending the answer with its headers means an
        // endless or trickling page cannot hold the part.
        self->m_bRedirectCut = true;
        return 0;
    }
    return n;
}

size_t DownLoadFileThread::WriteFileCallback(char *pData, size_t size, size_t nmemb, void *pUser)
{
    auto *self = static_cast<DownLoadFileThread *>(pUser);
    const size_t n = size * nmemb;
    // The flag means another part has failed: this block is dropped, and returning 0 makes curl
    // end the transfer.
    if (self->m_bStopFlag) {
        qDebug().noquote() << QStringLiteral("m_downPart nDownIndex:%1, size:%2, nmemb:%3")
                                  .arg(self->m_downPart.nDownIndex).arg(size).arg(nmemb);
        return 0;
    }
    self->m_llLastDataMs = NowMs();
    DownPart &part = self->m_downPart;
    // The parts share one QFile with one position, so seek and write must happen under the same
    // lock, together with the change of llDone.
    std::lock_guard<std::mutex> lock(LibCurlDown::FileMutex());
    // Checked at the first data of each answer, before a byte is written, so a whole-file answer
    // or a wrong range cannot overwrite other parts.
    if (!self->m_bChecked) {
        long status = 0;
        curl_easy_getinfo(static_cast<CURL *>(self->m_pCurl), CURLINFO_RESPONSE_CODE, &status);
        if (!RangeAnswerMatches(int(status), self->m_contentRanges, part.llStartPos + part.llDone, part.llEndPos,
                                part.llTotalSize)) {
            self->m_bRefused = true;
            return 0;
        }
        self->m_bChecked = true;
    }
    // Bytes still missing from this part: with start 1000, done 250 and end 1999 that is 750.
    const qint64 room = part.llEndPos - (part.llStartPos + part.llDone) + 1;
    const qint64 wanted = qMin<qint64>(qint64(n), room);
    qint64 written = 0;
    if (wanted > 0 && part.fpDstFile->seek(part.llStartPos + part.llDone))
        written = part.fpDstFile->write(pData, wanted);
    // A failed write returns -1, which must not lower the count.
    if (written > 0)
        part.llDone += written;
    if (qint64(n) > room) {
        self->m_bRefused = true;   // more than the range would run into the next part
        return 0;
    }
    // A stop request is looked at only after the write, so the block just received is kept and
    // counted for a later resume.
    if (self->m_bStopRequest || written != qint64(n))
        return 0;
    return n;
}

// Runs on the part's thread inside curl_easy_perform; a result other than 0 aborts the transfer.
int DownLoadFileThread::ProgressCallback(void *pUser, qint64, qint64, qint64, qint64)
{
    auto *self = static_cast<DownLoadFileThread *>(pUser);
    // Ends a stopped transfer even while no data comes.
    if (self->Stopping())
        return 1;
    // The low-speed rule counts only bytes; a server that sends nothing at all is cut off here.
    if (NowMs() - self->m_llLastDataMs > g_silenceMs) {
        self->m_bSilent = true;
        return 1;
    }
    if (self->m_pCurl)
        self->m_downPart.pThreadData->OnThreadProgress();
    return 0;
}

// ---------------------------------------------------------------- LibCurlDown

std::mutex &LibCurlDown::FileMutex()
{
    // One mutex serves all downloaders in the process.
    static std::mutex mutex;
    return mutex;
}

LibCurlDown::LibCurlDown() : m_pOwner(new QObject)
{
    // m_pOwner belongs to the thread that runs this constructor, and that thread needs an event
    // loop, or the queued Finish is not delivered. The global cleanup is paired only with a
    // successful start.
    const CURLcode code = curl_global_init(CURL_GLOBAL_ALL);
    if (code != CURLE_OK)
        qDebug().noquote() << QStringLiteral("Init curl_global_init failed: CURLcode %1!").arg(code);
    m_bCurlReady = code == CURLE_OK;
    qDebug().noquote() << QStringLiteral("Init curl_global_init success: curl_version :%1!").arg(curl_version());
}

LibCurlDown::~LibCurlDown()
{
    // Every part is stopped and joined before any is freed: a part that ends still reaches into
    // the others (their stop flags, the record the last one saves).
    DoStop();
    for (DownLoadFileThread *thread : qAsConst(m_threads))
        thread->EndThread();
    m_pOwner.reset();   // the end the last part queued is dropped with it
    ClearThreads();
    delete m_pDstFile;
    if (m_bCurlReady)
        curl_global_cleanup();
}

void LibCurlDown::SetCallback(ICallbackOprationType *pCallback)
{
    if (!m_threads.isEmpty())
        return;   // a download is running: its callback stays
    // Cleared before the null check, so passing null detaches the old callback.
    m_pGetCurlDownSize = nullptr;
    m_pGetCurlDownFile = nullptr;
    delete m_pDstFile;
    m_pDstFile = new QFile;
    m_nFinished = 0;
    m_nPartCount = 0;
    m_llFinishedBytes = 0;
    m_llTotalSize = 0;
    m_llLastReport = 0;
    if (!pCallback)
        return;
    // The type number picks the interface, and the dynamic_cast leaves null when the object does
    // not implement it; the later calls then only log and return.
    if (pCallback->GetOperationType() == 0)
        m_pGetCurlDownSize = dynamic_cast<ICallbackCurlDownSize *>(pCallback);
    else if (pCallback->GetOperationType() == 1)
        m_pGetCurlDownFile = dynamic_cast<ICallbackCurlDownFile *>(pCallback);
}

qulonglong LibCurlDown::GetCurlDownSize(QString strUrl)
{
    if (!m_pGetCurlDownSize) {
        qDebug() << "GetCurlDownSize m_pGetCurlDownSize is NULL!";
        return 0;
    }
    m_pGetCurlDownSize->ErrorLog(QStringLiteral("LibCurlDownSize GetCurlDownSize start!"));
    // Stays 0 on the paths that fail before an answer, and 0 is how a failure reaches the caller.
    // The call blocks until the size is known.
    curl_off_t size = 0;
    QUrl url(strUrl);
    CURL *curl = nullptr;
    if (!CAppConfig::IsServiceUrlAllowed(url)) {
        m_pGetCurlDownSize->ErrorLog(QStringLiteral("the address is not allowed!"));
    } else if (!(curl = curl_easy_init())) {
        m_pGetCurlDownSize->ErrorLog(QStringLiteral("curl_easy_init error!"));
    } else if (!SetCommonOptions(curl) || curl_easy_setopt(curl, CURLOPT_HEADER, 1L) != CURLE_OK
               || curl_easy_setopt(curl, CURLOPT_NOBODY, 1L) != CURLE_OK
               || curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DropData) != CURLE_OK
               // An error page's length is not the file's.
               || curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L) != CURLE_OK
               || curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L) != CURLE_OK) {
        m_pGetCurlDownSize->ErrorLog(QStringLiteral("curl_easy_setopt error!"));
    } else {
        int redirects = 0;
        for (;;) {
            curl_easy_setopt(curl, CURLOPT_URL, url.toEncoded().constData());
            const CURLcode code = curl_easy_perform(curl);
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            if (code == CURLE_OK && IsRedirect(status)) {
                char *location = nullptr;
                // Null when the answer names no address; the QByteArray made from it is then
                // empty, which NextLocation refuses.
                curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
                if (NextLocation(QByteArray(location), &url, &redirects))
                    continue;
                m_pGetCurlDownSize->ErrorLog(QStringLiteral("redirect refused!"));
            } else if (code != CURLE_OK) {
                m_pGetCurlDownSize->ErrorLog(QStringLiteral("curl_easy_perform error:%1:%2").arg(code).arg(curl_easy_strerror(code)));
            } else if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) != CURLE_OK) {
                m_pGetCurlDownSize->ErrorLog(QStringLiteral("curl_easy_getinfo error !"));
            }
            break;
        }
    }
    m_pGetCurlDownSize->ErrorLog(QStringLiteral("LibCurlDownSize GetCurlDownSize: %1 end!").arg(qint64(size)));
    // Curl gives -1 for a length the server did not state; it must not reach the unsigned cast
    // below. A length of 40 is reported as 0 as well.
    if (size <= 0 || size == 40)
        size = 0;
    m_pGetCurlDownSize->DownloadSize(qulonglong(size));
    if (curl)
        curl_easy_cleanup(curl);
    return qulonglong(size);
}

void LibCurlDown::StartDownLoadFile(QString strUrl, qulonglong ullTotalSize, QString strFilePath, int nTryCount,
                                    int nPartCount)
{
    ICallbackCurlDownFile *callback = m_pGetCurlDownFile;
    if (!callback) {
        qDebug() << "DownLoadFile m_pGetCurlDownFile is NULL!";
        return;
    }
    if (!m_threads.isEmpty()) {
        // Only logged: a failed result here would look like the end of the running download.
        callback->ErrorLog(QStringLiteral("a download is already running!"));
        return;
    }
    m_llTotalSize = qint64(ullTotalSize);
    // 0 becomes 1 and 200 becomes 64.
    m_nPartCount = qBound(1, nPartCount, kMaxParts);
    m_nFinished = 0;
    m_llFinishedBytes = 0;
    const QUrl url(strUrl);
    m_strUrlPath = url.path();
    m_strName = DownloadFileName(strUrl);
    const auto refuse = [&](const QString &why) {
        callback->ErrorLog(why);
        callback->DownloadFileResult(false);
    };
    if (!CAppConfig::IsServiceUrlAllowed(url) || m_strName.isEmpty())
        return refuse(QStringLiteral("the address is not allowed!"));
    if (m_llTotalSize <= 0)
        return refuse(QStringLiteral("the size is not known!"));

    QSettings settings{QString::fromLatin1(SettingsOrganization()), QString::fromLatin1(SettingsApplication())};
    const QFileInfo file(strFilePath);
    bool resume = false;
    if (file.exists()) {
        const qint64 size = file.size();
        const qint64 storedTotal = settings.value(PartKey(m_strName, QStringLiteral("FileTotalBytes")), 0).toLongLong();
        const qint64 has = settings.value(PartKey(m_strName, QStringLiteral("FileHasDownloadBytes")), 0).toLongLong();
        // Finished already: the record, the file on disk and the size asked for all agree, so
        // success is reported without a request.
        if (storedTotal != 0 && has == storedTotal && storedTotal == size && m_llTotalSize == size) {
            callback->DownloadFileResult(true);
            return;
        }
        const int tasks = settings.value(PartKey(m_strName, QStringLiteral("DownloadTaskNum")), 0).toInt();
        if (tasks > 0 && tasks <= kMaxParts && m_llTotalSize == storedTotal) {
            resume = true;
            // The stored byte counts belong to the old part bounds, so the old number of parts
            // replaces the caller's.
            m_nPartCount = tasks;
        }
    }
    qint64 room = -1;
    // The present file's bytes count as room because they are reused or freed: 500 MB fits with
    // 100 MB free and 450 MB on disk. When the free space cannot be read, the check is skipped.
    if (RvSystem::DiskFreeSpace(file.absolutePath(), &room) && m_llTotalSize > room + (file.exists() ? file.size() : 0))
        return refuse(QStringLiteral("the file does not fit on the disk!"));

    // The part size of the parts on disk, whatever count the caller asked for.
    const qint64 partSize = m_llTotalSize / m_nPartCount;
    delete m_pDstFile;
    m_pDstFile = new QFile(strFilePath);
    bool opened = false;
    if (resume) {
        // Opened without truncation to keep the finished bytes, and unbuffered so that a counted
        // byte has really been handed to the system.
        opened = m_pDstFile->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    } else {
        // The old record goes before the file is emptied, or an interruption between the two would
        // leave counts for bytes that no longer exist.
        settings.remove(m_strName);
        opened = m_pDstFile->open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)
                 && m_pDstFile->resize(m_llTotalSize);
    }
    if (!opened)
        return refuse(QStringLiteral("the file cannot be opened: %1").arg(m_pDstFile->errorString()));
    m_bResumed = resume;

    for (int i = 0; i < m_nPartCount; ++i) {
        DownPart part;
        part.pFileCallback = callback;
        part.pThreadData = this;
        part.nDownIndex = i;
        part.fpDstFile = m_pDstFile;
        part.llStartPos = i * partSize;
        // The last part takes the remainder: 1000 bytes in 3 parts give 0-332, 333-665 and
        // 666-999.
        part.llEndPos = i == m_nPartCount - 1 ? m_llTotalSize - 1 : (i + 1) * partSize - 1;
        const qint64 length = part.llEndPos - part.llStartPos + 1;
        qint64 done = resume ? settings.value(PartKey(m_strName, QStringLiteral("Task_%1").arg(i)), 0).toLongLong() : 0;
        if (done < 0 || done > length)
            done = 0;   // not a value this downloader wrote
        part.llDone = done;
        part.strUrl = strUrl;
        part.FileName = strFilePath;
        part.nDownLoadTryCount = nTryCount;
        part.llTotalSize = m_llTotalSize;
        m_threads.insert(i, new DownLoadFileThread(part));
    }
    // Started only when all are in the container, because running parts walk through m_threads; it
    // must not change until they are joined.
    for (DownLoadFileThread *thread : qAsConst(m_threads))
        thread->StartThread();
}

void LibCurlDown::DoStop()
{
    // Only asks and returns at once; the parts notice it in their callbacks or waits, and
    // DownloadStop follows from Finish.
    for (DownLoadFileThread *thread : qAsConst(m_threads))
        thread->SetStopRequest();
}

void LibCurlDown::OnThreadProgress()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The exchange lets one part through per second and turns the others away, so the callback
    // gets a single stream of reports, on that part's thread.
    if (m_llLastReport.exchange(now) == now || !m_pGetCurlDownFile)
        return;
    qint64 sum = 0;
    {
        std::lock_guard<std::mutex> lock(FileMutex());
        for (DownLoadFileThread *thread : qAsConst(m_threads))
            sum += thread->Done();
    }
    if (m_llTotalSize == 0)
        return;
    m_pGetCurlDownFile->ThreadCurSize(qulonglong(sum));
    m_pGetCurlDownFile->ThreadTotalSize(qulonglong(m_llTotalSize));
    // Multiplied first, as whole-number division would otherwise give 0 until the end: 250 of 1000
    // is 25.
    m_pGetCurlDownFile->ThreadProgress(unsigned(sum * 100 / m_llTotalSize));
}

void LibCurlDown::OnThreadFinished(const ThreadResult &result, bool bStopped)
{
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nFinished;
        if (result.bOK) {
            m_llFinishedBytes += result.llDone;
        } else {
            // Without every part the file is useless, so one failure ends the rest.
            for (DownLoadFileThread *thread : qAsConst(m_threads))
                thread->SetStopFlag();
        }
        // Decided under the lock, so exactly one thread sees the final count.
        last = m_nFinished == m_nPartCount;
    }
    if (!last)
        return;
    // Closing a large file can take seconds while the system writes it back: done here, on the
    // last part's thread, never on the owner's. The state is saved only once the bytes it
    // counts are handed to the system.
    const bool complete = m_llFinishedBytes == m_llTotalSize;
    if (m_pDstFile)
        m_pDstFile->close();
    // Also saved on success, since the record is what lets StartDownLoadFile recognise a finished
    // file. After a failed resumed run the earlier record stays valid, as the parts only add to
    // the bytes it counts.
    if (complete || bStopped)
        SaveDownloadInfo();
    else if (!m_bResumed && m_pDstFile)
        // No record describes what this run wrote: a file of the full size under the final name
        // would only pass for the finished one.
        m_pDstFile->remove();
    // The threads end, are joined and deleted on the thread that owns the downloader, never
    // by one of them.
    QMetaObject::invokeMethod(m_pOwner.get(), [this, bStopped, complete] { Finish(bStopped, complete); },
                              Qt::QueuedConnection);
}

void LibCurlDown::Finish(bool bStopped, bool bComplete)
{
    // The threads are joined before the file they write to is deleted, and the report comes last,
    // so the callback may start the next download at once.
    ClearThreads();
    delete m_pDstFile;
    m_pDstFile = nullptr;
    Report(bStopped, bComplete);
}

void LibCurlDown::Report(bool bStopped, bool bComplete)
{
    if (!m_pGetCurlDownFile)
        return;
    // A stop wins even if the last byte had arrived.
    if (bStopped)
        m_pGetCurlDownFile->DownloadStop();
    else
        m_pGetCurlDownFile->DownloadFileResult(bComplete);
}

void LibCurlDown::ClearThreads()
{
    for (DownLoadFileThread *thread : qAsConst(m_threads)) {
        // Joined first, since a running thread still uses the object.
        thread->EndThread();
        delete thread;
    }
    m_threads.clear();
}

void LibCurlDown::SaveDownloadInfo()
{
    QSettings settings{QString::fromLatin1(SettingsOrganization()), QString::fromLatin1(SettingsApplication())};
    qint64 sum = 0;
    settings.setValue(PartKey(m_strName, QStringLiteral("FileTotalBytes")), m_llTotalSize);
    for (DownLoadFileThread *thread : qAsConst(m_threads)) {
        // Read without FileMutex: this runs after the last part has ended, so the counts no longer
        // change.
        settings.setValue(PartKey(m_strName, QStringLiteral("Task_%1").arg(thread->Index())), thread->Done());
        sum += thread->Done();
    }
    // Parts with 500 and 120 bytes store 620; the sum equals the total only for a finished file.
    settings.setValue(PartKey(m_strName, QStringLiteral("FileHasDownloadBytes")), sum);
    settings.setValue(PartKey(m_strName, QStringLiteral("DownloadTaskNum")), uint(m_nPartCount));
    settings.sync();
}
