/*
 * Turns the reports of a download, an unpacking, a removal and an installation into one bar, a
 * note and closing signals. SlotDownloadFresh feeds the int overload; the float overload follows
 * the unpacking and, at its end, switches to the install page; the two state overloads then
 * advance the bar by report until the closing one, where EndPhase emits success or failure.
 * m_nProgress carries the position from removal to installation, and m_bFailed remembers a failed
 * item until its phase ends. Call ResetView before a new run, since nothing else leaves the
 * install page.
 */
#include "HarpwellProgressView.h"
#include "FixStyleProgressBar.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include "HarpwellTrace.h"
#include "ZVLineBreak.h"
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QSpacerItem>
#include <QVBoxLayout>

CHarpwellProgressView::CHarpwellProgressView(int fucType, QWidget *parent)
    : CFixDlgViewBase(parent)
    , m_nFucType(fucType)
{
    // InitView needs the widgets that SetupForm creates. The connect below is matched by name at
    // run time, so the slot's odd spelling has to stay the same here and in the header.
    SetupForm();
    InitView();
    connect(widget, SIGNAL(SignalClickClose()), this, SLOT(SlotCLickCLose()));
}

void CHarpwellProgressView::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CHarpwellProgressView"));
    // The size follows from the frame: 560 + 5 + 5 = 570 wide, and 409 + 35 for the title bar + 10
    // for the margins = 454 high. Change them together.
    resize(570, 454);
    BuildCard("verticalLayout_4",
              QStringLiteral("QFrame#frame {\nbackground-color: rgb(255, 255, 255);\n"
                             "border-bottom-right-radius:4px;\nborder-bottom-left-radius:4px;\n}"),
              &widget, &frame);
    frame->setFixedSize(560, 409);
    QVBoxLayout *content = BuildContent(frame, "verticalLayout_3", 0, 0);
    content->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    label_image = new QLabel(frame);
    label_image->setObjectName(QStringLiteral("label_image"));
    label_image->setFixedSize(58, 58);
    content->addLayout(CentredRow("horizontalLayout", label_image));

    auto *texts = new QVBoxLayout();
    texts->setObjectName(QStringLiteral("verticalLayout_2"));
    texts->setSpacing(20);
    texts->setContentsMargins(texts->contentsMargins().left(), 20, texts->contentsMargins().right(), 26);
    auto *titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    titleRow->setContentsMargins(titleRow->contentsMargins().left(), 0, titleRow->contentsMargins().right(),
                                 titleRow->contentsMargins().bottom());
    label_title = new QLabel(frame);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setFont(FormFont("Segoe UI", 10, true));
    label_title->setAlignment(Qt::AlignCenter);
    label_title->setWordWrap(true);
    titleRow->addWidget(label_title);
    texts->addLayout(titleRow);
    auto *noteRow = new QHBoxLayout();
    noteRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    // The note has no fixed width, so these side margins decide where it wraps: at most 560 - 140
    // = 420 pixels remain. For the same reason FitTexts does not resize it as it does fixed-width
    // labels.
    noteRow->setContentsMargins(70, 0, 70, noteRow->contentsMargins().bottom());
    label_note = new QLabel(frame);
    label_note->setObjectName(QStringLiteral("label_note"));
    label_note->setAlignment(Qt::AlignCenter);
    label_note->setWordWrap(true);
    noteRow->addWidget(label_note);
    texts->addLayout(noteRow);
    content->addLayout(texts);

    auto *barRow = new QHBoxLayout();
    barRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    progressbar = new CFixStyleProgressBar(frame);
    progressbar->setObjectName(QStringLiteral("progressbar"));
    progressbar->setFixedSize(414, 20);
    barRow->addWidget(progressbar);
    content->addLayout(barRow);

    auto *spacer = new QWidget(frame);
    spacer->setObjectName(QStringLiteral("widget_2"));
    spacer->setFixedWidth(3);
    label_DownloadProgress = new QLabel(frame);
    label_DownloadProgress->setObjectName(QStringLiteral("label_DownloadProgress"));
    // As wide as the bar above it.
    label_DownloadProgress->setFixedWidth(414);
    label_DownloadProgress->setWordWrap(true);
    QHBoxLayout *sizeRow = CentredRow("horizontalLayout_2", spacer, label_DownloadProgress);
    sizeRow->setSpacing(0);
    sizeRow->setContentsMargins(sizeRow->contentsMargins().left(), sizeRow->contentsMargins().top(),
                                sizeRow->contentsMargins().right(), 10);
    content->addLayout(sizeRow);
    content->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    RetranslateForm();
}

// Sets placeholder texts, among them "TextLabel" and a repair title that ignores the function
// type. InitView or RetranslateUi must follow to put the real ones in place.
void CHarpwellProgressView::RetranslateForm()
{
    setWindowTitle(tr("Dialog"));
    label_image->setText(QString());
    label_title->setText(tr("Repairing iTunes..."));
    label_note->setText(tr("Downloading the repairing driver,please keep your\nnetwork stable."));
    label_DownloadProgress->setText(tr("TextLabel"));
}

// Called once, from the constructor; a second call would create another movie. ResetView is the
// way to start over.
void CHarpwellProgressView::InitView()
{
    SetUpFrame(widget);
    progressbar->setAttribute(Qt::WA_TranslucentBackground);
    widget->ShowCloseButton();
    SetDownloadTexts();
    m_nCurSizeMB = 0;
    m_nTotalSizeMB = 0;
    RefreshSizeText();
    label_title->show();
    label_note->show();
    label_DownloadProgress->show();
    m_pMovie = new QMovie(CFixUiConfig::GetSkinPath() + QStringLiteral("/qt/repair.gif"), QByteArray(), this);
    label_image->setMovie(m_pMovie);
    m_pMovie->start();
    m_nProgress = 0;
    SetBar(0);
}

// A type other than 0 or 1 changes nothing, so the title and note already on the labels stay.
void CHarpwellProgressView::SetDownloadTexts()
{
    if (m_nFucType == 0) {
        label_title->setText(tr("Repairing iTunes..."));
        SetNote(tr("Downloading the repairing driver, please keep your network stable."));
    } else if (m_nFucType == 1) {
        label_title->setText(tr("Updating iTunes..."));
        SetNote(tr("Downloading iTunes, please keep your network stable."));
    }
}

void CHarpwellProgressView::SetInstallNote()
{
    if (m_nFucType == 0)
        SetNote(tr("Installing the repairing driver, please wait patiently."));
    else if (m_nFucType == 1)
        SetNote(tr("Installing iTunes, please wait patiently."));
}

void CHarpwellProgressView::SetNote(const QString &text)
{
    label_note->setText(ZVLineBreak::Apply(text));
}

// Whole megabytes without translation, for example "12MB/200MB"; "0MB/0MB" until sizes arrive.
void CHarpwellProgressView::RefreshSizeText()
{
    label_DownloadProgress->setText(QStringLiteral("%1MB/%2MB").arg(m_nCurSizeMB).arg(m_nTotalSizeMB));
}

void CHarpwellProgressView::SetBar(int value)
{
    progressbar->SetValue(value);
}

// Only stores the type. The texts follow at the next SetDownloadTexts, so call this before
// ResetView when a new run has another type.
void CHarpwellProgressView::SetCurrentFucType(int type)
{
    m_nFucType = type;
}

void CHarpwellProgressView::ResetView()
{
    SetDownloadTexts();
    m_nCurSizeMB = 0;
    m_nTotalSizeMB = 0;
    // The one place that leaves InstallPhase; without it a language change in the next download
    // would bring back the install note.
    m_nPhase = DownloadPhase;
    label_DownloadProgress->show();
    RefreshSizeText();
    m_nProgress = 0;
    SetBar(0);
    // A new run starts clean: no failure left from an abandoned phase, and it can be cancelled
    // again until its unpacking starts.
    m_bFailed = false;
    widget->ShowCloseButton();
}

void CHarpwellProgressView::HideCloseBtn()
{
    widget->HideCloseButton();
}

void CHarpwellProgressView::ShowCloseBtn()
{
    widget->ShowCloseButton();
}

// Takes download percent and squeezes it into the bar's first 90 steps: 50 gives int(45.45) = 45,
// and 100 is set to 90 outright. The argument's type picks the overload: an int means download, a
// float means unpacking.
void CHarpwellProgressView::SlotUpdateDownloadProgressView(int progress)
{
    if (progress == 100) {
        label_DownloadProgress->hide();
        SetBar(90);
        return;
    }
    SetBar(int(progress / 1.1));
}

// Takes unpacking percent and maps it to the last tenth of the bar: 50 gives 5 + 90 = 95. At 100
// it moves on to the install page, which sets the count back to 0.
void CHarpwellProgressView::SlotUpdateDownloadProgressView(float progress)
{
    if (progress >= 100.0f) {
        m_nProgress = 99;
        SetBar(99);
        SlotSwithToInstallView();
        return;
    }
    m_nProgress = int(progress / 10.0f + 90.0f);
    SetBar(m_nProgress);
}

void CHarpwellProgressView::EndPhase(int resetProgress, bool success,
                                     void (CHarpwellProgressView::*successSignal)())
{
    // Cleared before any signal goes out, so a failure in the removal does not count against the
    // installation.
    m_bFailed = false;
    m_nProgress = resetProgress;
    if (success) {
        SetBar(resetProgress);
        emit(this->*successSignal)();
        return;
    }
    // Both signals are sent for a failed removal as well as a failed installation, the one with
    // the reason first.
    emit Signal_RunningFail(2);
    emit SignalInstallFail();
}

// Every report adds 5, up to 50: from 0, the tenth reaches 50 and later ones stay there. The count
// must have been zeroed by SlotSwithToInstallView, or a leftover 95 would show as 50 at the first
// report.
void CHarpwellProgressView::SlotUpdateInstallProgressView(eOneKeyUninstallState state)
{
    m_nProgress = qMin(m_nProgress + 5, 50);
    SetBar(m_nProgress);
    // A failed item does not end the phase. It is only remembered, and the result waits for the
    // closing report.
    if (state == kOneKeyUninstallState_Item_Fail) {
        m_bFailed = true;
        return;
    }
    if (state == kOneKeyUninstallState_All_UninstallComplete) {
        const bool success = !m_bFailed;
        // Success leaves the count at 50, where the installation goes on; failure puts it back to
        // 0.
        EndPhase(success ? 50 : 0, success, &CHarpwellProgressView::SignalUninstallSuccess);
    }
}

// Goes on from the removal's 50 in steps of 5: the ninth report gives 95, the tenth would give 100
// and is held at 99. The bar therefore never shows 100 before the closing report.
void CHarpwellProgressView::SlotUpdateInstallProgressView(eOneKeyInstallState state)
{
    m_nProgress += 5;
    if (m_nProgress >= 100)
        m_nProgress = 99;
    SetBar(m_nProgress);
    if (state == kOneKeyInstallState_Item_Fail) {
        m_bFailed = true;
        return;
    }
    if (state == kOneKeyInstallState_All_InstallComplete) {
        const bool success = !m_bFailed;
        // EndPhase moves the bar only on success, so it is cleared here for the failed case too.
        SetBar(0);
        EndPhase(0, success, &CHarpwellProgressView::SignalInstallSuccess);
    }
}

// Only emits, the stop request before the close; the dialog stays open until a receiver closes it.
void CHarpwellProgressView::SlotCLickCLose()
{
    // The download engine stops on this signal; the dialog itself knows no downloader.
    emit SignalStopDownload();
    emit SignalClickClose();
}

// Takes bytes and rounds down: 209715200 gives 200. An int ends at 2147483647 bytes, shown as
// 2047MB; SlotDownloadFresh takes 64-bit sizes.
void CHarpwellProgressView::SlotSetTotalSize(int nTotalSize)
{
    m_nTotalSizeMB = nTotalSize / 1048576;
    RefreshSizeText();
}

void CHarpwellProgressView::SlotSetCurSize(int nCurSize)
{
    m_nCurSizeMB = nCurSize / 1048576;
    RefreshSizeText();
}

// Begins the install page at 0, the position the removal reports count from. The title stays, as
// only the note differs between the pages.
void CHarpwellProgressView::SlotSwithToInstallView()
{
    WriteLogA("CHarpwellProgressView::SlotSwithToInstallView", __FILE__, __LINE__, 1, "%s",
              "SwithToInstallView...");
    m_nPhase = InstallPhase;
    label_DownloadProgress->hide();
    SetInstallNote();
    m_nProgress = 0;
    SetBar(0);
    WriteLogA("CHarpwellProgressView::SlotSwithToInstallView", __FILE__, __LINE__, 1, "%s",
              "SwithToInstallView  end");
}

void CHarpwellProgressView::SlotDownloadFresh(int nDownloadProgress, QString nDownloadSpeed,
                                              qlonglong llDownloadedFileSize, qlonglong llTotalFileSize)
{
    Q_UNUSED(nDownloadSpeed);
    m_nCurSizeMB = int(llDownloadedFileSize / 1024 / 1024);
    m_nTotalSizeMB = int(llTotalFileSize / 1024 / 1024);
    // The argument is an int, so this calls the download overload. At 100 that hides the size
    // label, and the refresh below then only updates hidden text.
    SlotUpdateDownloadProgressView(nDownloadProgress);
    RefreshSizeText();
}

void CHarpwellProgressView::RetranslateUi()
{
    widget->SetTitle(CFixUiConfig::GetTitle());
    RefreshSizeText();
    // The install page keeps the title of its function type, not the form's repair title.
    SetDownloadTexts();
    // SetDownloadTexts has just written the download note, so the install note must come after it.
    if (m_nPhase == InstallPhase)
        SetInstallNote();
}

void CHarpwellProgressView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // This order matters: RetranslateForm writes the placeholders that RetranslateUi then
        // replaces.
        RetranslateForm();
        RetranslateUi();
    }
}
