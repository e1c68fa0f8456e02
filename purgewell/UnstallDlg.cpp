/*
 * Takes the user from a questionnaire through a confirmed uninstall to a finish page, all in one
 * window. The constructor builds the widgets, reads the countdown, fills in the texts and connects
 * the signals, in that order, because the later steps use the widgets and the count set up
 * earlier. Confirming turns both stacks to their second page, starts a one-second timer and sends
 * the answers; the timer later starts a worker thread that runs the uninstaller. The result comes
 * back to the GUI thread as a queued signal and sets flags that SlotTimeOut and closeEvent read.
 * Success lets the count run out to the finish page, while failure stops it and offers a close
 * button.
 */
#include "UnstallDlg.h"
#include "ConfigMgr.h"
#include "HttpRequestMgr.h"
#include "LanguageManager.h"
#include "MessageBox.h"
#include "MoreProductWidget.h"
#include "ProcessSteps.h"
#include "QuestionControls.h"
#include "ResourceDirs.h"
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Counted in UTF-16 units, as QString::length() does, so a character stored as a surrogate pair
// uses up two of the 200.
constexpr int kMaxAnswerLength = 200;
const char *const kFailedKey = "The uninstall could not be completed.";

QString tr_(const char *key)
{
    return CLanguageManager::GetInstance()->Translate(QString::fromUtf8(key));
}

QLabel *makeLabel(QWidget *parent, const char *name, bool wrap = true)
{
    auto *label = new QLabel(parent);
    // Style sheet rules select widgets by this name, so renaming one here also changes which rules
    // apply to it.
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(wrap);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A half of a surrogate pair has no UTF-8 form: the report carries whole characters only.
QString wholeCharacters(const QString &text)
{
    // Copies a high surrogate together with the low one that follows, stepping the index over
    // both, and drops a surrogate that has no partner. "A", a lone high half and "B" come out as
    // "AB"; ordinary text comes out unchanged.
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate()) {
            out += c;
        }
    }
    return out;
}

// An empty address means there is nothing to open, so callers can pass a configured value without
// testing it first.
void openConfigured(const QString &url)
{
    if (!url.isEmpty())
        QDesktopServices::openUrl(QUrl(url));
}
}

CUnstallDlg::CUnstallDlg(QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags())
{
    // BuildForm has to come first, since the other steps dereference its widgets. InitCountDown
    // precedes InitUi because the first text of label_time already shows m_remaining.
    BuildForm();
    setWindowIcon(QIcon(GetResDir() + QStringLiteral("/uninstaller.ico")));
    InitCountDown();
    InitUi();
    InitConnect();
}

CUnstallDlg::~CUnstallDlg()
{
    // A worker still waiting for the uninstaller must not outlive its window unnoticed.
    for (QThread *worker : findChildren<QThread *>()) {
        // Worker threads are children of this window, and destroying a QThread that still runs
        // aborts the program. The wait has no time limit, so closing blocks until the uninstaller
        // call returns. It also keeps this object whole for the worker's lambda, which emits a
        // signal through it.
        worker->quit();
        worker->wait();
    }
}

// Qt does not evaluate style sheet rules again when a dynamic property or an object name changes.
// Unpolishing and polishing makes it do so; call this after the change, or the widget keeps its
// old look.
void CUnstallDlg::Repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

void CUnstallDlg::BuildForm()
{
    setObjectName(QStringLiteral("CUnstallDlg"));
    // The width adds up: 730 less the two 5 pixel margins of the main layout leaves 720, which is
    // 270 for frame_left plus the 450 that frame_right may take at most.
    resize(730, 490);
    centralWidget_ = new QWidget(this);
    centralWidget_->setObjectName(QStringLiteral("centralWidget"));
    horizontalLayout_mainLayout = new QHBoxLayout(centralWidget_);
    horizontalLayout_mainLayout->setSpacing(0);
    // The same 5 is passed to ApplyWindowShape in resizeEvent and to PaintShadowRings in
    // paintEvent, so the three values change together.
    horizontalLayout_mainLayout->setContentsMargins(5, 5, 5, 5);

    // ---- left side
    frame_left = MakePanel(centralWidget_, "frame_left");
    frame_left->setFixedWidth(270);
    auto *verticalLayout_left = new QVBoxLayout(frame_left);
    verticalLayout_left->setSpacing(0);
    verticalLayout_left->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(6);
    // A margin of -1, here and further down, sets no value for that side and leaves it to Qt's
    // default.
    horizontalLayout_2->setContentsMargins(24, 24, 24, -1);
    auto *horizontalLayout_10 = new QHBoxLayout();
    horizontalLayout_10->setSpacing(10);
    horizontalLayout_10->setContentsMargins(-1, 6, 0, -1);
    label_logo = makeLabel(frame_left, "label_logo", false);
    label_logo->setFixedSize(40, 40);
    label_appName = makeLabel(frame_left, "label_appName");
    horizontalLayout_10->addWidget(label_logo);
    horizontalLayout_10->addWidget(label_appName);
    horizontalLayout_10->addStretch();
    auto *verticalLayout_8 = new QVBoxLayout();
    verticalLayout_8->setSpacing(0);
    verticalLayout_8->setContentsMargins(-1, -1, 0, -1);
    pushButton_closeEx = makeButton(frame_left, "pushButton_closeEx");
    pushButton_closeEx->setFixedSize(12, 12);
    verticalLayout_8->addWidget(pushButton_closeEx);
    verticalLayout_8->addStretch();
    horizontalLayout_2->addLayout(horizontalLayout_10);
    horizontalLayout_2->addLayout(verticalLayout_8);

    stackedWidget_left = new QStackedWidget(frame_left);
    stackedWidget_left->setObjectName(QStringLiteral("stackedWidget_left"));
    // The pages are made without a parent; addWidget on the stack further down takes them over and
    // so settles who deletes them.
    auto *page_confirm = new QWidget();
    page_confirm->setObjectName(QStringLiteral("page_confirm"));
    auto *verticalLayout_2 = new QVBoxLayout(page_confirm);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(24, 15, 24, 10);
    label_confirmTitle = makeLabel(page_confirm, "label_confirmTitle");
    verticalLayout_image = new QVBoxLayout();
    verticalLayout_image->setSpacing(6);
    verticalLayout_image->setContentsMargins(-1, 30, -1, 0);
    label_image = makeLabel(page_confirm, "label_image", false);
    label_image->setFixedSize(218, 200);
    // The badge is a child of the picture and stands in no layout. It is therefore drawn over the
    // picture, and PlaceNewBadge positions it in the picture's own coordinates.
    label_newBadge = makeLabel(label_image, "label_newBadge", false);
    label_newBadge->setAlignment(Qt::AlignCenter);
    label_newBadge->hide();
    verticalLayout_image->addWidget(label_image);
    verticalLayout_image->addStretch();
    auto *horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setSpacing(6);
    pushButton_upgrade = makeButton(page_confirm, "pushButton_upgrade");
    pushButton_upgrade->setMinimumSize(120, 38);
    horizontalLayout_4->addStretch();
    horizontalLayout_4->addWidget(pushButton_upgrade);
    horizontalLayout_4->addStretch();
    verticalLayout_2->addWidget(label_confirmTitle);
    verticalLayout_2->addLayout(verticalLayout_image, 1);
    verticalLayout_2->addLayout(horizontalLayout_4);

    auto *page_uninstalling = new QWidget();
    page_uninstalling->setObjectName(QStringLiteral("page_uninstalling"));
    auto *verticalLayout_6 = new QVBoxLayout(page_uninstalling);
    verticalLayout_6->setSpacing(0);
    verticalLayout_6->setContentsMargins(0, 0, 0, 0);
    verticalLayout_6->addSpacerItem(new QSpacerItem(20, 115, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *verticalLayout_5 = new QVBoxLayout();
    verticalLayout_5->setSpacing(10);
    verticalLayout_5->setContentsMargins(22, -1, 22, -1);
    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(-1, -1, -1, 4);
    label_uninstalling = makeLabel(page_uninstalling, "label_uninstalling");
    horizontalLayout->addWidget(label_uninstalling);
    auto *horizontalLayout_7 = new QHBoxLayout();
    horizontalLayout_7->setSpacing(0);
    horizontalLayout_7->setContentsMargins(-1, -1, -1, 0);
    progressBar_unistall = new QProgressBar(page_uninstalling);
    progressBar_unistall->setObjectName(QStringLiteral("progressBar_unistall"));
    progressBar_unistall->setMinimumSize(226, 6);
    progressBar_unistall->setMaximumHeight(6);
    progressBar_unistall->setValue(100);
    progressBar_unistall->setTextVisible(false);
    horizontalLayout_7->addStretch();
    horizontalLayout_7->addWidget(progressBar_unistall);
    horizontalLayout_7->addStretch();
    label_time = makeLabel(page_uninstalling, "label_time");
    verticalLayout_5->addLayout(horizontalLayout);
    verticalLayout_5->addLayout(horizontalLayout_7);
    verticalLayout_5->addWidget(label_time);
    auto *verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setSpacing(11);
    verticalLayout_4->setContentsMargins(32, -1, 32, -1);
    auto *horizontalLayout_5 = new QHBoxLayout();
    horizontalLayout_5->setSpacing(6);
    label_uninstallFinishImage = makeLabel(page_uninstalling, "label_uninstallFinishImage", false);
    label_uninstallFinishImage->setFixedSize(55, 55);
    horizontalLayout_5->addStretch();
    horizontalLayout_5->addWidget(label_uninstallFinishImage);
    horizontalLayout_5->addStretch();
    label_uninstallFinish = makeLabel(page_uninstalling, "label_uninstallFinish");
    label_uninstallFinish->setAlignment(Qt::AlignCenter);
    verticalLayout_4->addLayout(horizontalLayout_5);
    verticalLayout_4->addWidget(label_uninstallFinish);
    verticalLayout_6->addLayout(verticalLayout_5);
    verticalLayout_6->addLayout(verticalLayout_4);
    verticalLayout_6->addSpacerItem(new QSpacerItem(20, 160, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The order of adding fixes the page numbers: 0 is the confirmation, 1 the progress page.
    // SlotContinueBtnClicked switches by number, so a new page belongs at the end or needs those
    // calls changed.
    stackedWidget_left->addWidget(page_confirm);
    stackedWidget_left->addWidget(page_uninstalling);

    auto *horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->setContentsMargins(24, -1, 24, 20);
    label_contactus = makeLabel(frame_left, "label_contactus");
    label_contactus->setAlignment(Qt::AlignCenter);
    horizontalLayout_3->addWidget(label_contactus);
    verticalLayout_left->addLayout(horizontalLayout_2);
    verticalLayout_left->addWidget(stackedWidget_left);
    verticalLayout_left->addLayout(horizontalLayout_3);

    // ---- right side
    frame_right = MakePanel(centralWidget_, "frame_right");
    frame_right->setMaximumWidth(450);
    verticalLayout_right = new QVBoxLayout(frame_right);
    verticalLayout_right->setSpacing(0);
    verticalLayout_right->setContentsMargins(0, 20, 0, 20);
    stackedWidget_right = new QStackedWidget(frame_right);
    stackedWidget_right->setObjectName(QStringLiteral("stackedWidget_right"));
    auto *page_questinons = new QWidget();
    page_questinons->setObjectName(QStringLiteral("page_questinons"));
    auto *verticalLayout_7 = new QVBoxLayout(page_questinons);
    verticalLayout_7->setSpacing(20);
    verticalLayout_7->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_questionTitle = new QHBoxLayout();
    horizontalLayout_questionTitle->setSpacing(6);
    horizontalLayout_questionTitle->setContentsMargins(-1, 10, -1, 0);
    label_questionTitle = makeLabel(page_questinons, "label_questionTitle");
    horizontalLayout_questionTitle->addWidget(label_questionTitle);
    horizontalLayout_questionArea = new QHBoxLayout();
    horizontalLayout_questionArea->setSpacing(0);
    horizontalLayout_questionArea->setContentsMargins(-1, -1, -1, 0);
    scrollArea = new QScrollArea(page_questinons);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The questions are added only after the window is built. With this set, the scroll area
    // resizes widget_question to fit its layout, so rows that arrive later or open a text box get
    // their space and scroll when needed.
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    widget_question = new QWidget();
    widget_question->setObjectName(QStringLiteral("widget_question"));
    scrollArea->setWidget(widget_question);
    horizontalLayout_questionArea->addWidget(scrollArea);
    auto *horizontalLayout_6 = new QHBoxLayout();
    horizontalLayout_6->setSpacing(30);
    horizontalLayout_6->setContentsMargins(30, 4, 30, -1);
    pushButton_continue = makeButton(page_questinons, "pushButton_continue");
    pushButton_cancel = makeButton(page_questinons, "pushButton_cancel");
    pushButton_cancel->setMinimumSize(120, 42);
    horizontalLayout_6->addStretch();
    horizontalLayout_6->addWidget(pushButton_continue);
    horizontalLayout_6->addWidget(pushButton_cancel);
    verticalLayout_7->addLayout(horizontalLayout_questionTitle);
    verticalLayout_7->addLayout(horizontalLayout_questionArea, 1);
    verticalLayout_7->addLayout(horizontalLayout_6);

    auto *page_moreProducts = new QWidget();
    page_moreProducts->setObjectName(QStringLiteral("page_moreProducts"));
    auto *verticalLayout_3 = new QVBoxLayout(page_moreProducts);
    verticalLayout_3->setSpacing(16);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_productTitle = new QHBoxLayout();
    horizontalLayout_productTitle->setSpacing(14);
    auto *horizontalLayout_9 = new QHBoxLayout();
    horizontalLayout_9->setSpacing(10);
    horizontalLayout_9->setContentsMargins(-1, 13, -1, -1);
    label_productTitle = makeLabel(page_moreProducts, "label_productTitle");
    horizontalLayout_9->addWidget(label_productTitle);
    auto *verticalLayout = new QVBoxLayout();
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 4, 0, -1);
    pushButton_close = makeButton(page_moreProducts, "pushButton_close");
    pushButton_close->setFixedSize(12, 12);
    verticalLayout->addWidget(pushButton_close);
    verticalLayout->addStretch();
    horizontalLayout_productTitle->addLayout(horizontalLayout_9, 1);
    horizontalLayout_productTitle->addLayout(verticalLayout);
    horizontalLayout_moreProduct = new QHBoxLayout();
    horizontalLayout_moreProduct->setSpacing(0);
    horizontalLayout_moreProduct->setContentsMargins(-1, -1, -1, 0);
    widget_product = new CMoreProductWidget(page_moreProducts);
    widget_product->setObjectName(QStringLiteral("widget_product"));
    horizontalLayout_moreProduct->addWidget(widget_product);
    verticalLayout_3->addLayout(horizontalLayout_productTitle);
    verticalLayout_3->addLayout(horizontalLayout_moreProduct, 1);
    // The questionnaire is page 0 and the products are page 1. closeEvent takes page 1 as the sign
    // that the uninstall was confirmed, so this order governs when the window may close.
    stackedWidget_right->addWidget(page_questinons);
    stackedWidget_right->addWidget(page_moreProducts);
    verticalLayout_right->addWidget(stackedWidget_right);

    horizontalLayout_mainLayout->addWidget(frame_left);
    horizontalLayout_mainLayout->addWidget(frame_right, 1);
    setCentralWidget(centralWidget_);
    stackedWidget_left->setCurrentIndex(0);
    stackedWidget_right->setCurrentIndex(0);
}

// Sets the start value and the progress per tick. The division rounds down and the added 1 makes
// up for it, so the bar is full by the end: a count of 15 gives 100 / 15 + 1 = 7, and 15 steps
// reach 105, which SlotTimeOut caps at 100. The configured count is the divisor and must not be
// zero.
void CUnstallDlg::InitCountDown()
{
    m_timer.setInterval(1000);
    const int countDown = CConfigMgr::GetInstance()->GetUninstallCountDown();
    m_remaining = countDown;
    m_step = 100 / countDown + 1;
}

// Meant to run once per window: the addSpacing calls below append to layouts that BuildForm made,
// so a second run would widen the gaps, and widget_question can hold only one layout.
void CUnstallDlg::InitUi()
{
    const CConfigMgr *config = CConfigMgr::GetInstance();
    const bool arabic = CLanguageManager::GetInstance()->IsArabic();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    // On Windows a translucent background works only for a frameless window, which is why the
    // flags are set first. Without it the margin around the two frames would be filled instead of
    // showing the shadow over the desktop.
    setAttribute(Qt::WA_TranslucentBackground);
    stackedWidget_left->setCurrentIndex(0);
    stackedWidget_right->setCurrentIndex(0);

    label_appName->setText(config->GetAppName());
    // Beside the logo in both directions, also when the name is written left to right.
    label_appName->setAlignment((arabic ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
    label_confirmTitle->setText(tr_("We will continue to optimize our products! Looking forward to your next use."));
    label_contactus->setText(tr_("If you encounter any issues, please contact our support team."));
    label_questionTitle->setText(tr_("What makes you want to uninstall most?"));
    label_uninstalling->setText(tr_("Uninstalling..."));
    label_uninstallFinish->setText(tr_("Uninstalled successfully"));
    label_time->setText(CLanguageManager::GetInstance()->TranslateCount("X seconds remaining", m_remaining));

    label_uninstallFinish->hide();
    label_uninstallFinishImage->hide();
    pushButton_close->hide();
    pushButton_closeEx->hide();
    pushButton_upgrade->setText(tr_("Download"));
    pushButton_upgrade->hide();
    label_newBadge->setText(tr_("NEW"));

    pushButton_continue->setText(tr_("Continue"));
    pushButton_cancel->setText(tr_("Cancel"));
    label_productTitle->setText(tr_("You might like..."));
    progressBar_unistall->setValue(0);

    // Style sheet radii and layout margins name physical sides and are not mirrored for
    // right-to-left text, so the sides are swapped by hand. In Arabic frame_left gets
    // border-top-right-radius and border-bottom-right-radius, and the 26 pixel margin of the
    // right-hand layout moves from its left side to its right.
    const QString near = arabic ? "right" : "left";
    const QString far = arabic ? "left" : "right";
    frame_left->setStyleSheet(QStringLiteral("QFrame#frame_left {border-top-%1-radius: 12px;border-bottom-%1-radius: 12px;}").arg(near));
    frame_right->setStyleSheet(QStringLiteral("QFrame#frame_right {border-top-%1-radius: 12px;border-bottom-%1-radius: 12px;}").arg(far));
    if (arabic)
        verticalLayout_right->setContentsMargins(0, 20, 26, 20);
    else
        verticalLayout_right->setContentsMargins(26, 20, 0, 20);

    // Appended after the widgets BuildForm placed, so these gaps stand at the trailing end of each
    // row.
    horizontalLayout_questionTitle->addSpacing(30);
    horizontalLayout_questionArea->addSpacing(12);
    horizontalLayout_productTitle->addSpacing(14);
    horizontalLayout_moreProduct->addSpacing(26);

    m_questionLayout = new QVBoxLayout(widget_question);
    m_questionLayout->setContentsMargins(0, 0, 0, 0);
    m_questionLayout->setSpacing(0);

    // Runs from the event loop once the constructor is done, and needs m_questionLayout from just
    // above. Because this is the context object, the call is dropped if the window is destroyed
    // within the 100 ms. Until it runs, m_answers is empty.
    QTimer::singleShot(100, this, [this] { InitQuestions(); });
    InitProducts();
}

void CUnstallDlg::InitProducts()
{
    widget_product->SetProductList(CHttpRequestMgr::GetInstance()->GetProducts());
}

void CUnstallDlg::InitConnect()
{
    const CConfigMgr *config = CConfigMgr::GetInstance();
    connect(pushButton_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(pushButton_continue, &QPushButton::clicked, this, &CUnstallDlg::SlotContinueBtnClicked);
    connect(pushButton_close, &QPushButton::clicked, this, &QWidget::close);
    connect(pushButton_closeEx, &QPushButton::clicked, this, &QWidget::close);
    // The window can close here because the upgrade button stands on the confirmation page, where
    // no uninstall has begun and closeEvent lets it go.
    connect(pushButton_upgrade, &QPushButton::clicked, this, [this, config] {
        openConfigured(config->GetUpgradeUrl());
        close();
    });
    // Emitted only when the label's text contains a link. The link's own target is ignored; the
    // address to open comes from the configuration.
    connect(label_contactus, &QLabel::linkActivated, this, [config](const QString &) {
        openConfigured(config->GetContactSupportUrl());
    });
    connect(widget_product, &CMoreProductWidget::SignalMoreProductClicked, this, [config] {
        openConfigured(config->GetMoreProductsUrl());
    });
    connect(&m_timer, &QTimer::timeout, this, &CUnstallDlg::SlotTimeOut);
    // The signal is emitted on the worker thread, while its slot changes widgets and flags that
    // belong to the GUI thread. The queued connection moves the call there.
    connect(this, &CUnstallDlg::SignalUninstallFinish, this, &CUnstallDlg::OnUninstallResult,
            Qt::QueuedConnection);
}

// Asks for consent, then turns the window to its progress state, starts the countdown and sends
// the answers. Nothing is uninstalled here: the worker starts from a timer tick, a second later at
// the earliest.
void CUnstallDlg::SlotContinueBtnClicked()
{
    const QString appName = CConfigMgr::GetInstance()->GetAppName();
    const int answer = CMessageBox::Question(this, tr_("Uninstall"),
        TranslateWith("Are you sure to completely remove X and all its components?", appName),
        CMessageBox::Yes | CMessageBox::Cancel);
    // Only the confirm button consents: Escape or closing the box is no yes.
    if (!CMessageBox::IsConfirmed(answer)) {
        // Pressing Cancel gives up the whole uninstall and closes the window; any other
        // unconfirmed result only leads back to the questionnaire.
        if (answer == CMessageBox::Cancel)
            close();
        return;
    }
    stackedWidget_left->setCurrentIndex(1);
    stackedWidget_right->setCurrentIndex(1);
    // Hides the badge and gives the left frame its blue background. It must come before the branch
    // below, which replaces blue with white; the other way round, white would be lost.
    SetAnswerType(QStringLiteral("other"));
    if (CHttpRequestMgr::GetInstance()->GetProducts().isEmpty()) {
        // With no products to recommend, the right half goes away. The left frame then needs all
        // four corners rounded, and its fixed width of 270 from BuildForm lifted so that it can
        // fill the window.
        frame_right->hide();
        frame_left->setStyleSheet(QStringLiteral("QFrame#frame_left { border-radius: 12px; }"));
        frame_left->setMaximumWidth(16777215);
        frame_left->setMinimumWidth(0);
        frame_left->setProperty("bkType", "white");
        Repolish(frame_left);
        label_uninstalling->setAlignment(Qt::AlignCenter);
        label_time->setAlignment(Qt::AlignCenter);
        progressBar_unistall->setStyleSheet(QStringLiteral("QProgressBar#progressBar_unistall { background: #F5F5F5; }"));
    }
    m_timer.start();
    SubmitAnswers();
}

// One tick per second, working on the value as it stood before the tick. With a count of 15 and a
// step of 7, the first tick shows 15 and 0 percent, and the tick at 1 shows 98. There the count
// holds until the uninstaller reports success; then it passes 0 with a full bar and drops to -1,
// and the next tick opens the finish page.
void CUnstallDlg::SlotTimeOut()
{
    const CConfigMgr *config = CConfigMgr::GetInstance();
    const int r = m_remaining;
    const int n = config->GetUninstallCountDown();
    const int c = config->GetCallUpUninstallExe();
    if (r < 0) {
        m_remaining = 0;
        m_timer.stop();
        ShowFinishPage();
        return;
    }
    // The configured start value has to lie between 1 and the full count. The count begins at the
    // latter and holds at 1 until a result comes, so with any other value the worker would not
    // start.
    if (r == c)
        StartWorker();
    label_time->setText(CLanguageManager::GetInstance()->TranslateCount("X seconds remaining", r));
    progressBar_unistall->setValue(qMin((n - r) * m_step, 100));
    // Holding at 1 ties the finish page to the real result instead of the clock. Only m_finished
    // releases it; on failure OnUninstallResult stops the timer instead.
    if (!(r == 1 && !m_finished))
        m_remaining = r - 1;
}

// Starts the uninstaller at most once. The guard matters when the start value is 1: the count
// holds there, so SlotTimeOut calls this on each tick of the wait.
void CUnstallDlg::StartWorker()
{
    if (m_workerStarted)
        return;
    m_workerStarted = true;
    auto *worker = new QThread(this);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // The QThread object itself belongs to the GUI thread, so an automatic connection would queue
    // this lambda there and freeze the window while the uninstaller runs. The direct connection
    // runs it on the new thread. It must therefore touch no widget and hands its result over by
    // signal alone.
    connect(worker, &QThread::started, worker, [this, worker] {
        const bool ok = RunInnoUninstaller(false);
        emit SignalUninstallFinish(ok);
        // Lets the thread end, which emits finished and so has the thread object deleted.
        worker->quit();
    }, Qt::DirectConnection);
    worker->start(QThread::InheritPriority);
}

// Runs on the GUI thread when the worker is done. Success only sets flags and sends the report;
// the timer keeps running and SlotTimeOut brings up the finish page.
void CUnstallDlg::OnUninstallResult(bool success)
{
    m_finished = success;
    // Set for success and failure alike, since closeEvent keeps the window open until some result
    // is there.
    m_resultDelivered = true;
    if (success) {
        // Only now is there an uninstall to report.
        CHttpRequestMgr::SendUninstallReport(CConfigMgr::GetInstance()->GetUninstallData());
        return;
    }
    // Nothing more will come: say so and let the user leave.
    m_failed = true;
    m_timer.stop();
    label_uninstalling->setText(tr_(kFailedKey));
    label_uninstalling->setAlignment(Qt::AlignCenter);
    label_time->hide();
    progressBar_unistall->hide();
    // pushButton_close lies on the products page inside frame_right and cannot be seen when that
    // frame is hidden. The button in the left frame takes its place then.
    if (frame_right->isVisible())
        pushButton_close->show();
    else
        pushButton_closeEx->show();
}

// Replaces the progress widgets on the left page with the success texts; the stacks stay on the
// pages chosen at confirmation. The right-hand title changes too, and without products the close
// button of the left frame is shown, as the other one is hidden along with frame_right.
void CUnstallDlg::ShowFinishPage()
{
    label_time->hide();
    label_uninstalling->hide();
    progressBar_unistall->hide();
    label_uninstallFinish->show();
    label_uninstallFinishImage->show();
    pushButton_close->show();
    label_productTitle->setText(tr_("You might also like..."));
    if (CHttpRequestMgr::GetInstance()->GetProducts().isEmpty())
        pushButton_closeEx->show();
    // The farewell page opens only after a reported success, even if this method is called from
    // elsewhere.
    if (m_finished)
        openConfigured(CConfigMgr::GetInstance()->GetFarewellUrl());
}

// The shape is computed for the current size, so it has to be applied again on each resize.
void CUnstallDlg::resizeEvent(QResizeEvent *event)
{
    ApplyWindowShape(this, 5, m_dlgRadius);
    QMainWindow::resizeEvent(event);
}

// Refuses to close between the confirmation and the worker's result, including the seconds before
// the worker starts. Before the confirmation the right stack is on page 0 and closing is free;
// after a failure m_resultDelivered allows it as well.
void CUnstallDlg::closeEvent(QCloseEvent *event)
{
    if (stackedWidget_right->currentIndex() == 1 && !m_resultDelivered) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// The three mouse handlers share m_drag, which carries the drag from one event to the next. Each
// passes the event on to QMainWindow afterwards. Release takes no event, so letting go of any
// button reaches it.
void CUnstallDlg::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
    QMainWindow::mousePressEvent(event);
}

void CUnstallDlg::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
    QMainWindow::mouseMoveEvent(event);
}

void CUnstallDlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release();
    QMainWindow::mouseReleaseEvent(event);
}

// Child widgets paint after their parent, so the two frames cover the middle and the rings remain
// visible only in the margin around them.
void CUnstallDlg::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintShadowRings(painter, size(), 5, m_dlgRadius, QColor(0, 0, 0));
    QMainWindow::paintEvent(event);
}

// ---------------------------------------------------------------- questionnaire

void CUnstallDlg::InitQuestions()
{
    for (const ST_QUESTION_INFO &item : CHttpRequestMgr::GetInstance()->GetQuestions()) {
        auto *answer = new CRadioButton(widget_question);
        answer->setText(item.question);
        // Has to be set before CreateAnswerBox below, which reads it to decide whether the row
        // gets a text box.
        answer->m_bEnableTextbox = item.enable_textbox;
        answer->setProperty("questionType", item.cate_num);
        // The object name doubles as the answer's type: SlotRadioBtnClicked reads it back to
        // choose picture and texts. Several answers can share a name, so it does not identify a
        // single one.
        answer->setObjectName(item.cate_num == 1 ? QStringLiteral("upgrade") : QStringLiteral("other"));
        connect(answer, &QAbstractButton::clicked, this, &CUnstallDlg::SlotRadioBtnClicked);
        m_questionLayout->addWidget(answer);
        m_answers.append(answer);
        m_questionLayout->addWidget(CreateAnswerBox(widget_question, answer, item.box_prompt));
    }
    m_questionLayout->addStretch(1);
}

// Returns a row in any case, with or without a text box, because its margins make the gap between
// two answers. A hidden box takes no space, so a closed row is 11 + 11 = 22 pixels high; the open
// one is 70 + 8 + 8 = 86 after SlotRadioBtnClicked has narrowed the margins.
QWidget *CUnstallDlg::CreateAnswerBox(QWidget *parent, CRadioButton *answer, const QString &prompt)
{
    auto *row = new QWidget(parent);
    answer->SetRowWidget(row);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 11, 0, 11);
    layout->addSpacing(24);
    if (answer->m_bEnableTextbox) {
        auto *box = new CTextEdit(row);
        box->verticalScrollBar()->setObjectName(QStringLiteral("textEdit_scrollBar"));
        // The scroll bar got its name after it was created, so the rule for that name has to be
        // applied explicitly.
        Repolish(box->verticalScrollBar());
        box->setFixedHeight(70);
        box->hide();
        box->setAcceptRichText(false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        connect(box, &QTextEdit::textChanged, this, &CUnstallDlg::SlotTextEditTextChange);
        box->document()->setDocumentMargin(10);
        if (CLanguageManager::GetInstance()->IsArabic()) {
            // The capital S matters: this is CTextEdit's own method, while the other branch calls
            // setPlaceholderText of QTextEdit.
            box->SetPlaceholderText(prompt);
            // defaultTextOption returns a copy, so the changed direction takes effect only once it
            // is set back on the document.
            QTextOption option = box->document()->defaultTextOption();
            option.setTextDirection(Qt::RightToLeft);
            box->document()->setDefaultTextOption(option);
        } else {
            box->setPlaceholderText(prompt);
        }
        answer->SetAnswerBox(box);
        layout->addWidget(box);
    }
    layout->addSpacing(12);
    return row;
}

// The badge stands where the upgrade picture leaves room for it, above the cloud's right
// shoulder, as wide as its translation needs and never past the picture.
void CUnstallDlg::PlaceNewBadge()
{
    // Applies the style sheet first, since font and padding decide the size hint; otherwise the
    // badge could be measured with the default look.
    label_newBadge->ensurePolished();
    const QSize size = label_newBadge->sizeHint();
    const QPoint centre(167, 42);
    QRect badge(QPoint(0, 0), size);
    badge.moveCenter(centre);
    // QRect::right() is the last column inside, hence the - 1. A badge 120 wide centred on 167
    // spans 108 to 227, but the picture is 218 wide and ends at 217, so the badge moves left to 98
    // to 217.
    if (badge.right() > label_image->width() - 1)
        badge.moveRight(label_image->width() - 1);
    label_newBadge->setGeometry(badge);
}

// Sets the properties first and repolishes after, as the style sheet picks picture and background
// by them. The background is set to blue for each type; SlotContinueBtnClicked changes it to white
// where needed.
void CUnstallDlg::SetAnswerType(const QString &type)
{
    const bool upgrade = type == QLatin1String("upgrade");
    label_newBadge->setVisible(upgrade);
    if (upgrade)
        PlaceNewBadge();
    label_image->setProperty("imageType", type);
    frame_left->setProperty("bkType", "blue");
    Repolish(label_image);
    Repolish(frame_left);
}

void CUnstallDlg::SlotRadioBtnClicked()
{
    // sender() is set only while a signal is being delivered, so a direct call to this slot
    // returns without effect.
    auto *sender = qobject_cast<CRadioButton *>(this->sender());
    if (!sender)
        return;
    const QString type = sender->objectName();
    SetAnswerType(type);
    const bool upgrade = type == QLatin1String("upgrade");
    pushButton_upgrade->setVisible(upgrade);
    QMargins margins = verticalLayout_image->contentsMargins();
    // Both values are set outright rather than added or subtracted, so repeated clicks do not
    // shift the picture any further.
    margins.setTop(upgrade ? 16 : 30);
    verticalLayout_image->setContentsMargins(margins);
    label_confirmTitle->setText(upgrade
        ? tr_("You can try the new version of our product. Maybe it will satisfy you!")
        : tr_("We will continue to optimize our products! Looking forward to your next use."));
    // Leaves only the clicked answer's box open. Text typed into another box is hidden, not
    // cleared, and is back when that answer is chosen again; BuildAnswers reads the checked answer
    // only.
    for (CRadioButton *answer : qAsConst(m_answers)) {
        QLayout *rowLayout = answer->GetRowWidget() ? answer->GetRowWidget()->layout() : nullptr;
        if (answer == sender) {
            if (answer->GetAnswerBox()) {
                answer->GetAnswerBox()->show();
                if (rowLayout)
                    rowLayout->setContentsMargins(0, 8, 0, 8);
            }
            continue;
        }
        if (answer->GetAnswerBox())
            answer->GetAnswerBox()->hide();
        if (rowLayout)
            rowLayout->setContentsMargins(0, 11, 0, 11);
    }
}

void CUnstallDlg::SlotTextEditTextChange()
{
    auto *box = qobject_cast<QTextEdit *>(sender());
    if (!box)
        return;
    box->style()->polish(box);
    const QString text = box->toPlainText();
    const int length = text.length();
    if (length <= kMaxAnswerLength)
        return;
    QTextCursor cursor = box->textCursor();
    const int p = cursor.position();
    // Cuts the surplus just before the cursor, where typed or pasted text ends, and spares what
    // stands behind it. If 10 characters pasted at 40 make the text 205 long, the cursor is at 50
    // and from is 45: the last 5 pasted characters go and the rest stays.
    int from = qMax(0, p - (length - kMaxAnswerLength));
    // A cut inside a character (a surrogate pair, a letter and its marks) takes all of it.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(from);
    // toPreviousBoundary gives -1 when there is none, hence the lower limit of 0. In a text where
    // a pair occupies 44 and 45, a cut at 45 moves back to 44 and removes both halves.
    if (!graphemes.isAtBoundary())
        from = qMax(0, graphemes.toPreviousBoundary());
    cursor.setPosition(from);
    cursor.setPosition(p, QTextCursor::KeepAnchor);
    // Changes the text and so raises textChanged again. In the example above the nested call finds
    // 200 units left and returns at once.
    cursor.removeSelectedText();
    cursor.setPosition(from);
    box->setTextCursor(cursor);
}

// Collects the request body without sending it. Answers that are not checked, or whose type is -1,
// are left out; if none remain, data is an empty array and the other fields are still filled in.
QJsonObject CUnstallDlg::BuildAnswers() const
{
    CConfigMgr *config = CConfigMgr::GetInstance();
    QJsonArray data;
    for (const CRadioButton *answer : m_answers) {
        if (!answer->isChecked())
            continue;
        const int type = answer->property("questionType").toInt();
        if (type == -1)
            continue;
        QJsonObject item;
        item.insert("cate_num", type);
        item.insert("question", wholeCharacters(answer->text()));
        // The field is present for each item: an answer without a text box gives an empty string.
        // Surrounding white space is trimmed first.
        item.insert("content", answer->GetAnswerBox()
                                   ? wholeCharacters(answer->GetAnswerBox()->toPlainText().trimmed())
                                   : QString());
        data.append(item);
    }
    QJsonObject body;
    body.insert("pid", config->GetAppPid());
    body.insert("lang", CLanguageManager::GetInstance()->GetLanguage());
    body.insert("user_type", config->GetUninstallData().is_vip ? 2 : 1);
    body.insert("channel", config->GetChannel());
    // Read from the program's own file, so the body has to be built before the uninstaller runs.
    // SlotContinueBtnClicked does this before the first timer tick can start the worker.
    body.insert("version", GetFileVersion(config->GetMainExePath()));
    body.insert("data", data);
    return body;
}

// Called at the confirmation, so the answers are sent even if the uninstall fails later; the
// uninstall report, in contrast, waits for success.
void CUnstallDlg::SubmitAnswers()
{
    CHttpRequestMgr::GetInstance()->SubmitFeedback(BuildAnswers());
}
