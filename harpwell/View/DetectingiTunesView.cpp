/*
 * Shows the running component check and gathers its results. The constructor builds the form,
 * creates the list and starts the animation; after that SlotUpdateDetectingiTunes() does the work,
 * taking one state per call, storing component records, remembering failures and moving the bar.
 * The completion state ends a run by emitting the list first and the overall result second. The
 * list and its records belong to this view, so clearMapInfo() invalidates records that a receiver
 * still holds.
 */
#include "DetectingiTunesView.h"
#include "FixStyleProgressBar.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include "HarpwellTrace.h"
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QSpacerItem>
#include <QVBoxLayout>

CDetectingiTunesView::CDetectingiTunesView(QWidget *parent)
    : CFixDlgViewBase(parent)
{
    SetupForm();
    m_pInfoList = new QList<ST_COMPONENT_INFO *>();
    InitView();
}

// The list holds plain pointers, so the records are deleted before the list itself. m_pPending is
// a record not yet in the list, or null, and m_pMovie was created without a parent; neither would
// be freed otherwise.
CDetectingiTunesView::~CDetectingiTunesView()
{
    qDeleteAll(*m_pInfoList);
    delete m_pInfoList;
    delete m_pPending;
    delete m_pMovie;
}

void CDetectingiTunesView::SetupForm()
{
    setObjectName(QStringLiteral("CDetectingiTunesView"));
    resize(570, 454);
    BuildCard("verticalLayout_2",
              QStringLiteral("QFrame#frame {\nbackground-color: rgb(255, 255, 255);\n"
                             "border-bottom-right-radius:4px;\nborder-bottom-left-radius:4px;\n}"),
              &widget, &frame);
    frame->setFixedSize(560, 409);

    QVBoxLayout *content = BuildContent(frame, "verticalLayout_3", 112, 128);

    label_icon = new QLabel(frame);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setFixedSize(58, 58);
    QHBoxLayout *iconRow = CentredRow("horizontalLayout", label_icon);
    iconRow->setSpacing(0);
    iconRow->setContentsMargins(iconRow->contentsMargins().left(), 0, 0, 30);
    content->addLayout(iconRow);

    progressbar = new CFixStyleProgressBar(frame);
    progressbar->setObjectName(QStringLiteral("progressbar"));
    progressbar->setFixedSize(414, 20);
    content->addLayout(CentredRow("horizontalLayout_3", progressbar));

    auto *noteRow = new QHBoxLayout();
    noteRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    noteRow->setContentsMargins(69, 10, 69, noteRow->contentsMargins().bottom());
    label_note = new QLabel(frame);
    label_note->setObjectName(QStringLiteral("label_note"));
    label_note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label_note->setFont(FormFont("Segoe UI", 0, false));
    label_note->setAlignment(Qt::AlignCenter);
    label_note->setWordWrap(true);
    noteRow->addWidget(label_note);
    content->addLayout(noteRow);
    content->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    RetranslateForm();
}

// Writes the form's initial texts; InitView() and RetranslateUi() replace the note afterwards, so
// this has to run before them.
void CDetectingiTunesView::RetranslateForm()
{
    setWindowTitle(tr("Dialog"));
    label_icon->setText(QString());
    label_note->setText(tr("Dectecting iTunes,please kindly wait..."));
}

void CDetectingiTunesView::InitView()
{
    SetUpFrame(widget);
    widget->HideCloseButton();
    label_note->setText(tr("Detecting iTunes, please kindly wait..."));
    if (!m_pMovie)
        m_pMovie = new QMovie(CFixUiConfig::GetSkinPath() + QStringLiteral("/qt/detecting.gif"));
    label_icon->setMovie(m_pMovie);
    m_pMovie->start();
}

void CDetectingiTunesView::RetranslateUi()
{
    widget->SetTitle(CFixUiConfig::GetTitle());
    label_note->setText(tr("Detecting iTunes, please kindly wait..."));
}

// Frees the records but keeps the list object, so a pointer from GetComponentList() stays valid
// and then shows an empty list.
void CDetectingiTunesView::clearMapInfo()
{
    HARPWELL_TRACE("%s", " clearMapInfo....");
    if (!m_pInfoList->isEmpty()) {
        HARPWELL_TRACE("%s", " pInfo->size() > 0");
        // The records are ours; the diagram only reads them through the list.
        qDeleteAll(*m_pInfoList);
        m_pInfoList->clear();
        HARPWELL_TRACE("%s", " hadclear");
    }
    HARPWELL_TRACE("%s", " clearMapInfo end");
}

void CDetectingiTunesView::SetProgress(int value)
{
    progressbar->SetValue(value);
    m_nProgress = value;
}

void CDetectingiTunesView::SlotUpdateDetectingiTunes(eCheckItunesProductState checkState, QString version)
{
    HARPWELL_TRACE("  UpdateDetectingiTunes ... checkState:%d", int(checkState));
    // The spare record is made on the first call and kept through states that are not component
    // results; once appended, it belongs to the list and the next call makes a new one.
    if (!m_pPending)
        m_pPending = new ST_COMPONENT_INFO();
    const int state = int(checkState);
    // This test relies on the order of the enum: the item states have to lie between Success and
    // Fail_Bad, with no other state among them.
    if (state >= kCheckItunesProductState_Item_Success && state <= kCheckItunesProductState_Item_Fail_Bad) {
        HARPWELL_TRACE("%s", "  UpdateDetectingiTunes ... appendinfo");
        m_pPending->strVersion = version;
        m_pPending->checkState = state;
        m_pInfoList->append(m_pPending);
        m_pPending = nullptr;
    }
    if (state == kCheckItunesProductState_Item_Fail_Miss || state == kCheckItunesProductState_Item_Fail_Bad) {
        HARPWELL_TRACE("%s", "  UpdateDetectingiTunes ... sign of fail");
        m_bAllGood = false;
    }
    if (state == kCheckItunesProductState_All_Check_Complete) {
        HARPWELL_TRACE("%s", "  UpdateDetectingiTunes ... sign of complete");
        m_nProgress = 100;
        progressbar->SetValue(100);
        // The flag is copied and reset before the signals go out, so a slot that starts another
        // check at once begins with a good result.
        const bool result = m_bAllGood;
        m_bAllGood = true;
        emit SignalDetectingiTunesFinished(m_pInfoList);
        emit SignalDetectingiTunesResult(result);
        HARPWELL_TRACE("%s", "  UpdateDetectingiTunes ... end");
        return;
    }
    // States other than completion move the bar by 8. From 0, twelve calls reach 96 and the
    // thirteenth goes to 100, where it stays until SetProgress() sets another value.
    m_nProgress = m_nProgress < 96 ? m_nProgress + 8 : 100;
    progressbar->SetValue(m_nProgress);
    HARPWELL_TRACE("%s", "UpdateDetectingiTunes ... single state finish");
}

void CDetectingiTunesView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateForm();
        RetranslateUi();
    }
}
