#include "ProgramPages.h"
#include "TestPaths.h"
#include "TextFitCheck.h"
#include "Windows/MainView/MainView.h"
#include "Windows/MainView/MainViewWidget.h"
#include "Windows/firmware/FirmwareDownloadFailView.h"
#include "Windows/firmware/FirmwareDownloadView.h"
#include "Windows/firmware/FirmwareMgrView.h"
#include "Windows/firmware/FirmwareModuleMgrView.h"
#include "Windows/firmware/FirmwareStatus.h"
#include "Windows/firmware/FirmwareStatusImageView.h"
#include "Windows/guide/EnterDFUModeView.h"
#include "Windows/guide/EnterRecoveryModeView.h"
#include "Windows/recovery/EnterOrExitRecoveryView.h"
#include "Windows/recovery/EnterRecoveryResultView.h"
#include "Windows/recovery/ExitRecoveryResultView.h"
#include "Windows/repair/FixFailView.h"
#include "Windows/repair/FixModuleMgrView.h"
#include "Windows/repair/FixSuccessView.h"
#include "Windows/repair/FixingView.h"
#include "Windows/repair/RepairModuleMgrView.h"
#include "Windows/repair/RepairModuleSelectView.h"
#include "Windows/repair/StartFixView.h"
#include "Windows/repair/UnzipFirmwareFailView.h"
#include "Windows/repair/VerifyFirmwareFailView.h"
#include "Windows/reset/DevConnectView.h"
#include "Windows/reset/NotRecognizedTipView.h"
#include "Windows/reset/ResetModuleMgrView.h"
#include "Windows/reset/ResetModuleSelectView.h"
#include "Windows/reset/StandardResetFailView.h"
#include "Windows/reset/StandardResetIngView.h"
#include "Windows/reset/StandardResetMgrView.h"
#include "Windows/reset/StandardResetSuccessView.h"
#include "Windows/reset/StartStandardResetView.h"
#include "Windows/upgrade/UpgradeModuleMgrView.h"
#include "Windows/upgrade/UpgradeModuleSelectView.h"
#include "controls/ULMessageBox.h"
#include "controls/ULTitleMessageBox.h"
#include "iTunesMgr/CheckItunesThread.h"
#include "platform/viduzivav/ZVLineBreak.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVWindowBlending.h"
#include "platform/zvreview/ReviewDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QHoverEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using PageFactory = std::function<QWidget *()>;

template <class T> PageFactory page()
{
    return [] { return new T(nullptr); };
}

QList<TextFit::Page> pages()
{
    return {
        { "home", page<CMainViewWidget>() },
        { "repair select", page<CRepairModuleSelectView>() },
        { "reset select", page<CResetModuleSelectView>() },
        { "upgrade select", page<CUpgradeModuleSelectView>() },
        { "firmware list", page<CFirmwareMgrView>() },
        { "firmware list upgrade", [] {
              // The upgrade form shows the device's system beside its model.
              auto *view = new CFirmwareMgrView(nullptr);
              view->findChild<QWidget *>(QStringLiteral("label_nativeSystem"))->setVisible(true);
              view->findChild<QWidget *>(QStringLiteral("widget_nativeSystem"))->setVisible(true);
              view->findChild<QWidget *>(QStringLiteral("widget_deviceName"))->setFixedSize(230, 44);
              view->findChild<QLabel *>(QStringLiteral("label_nativeSystemStr"))->setText(QStringLiteral("iOS17.0.3"));
              view->findChild<QLabel *>(QStringLiteral("label_deviceName"))->setText(QStringLiteral("iPhone 14 Pro"));
              return view;
          } },
        { "firmware status", page<CFirmwareStatusImageView>() },
        { "firmware download", page<CFirmwareDownloadView>() },
        { "firmware download failed", page<CFirmwareDownloadFailView>() },
        { "start fix", page<CStartFixView>() },
        { "fixing", page<CFixingView>() },
        { "fix success", page<CFixSuccessView>() },
        { "fix failed", page<CFixFailView>() },
        { "unzip failed", page<CUnzipFirmwareFailView>() },
        { "verify failed", page<CVerifyFirmwareFailView>() },
        { "dfu guide", page<CEnterDFUModeView>() },
        { "recovery guide", page<CEnterRecoveryModeView>() },
        { "fixing stuck", [] {
              // The question the fixing page asks when the fix seems stuck.
              auto *box = new ULTitleMessageBox(
                  QCoreApplication::translate("CFixingView", "(a) If you can see the progress bar on your device and it is still moving, keep waiting."),
                  QCoreApplication::translate("CFixingView", "(b) If there is no progress bar or your device is stuck in other modes, click the button \"Quit\" "
                                                             "to close the program, and then restart it to try again."),
                  QString(), QCoreApplication::translate("CFixingView", "The fixing process is stuck."), 3, nullptr, true);
              box->SetButtonText(1, QCoreApplication::translate("CFixingView", "Wait"));
              box->SetButtonText(2, QCoreApplication::translate("CFixingView", "Quit"));
              return box;
          } },
        { "stop download", [] {
              auto *box = new ULMessageBox(QString(), QString(), 3, nullptr, true);
              box->SetTipText(QCoreApplication::translate("CFirmwareDownloadView", "Are you sure you want to stop downloading the firmware package?"));
              box->SetButtonText(1, QCoreApplication::translate("CFirmwareDownloadView", "Stop"));
              box->SetButtonText(2, QCoreApplication::translate("CFirmwareDownloadView", "Cancel"));
              return box;
          } },
        { "firmware list long version", [] { return ProgramPages::FilledFirmwareList(); } },
        { "reset success long name", [] {
              auto *view = new CStandardResetSuccessView(nullptr);
              view->Start(QStringLiteral("Quorvia Mendrel's iPad Pro (12.9-inch) (6th generation)"), QString());
              return view;
          } },
        { "fixing progress", [] { return ProgramPages::FixingInProgress(); } },
        { "recovery wait", page<CEnterOrExitRecoveryView>() },
        { "recovery entered", page<CEnterRecoveryResultView>() },
        { "recovery left", page<CExitRecoveryResultView>() },
        { "connect device", page<CDevConnectView>() },
        { "not recognized", page<CNotRecognizedTipView>() },
        { "start reset", page<CStartStandardResetView>() },
        { "resetting", page<CStandardResetIngView>() },
        { "reset success", page<CStandardResetSuccessView>() },
        { "reset failed", page<CStandardResetFailView>() },
        { "reset failed, erase accepted", [] {
              auto *view = new CStandardResetFailView(nullptr);
              view->SetHardResetOffered(false);
              return view;
          } },
        { "reset refused, Find My", [] {
              auto *view = new CStandardResetFailView(nullptr);
              view->SetRefusalReason(QStringLiteral("Find My iPhone is on"));
              return view;
          } },
        { "reset refused, the device's words", [] {
              auto *view = new CStandardResetFailView(nullptr);
              view->SetRefusalReason(QStringLiteral("Screen Time restrictions prevent erasing this iPhone"));
              return view;
          } },
        { "review", [] { return new CReviewDialog(QStringLiteral("Quorvia Mendrel"), false, nullptr); } },
    };
}

template <class T> PageFactory guide(DeviceModel family, int button)
{
    return [family, button] {
        auto *view = new T(nullptr);
        view->SelectDevice(family, button);
        return view;
    };
}

template <class T> PageFactory modelPage(FixModelIndex model)
{
    return [model] {
        auto *view = new T(nullptr);
        view->SetFixModel(model);
        return view;
    };
}

PageFactory firmwareStatus(FixModelIndex model, FirmwareStatusIndex status)
{
    return [model, status] {
        auto *view = new CFirmwareStatusImageView(nullptr);
        view->SetFirmwareStatus(model, status, QStringLiteral("17.2 beta 3 (21C5029e)"));
        return view;
    };
}

// The download panel once the chosen package is complete on disk, its button naming the
// operation that follows: a row per fix model whose firmware step shows it.
QList<TextFit::Page> downloadedPages()
{
    QList<TextFit::Page> list;
    const FixModelIndex models[] = { FixModel_StandardRepair, FixModel_AdvancedRepair, FixModel_HardReset,
                                     FixModel_Upgrade, FixModel_DowngradeRetainData, FixModel_DowngradeDeleteData };
    for (FixModelIndex model : models)
        list << qMakePair(QStringLiteral("firmware downloaded model %1").arg(int(model)), PageFactory([model] {
                              auto *view = new CFirmwareDownloadView(nullptr);
                              view->SlotFirmwareVersionChange(model, QStringLiteral("17.1"), DeviceInfo(), true,
                                                              QStringLiteral("/nowhere/iPhone15,2_17.1_21B74_Restore.ipsw"));
                              return view;
                          }));
    return list;
}

// The pages in the states that change their texts: every model of both guides, the result
// pages of every fix model, the firmware status of every model and state.
QList<TextFit::Page> statePages()
{
    QList<TextFit::Page> list;
    const QPair<DeviceModel, int> models[] = { { DeviceModel_iPhone, 1 }, { DeviceModel_iPhone, 2 },
                                               { DeviceModel_iPad, 0 },   { DeviceModel_iPad, 1 },
                                               { DeviceModel_iPodTouch, 0 }, { DeviceModel_iPodTouch, 1 },
                                               { DeviceModel_AppleTV, 0 }, { DeviceModel_AppleTV, 1 } };
    for (const auto &model : models) {
        const QString suffix = QStringLiteral(" %1-%2").arg(int(model.first)).arg(model.second);
        list << qMakePair("dfu guide" + suffix, guide<CEnterDFUModeView>(model.first, model.second));
        list << qMakePair("recovery guide" + suffix, guide<CEnterRecoveryModeView>(model.first, model.second));
    }
    const FixModelIndex fixModels[] = { FixModel_StandardRepair, FixModel_AdvancedRepair, FixModel_HardReset,
                                        FixModel_Upgrade, FixModel_DowngradeRetainData, FixModel_DowngradeDeleteData };
    for (FixModelIndex model : fixModels) {
        const QString suffix = QStringLiteral(" model %1").arg(int(model));
        list << qMakePair("fix success" + suffix, modelPage<CFixSuccessView>(model));
        list << qMakePair("fix failed" + suffix, modelPage<CFixFailView>(model));
        for (int status = FirmwareStatus_Fetching; status <= FirmwareStatus_Downloading; ++status)
            list << qMakePair(QStringLiteral("firmware status%1 state %2").arg(suffix).arg(status),
                              firmwareStatus(model, FirmwareStatusIndex(status)));
    }
    list << downloadedPages();
    // The firmware list's titles that explain an empty list or a refusal.
    for (int problem = FirmwareListProblem_NoCatalogue; problem <= FirmwareListProblem_Unusable; ++problem)
        list << qMakePair(QStringLiteral("firmware list empty %1").arg(problem),
                          PageFactory([problem] { return ProgramPages::EmptyFirmwareList(problem); }));
    const struct
    {
        const char *name;
        FixModelIndex model;
        int refusal;
        QStringList versions;
    } refusals[] = {
        { "firmware list device too new", FixModel_StandardRepair, RestoreRefusal_DeviceUnknown, {} },
        { "firmware list version too new", FixModel_AdvancedRepair, RestoreRefusal_FirmwareTooNew, { "16.2", "15.7" } },
        { "firmware list newest too new", FixModel_StandardRepair, RestoreRefusal_FirmwareTooNew, { "16.2", "15.7" } },
        { "firmware list only version too new", FixModel_AdvancedRepair, RestoreRefusal_FirmwareTooNew, { "16.2" } },
    };
    for (const auto &refusal : refusals)
        list << qMakePair(QString::fromLatin1(refusal.name), PageFactory([refusal] {
                              return ProgramPages::RefusedFirmwareList(refusal.model, refusal.refusal, refusal.versions);
                          }));
    return list;
}


// The shown back button of the module page in `area`, in the window's coordinates; a null
// rectangle when the page shows none.
QRect ShownBackButton(QWidget *area)
{
    for (QPushButton *button : area->findChildren<QPushButton *>()) {
        const QString name = button->objectName();
        if ((name == QLatin1String("btn_back") || name == QLatin1String("ButtonBack")) && button->isVisible())
            return QRect(button->mapTo(button->window(), QPoint()), button->size());
    }
    return QRect();
}

template <class Manager> Manager *ShowManager(QStackedWidget *area)
{
    auto *manager = new Manager(area);
    area->addWidget(manager);
    area->setCurrentWidget(manager);
    return manager;
}

void Invoke(QObject *object, const char *slot) { QVERIFY(QMetaObject::invokeMethod(object, slot)); }

template <class T> void InvokeWith(QObject *object, const char *slot, const char *type, const T &value)
{
    QVERIFY(QMetaObject::invokeMethod(object, slot, QGenericArgument(type, &value)));
}

template <class T> T *Inner(QWidget *manager)
{
    T *inner = manager->findChild<T *>();
    if (!inner)
        qFatal("no %s", T::staticMetaObject.className());
    return inner;
}

// Each page with a back button as its module manager shows it in the program's window (1090 x
// 620 with a 5 px frame and a 40 px title bar: the pages get 1080 x 570), and where its back
// button stands there. The managers keep the pages they showed, as in the program.
QList<QPair<QString, QRect>> BackButtonPlaces(ProgramPages *pages)
{
    QWidget *window = pages->Window();
    window->resize(1090, 620);
    std::unique_ptr<QStackedWidget> area(new QStackedWidget(window));
    area->setObjectName(QStringLiteral("WidgetMgr"));
    area->setGeometry(5, 45, 1080, 570);
    window->show();
    area->show();
    QList<QPair<QString, QRect>> places;
    auto note = [&](const QString &name) {
        QCoreApplication::sendPostedEvents();
        places << qMakePair(name, ShownBackButton(area.get()));
    };
    STFixFirmwareInfo firmware;
    firmware.strFirmwarePath = QStringLiteral("/nowhere/iPhone15,2_17.1_21B74_Restore.ipsw");
    firmware.strVersion = QStringLiteral("17.1");

    auto *repair = ShowManager<CRepairModuleMgrView>(area.get());
    repair->StartRepairModule();
    note(QStringLiteral("repair type"));
    Invoke(repair, "SlotShowDFURecoveryGuideMgrView");
    note(QStringLiteral("repair guide"));
    Invoke(repair, "SlotShowFirmwareModuleMgrView");
    note(QStringLiteral("firmware list"));
    auto *firmwareModule = Inner<CFirmwareModuleMgrView>(repair);
    Invoke(Inner<CFirmwareMgrView>(firmwareModule), "SlotShowDownloadGifView");
    note(QStringLiteral("firmware downloading"));
    InvokeWith(firmwareModule, "SlotShowFirmwareDownloadFailView", "QString", QStringLiteral("https://example.invalid/fw.ipsw"));
    note(QStringLiteral("download failed"));
    InvokeWith(firmwareModule, "SlotShowDFURecoveryGuideMgrView", "STFixFirmwareInfo", firmware);
    note(QStringLiteral("firmware ready, guide"));
    InvokeWith(repair, "SlotShowFixModuleMgrView", "STFixFirmwareInfo", firmware);
    note(QStringLiteral("start fix"));
    Invoke(Inner<CFixModuleMgrView>(repair), "SlotShowDFURecoveryGuideMgrView");
    note(QStringLiteral("fix guide"));
    Invoke(repair, "SlotShowFirmwareModuleMgrView");
    note(QStringLiteral("firmware list again"));
    Invoke(repair, "SlotShowRepairModuleSelectView");
    note(QStringLiteral("repair type again"));
    delete repair;

    auto *reset = ShowManager<CResetModuleMgrView>(area.get());
    reset->Start();
    note(QStringLiteral("reset type"));
    reset->SlotShowDFURecoveryGuideMgrView();
    note(QStringLiteral("reset guide"));
    reset->SlotShowStandardResetMgrView();
    auto *standard = Inner<CStandardResetMgrView>(reset);
    standard->SlotShowDevConnectView();
    note(QStringLiteral("connect device"));
    standard->SlotShowNotRecognizedTipView();
    note(QStringLiteral("not recognized"));
    standard->SlotShowStartStandardResetView();
    note(QStringLiteral("start reset"));
    reset->SlotShowFirmwareModuleMgrView();
    note(QStringLiteral("hard reset firmware"));
    reset->SlotShowFixModuleMgrView(firmware);
    note(QStringLiteral("hard reset start"));
    reset->SlotShowResetModuleSelectView();
    note(QStringLiteral("reset type again"));
    delete reset;

    auto *upgrade = ShowManager<CUpgradeModuleMgrView>(area.get());
    upgrade->Start();
    note(QStringLiteral("upgrade choice"));
    Invoke(upgrade, "SlotShowFirmwareModuleMgrView");
    note(QStringLiteral("upgrade firmware"));
    Invoke(upgrade, "SlotShowDFURecoveryGuideMgrView");
    note(QStringLiteral("upgrade guide"));
    InvokeWith(upgrade, "SlotShowFixModuleMgrView", "STFixFirmwareInfo", firmware);
    note(QStringLiteral("upgrade start"));
    Invoke(upgrade, "SlotShowUpgradeModuleSelectView");
    note(QStringLiteral("upgrade choice again"));
    delete upgrade;
    return places;
}

// Where the title bar of `window` does not show the mode caption beside its separator, on the
// side away from the product name (the name, the separator, the caption, in the reading order
// of the layout); empty when it does.
QString CaptionBesideSeparator(CMainView *window)
{
    QWidget *title = window->GetTitleWidget();
    auto *name = title->findChild<QLabel *>(QStringLiteral("label_title"));
    auto *separator = title->findChild<QLabel *>(QStringLiteral("label_modeSeparator"));
    auto *caption = title->findChild<QLabel *>(QStringLiteral("label_modeText"));
    if (!name || !separator || !caption || !caption->isVisible() || !separator->isVisible())
        return QStringLiteral("no caption shown");
    const auto placeOf = [title](QWidget *widget) { return QRect(widget->mapTo(title, QPoint()), widget->size()); };
    const QRect nameRect = placeOf(name);
    const QRect separatorRect = placeOf(separator);
    const QRect captionRect = placeOf(caption);
    const bool mirrored = title->isRightToLeft();
    const QImage bar = title->grab().toImage();
    // The caption's line, clear of the bar's edges.
    const QPair<int, int> ink = TextFit::InkColumns(bar, captionRect.adjusted(0, 6, 0, -6));
    if (ink.first < 0)
        return QStringLiteral("\"%1\": no ink").arg(caption->text());
    // The layout's spacing stands between them, and a letter's own bearing.
    const int gap = mirrored ? separatorRect.left() - ink.second - 1 : ink.first - separatorRect.right() - 1;
    const bool ordered = mirrored ? nameRect.left() > separatorRect.right() && separatorRect.left() > ink.second
                                  : nameRect.right() < separatorRect.left() && separatorRect.right() < ink.first;
    if (ordered && gap <= 16)
        return QString();
    return QStringLiteral("\"%1\" drawn at x %2 to %3, its separator at x %4, the name at x %5 to %6%7")
        .arg(caption->text()).arg(ink.first).arg(ink.second).arg(separatorRect.left())
        .arg(nameRect.left()).arg(nameRect.right())
        .arg(mirrored ? QStringLiteral(" (mirrored)") : QString());
}

// How an open combo list is drawn: the problems of its frame and of its current entry's
// highlight, and the darkest ink of its other entries' text.
struct ListLook {
    QStringList problems;
    QRgb text = 0;
};

// The faults of the open list of `combo`, drawn as `image`: anything drawn around its rounded
// frame, a side of the frame missing, its last entry cut.
// A corner of the frame rounded as little as 2 px leaves its corner pixel half covered, not clear.
QStringList OpenListFrameProblems(QComboBox *combo, const QImage &image, int cornerAlpha = 0)
{
    QStringList problems;
    QAbstractItemView *view = combo->view();
    // Nothing drawn around the list's rounded frame.
    if (qAlpha(image.pixel(0, 0)) > cornerAlpha || qAlpha(image.pixel(image.width() - 1, image.height() - 1)) > cornerAlpha)
        problems << QStringLiteral("a square drawn around the list's corners");
    // The frame's sides between its rounded corners: drawn, darker than the list inside.
    const QRect frame(view->mapTo(view->window(), QPoint()), view->size());
    const QRgb inside = image.pixel(frame.center().x(), frame.bottom() - 2);
    for (int y = frame.top() + 8; y <= frame.bottom() - 8; ++y) {
        for (int x : { frame.left(), frame.right() }) {
            const QRgb side = image.pixel(x, y);
            if (qAlpha(side) < 200 || qGray(side) > qGray(inside) - 12) {
                problems << QStringLiteral("no frame at (%1, %2) of a list %3 x %4")
                                .arg(x).arg(y).arg(frame.width()).arg(frame.height());
                y = frame.bottom();
                break;
            }
        }
    }
    // Every entry whole inside the list (a short list needs no scrolling).
    const QRect last = view->visualRect(combo->model()->index(combo->count() - 1, combo->modelColumn()));
    if (last.bottom() >= view->viewport()->height())
        problems << QStringLiteral("last entry cut: rows %1 to %2 in a list %3 high")
                        .arg(last.top()).arg(last.bottom()).arg(view->viewport()->height());
    return problems;
}

ListLook OpenListLook(QComboBox *combo)
{
    ListLook look;
    combo->setEnabled(true);
    combo->showPopup();
    QCoreApplication::sendPostedEvents();
    QAbstractItemView *view = combo->view();
    QWidget *list = view->window();
    const QImage image = list->grab().toImage();
    look.problems = OpenListFrameProblems(combo, image);
    const QPoint origin = view->viewport()->mapTo(list, QPoint());
    const int current = combo->currentIndex();
    const QRect currentRow = view->visualRect(combo->model()->index(current, combo->modelColumn())).translated(origin);
    const QRect otherRow = view->visualRect(combo->model()->index(current == 0 ? 1 : 0, combo->modelColumn()))
                               .translated(origin);
    // The highlight spans the row: its ends have the colour its middle has behind the text,
    // which is not the colour of an entry that is not the current one.
    const int y = currentRow.top() + 2;
    const QRgb start = image.pixel(currentRow.left() + 2, y);
    const QRgb end = image.pixel(currentRow.right() - 2, y);
    const QRgb plain = image.pixel(otherRow.left() + 2, otherRow.top() + 2);
    if (start != end || start == plain)
        look.problems << QStringLiteral("current entry's row drawn %1 at its start, %2 at its end, %3 for another entry")
                             .arg(QColor(start).name(), QColor(end).name(), QColor(plain).name());
    // Past an icon at the entry's leading side, the text alone.
    const int skip = combo->iconSize().width() + 16;
    const QRect text = combo->isRightToLeft() ? otherRow.adjusted(0, 0, -skip, 0) : otherRow.adjusted(skip, 0, 0, 0);
    look.text = qRgb(255, 255, 255);
    for (int ty = text.top(); ty <= text.bottom(); ++ty) {
        for (int tx = text.left(); tx <= text.right(); ++tx) {
            const QRgb p = image.pixel(tx, ty);
            if (qAlpha(p) == 255 && qGray(p) < qGray(look.text))
                look.text = p;
        }
    }
    combo->hidePopup();
    return look;
}

} // namespace

class TestTextFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void everyStateTextFits_data();
    void everyStateTextFits();
    void firmwareTitleStatesReached();
    void bottomBarStaysPut_data();
    void bottomBarStaysPut();
    void versionListLikeItsBox_data();
    void versionListLikeItsBox();
    void downloadedStatesReached();
    void titleCaptionBesideSeparator_data();
    void titleCaptionBesideSeparator();
    void deviceListLook_data();
    void deviceListLook();
    void openListsShowNoBlack_data();
    void openListsShowNoBlack();
    void notesBesideTheirBullets_data();
    void notesBesideTheirBullets();
    void clippedTextIsFound();
    void wrappingFaultIsFound_data();
    void wrappingFaultIsFound();
    void styleWarningsAreFound();
    void misplacedWidgetsAreFound();

private:
    std::unique_ptr<ProgramPages> m_pages;
    QRect m_leftToRightBack; // the back button's place in the window, left to right
};

void TestTextFits::initTestCase()
{
    m_pages.reset(new ProgramPages);
    QVERIFY(m_pages->IsValid());
}

void TestTextFits::cleanupTestCase() { m_pages.reset(); }

void TestTextFits::everyTextFits_data() { TextFit::LanguageRows(); }

// Every page, in every language, shows each label's and button's text whole, and nothing it
// shows reaches outside the page.
void TestTextFits::everyTextFits()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    const QStringList problems = TextFit::CheckPages(pages(), language, { TextFit::OutsideWindow, TextFit::ListItemInset });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTextFits::everyStateTextFits_data() { everyTextFits_data(); }

// The same in the states that change a page's texts.
void TestTextFits::everyStateTextFits()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    const QStringList problems = TextFit::CheckPages(statePages(), language, { TextFit::LayoutOverlap, TextFit::OutsideWindow,
                                                                               TextFit::ListItemInset });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The walk's firmware-list states show the title they are there for, not the page's usual one.
void TestTextFits::firmwareTitleStatesReached()
{
    QVERIFY(m_pages->UseLanguage(QStringLiteral("English")));
    const QString usual = QStringLiteral("Before starting the repair, you need to download or import the firmware");
    QStringList titles;
    for (const TextFit::Page &page : statePages()) {
        if (!page.first.startsWith(QLatin1String("firmware list")))
            continue;
        std::unique_ptr<QWidget> widget(page.second());
        const QString title = widget->findChild<QLabel *>(QStringLiteral("label_title"))->text();
        QVERIFY2(title != usual && !title.isEmpty(), qPrintable(page.first));
        titles << title;
    }
    QCOMPARE(titles.size(), 8);
    titles.removeDuplicates();
    QCOMPARE(titles.size(), 8);
}

void TestTextFits::bottomBarStaysPut_data() { TextFit::LanguageRows(); }

// In every language the back button stands at the same place in the window on every page that
// has one, the mode guides' included, and right to left exactly where left to right puts it,
// mirrored. The module pages are shown by their managers in a window of the program's size, one
// after the other as a user meets them, so that what a page shown before leaves behind counts.
void TestTextFits::bottomBarStaysPut()
{
    QFETCH(QString, language);
    if (m_leftToRightBack.isNull()) {
        QVERIFY(m_pages->UseLanguage(QStringLiteral("English")));
        const QList<QPair<QString, QRect>> english = BackButtonPlaces(m_pages.get());
        QVERIFY(!english.isEmpty());
        m_leftToRightBack = english.first().second;
    }
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    const QList<QPair<QString, QRect>> places = BackButtonPlaces(m_pages.get());
    QVERIFY(places.size() > 15);
    const int windowWidth = m_pages->Window()->width();
    const QRect &ltr = m_leftToRightBack;
    const QRect expected = QApplication::isRightToLeft()
                               ? QRect(windowWidth - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height())
                               : ltr;
    QStringList misplaced;
    for (const auto &place : places) {
        if (place.second.isNull())
            misplaced << place.first + QStringLiteral(": no back button shown");
        else if (place.second != expected)
            misplaced << QStringLiteral("%1: back at (%2, %3) %4 x %5")
                             .arg(place.first).arg(place.second.x()).arg(place.second.y())
                             .arg(place.second.width()).arg(place.second.height());
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(QStringLiteral("expected (%1, %2) %3 x %4 in a window %5 wide\n")
                                                 .arg(expected.x()).arg(expected.y()).arg(expected.width())
                                                 .arg(expected.height()).arg(windowWidth)
                                             + misplaced.join(QLatin1Char('\n'))));
}

void TestTextFits::versionListLikeItsBox_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Arabic") << "Arabic";
}

// The open version list drops below its box, never over the label above it, in the box's own
// font; right to left the box's arrow is at the left.
void TestTextFits::versionListLikeItsBox()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    std::unique_ptr<QWidget> page(ProgramPages::FilledFirmwareList());
    page->show();
    QCoreApplication::sendPostedEvents();
    auto *combo = page->findChild<QComboBox *>(QStringLiteral("comboBox_FirmwareVersion"));
    QVERIFY(combo);
    combo->setEnabled(true);
    QVERIFY(combo->count() > 1);
    QCOMPARE(combo->currentText().remove(QChar(0x2066)).remove(QChar(0x2069)), QStringLiteral("iOS 17.2 beta 3 (21C5029e)"));
    combo->showPopup();
    QCoreApplication::sendPostedEvents();
    QWidget *popup = combo->view()->window();
    QVERIFY(popup->isVisible());
    QCOMPARE(QFontInfo(combo->view()->font()).pixelSize(), QFontInfo(combo->font()).pixelSize());
    const int comboBottom = combo->mapToGlobal(QPoint(0, combo->height())).y();
    QVERIFY2(popup->geometry().top() >= comboBottom - 1,
             qPrintable(QStringLiteral("list top %1, box bottom %2").arg(popup->geometry().top()).arg(comboBottom)));
    // The entries keep a margin from the list's border.
    const QRect first = combo->view()->visualRect(combo->model()->index(0, 0));
    QVERIFY2(first.height() >= 28, qPrintable(QString::number(first.height())));
    combo->hidePopup();

    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    const bool arrowLeft = arrow.center().x() < combo->width() / 2;
    QCOMPARE(arrowLeft, language == QLatin1String("Arabic"));
}

// The walk's downloaded states show the operation's name on the button, not "Download".
void TestTextFits::downloadedStatesReached()
{
    QVERIFY(m_pages->UseLanguage(QStringLiteral("English")));
    QStringList texts;
    for (const TextFit::Page &page : downloadedPages()) {
        std::unique_ptr<QWidget> widget(page.second());
        texts << widget->findChild<QPushButton *>(QStringLiteral("btn_download"))->text();
    }
    QCOMPARE(texts, QStringList({ "Start Standard Repair", "Start Advanced Repair", "Start Hard Reset",
                                  "Start Upgrate iOS", "Start Downgrade iOS", "Start Downgrade iOS" }));
}

void TestTextFits::titleCaptionBesideSeparator_data() { TextFit::LanguageRows(); }

// The main window's title bar shows each operation's caption right beside its separator, after
// the product name, in every language; right to left the three stand mirrored as a group.
void TestTextFits::titleCaptionBesideSeparator()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    std::unique_ptr<CMainView> window(new CMainView(nullptr));
    if (auto *watch = window->findChild<CheckItunesThread *>())
        watch->StopCheck(true);
    window->show();
    QCOMPARE(window->GetTitleWidget()->isRightToLeft(), language == QLatin1String("Arabic"));
    QStringList problems;
    const FixModelIndex models[] = { FixModel_StandardRepair, FixModel_AdvancedRepair, FixModel_StandardReset,
                                     FixModel_HardReset, FixModel_Upgrade, FixModel_DowngradeDeleteData };
    for (FixModelIndex model : models) {
        window->SlotFixModelChange(model, false);
        QCoreApplication::sendPostedEvents();
        const QString problem = CaptionBesideSeparator(window.get());
        if (!problem.isEmpty())
            problems << QStringLiteral("model %1: %2").arg(int(model)).arg(problem);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTextFits::deviceListLook_data() { TextFit::LanguageRows(); }

// The mode guides' open device list: its frame whole with nothing drawn around it, every entry
// whole, 27 px high, in grey on white, with no box round the current one, grey behind the entry
// under the mouse. The version list keeps its own look.
void TestTextFits::deviceListLook()
{
    QFETCH(QString, language);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    std::unique_ptr<QWidget> firmware(ProgramPages::FilledFirmwareList());
    firmware->show();
    QCoreApplication::sendPostedEvents();
    const ListLook versions = OpenListLook(firmware->findChild<QComboBox *>(QStringLiteral("comboBox_FirmwareVersion")));
    QVERIFY2(versions.problems.isEmpty(), qPrintable(versions.problems.join(QLatin1Char('\n'))));
    const QList<TextFit::Page> guides = { { "dfu guide", page<CEnterDFUModeView>() },
                                          { "recovery guide", page<CEnterRecoveryModeView>() } };
    const auto near = [](QRgb a, QRgb b, int by) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) <= by;
    };
    const auto name = [](QRgb c) { return QColor(c).name(); };
    QStringList problems;
    for (const TextFit::Page &guide : guides) {
        std::unique_ptr<QWidget> shown(guide.second());
        shown->show();
        QCoreApplication::sendPostedEvents();
        auto *combo = shown->findChild<QComboBox *>(QStringLiteral("comboBox_deviceType"));
        QVERIFY(combo);
        combo->showPopup();
        QCoreApplication::sendPostedEvents();
        QAbstractItemView *view = combo->view();
        QWidget *list = view->window();
        QStringList seen = OpenListFrameProblems(combo, list->grab().toImage(), 128);
        if (view->minimumHeight() < 110)
            seen << QStringLiteral("list at least %1 high").arg(view->minimumHeight());
        const QPoint origin = view->viewport()->mapTo(list, QPoint());
        const int current = combo->currentIndex();
        const int other = current == 0 ? 1 : 0;
        const QRect currentRow = view->visualRect(combo->model()->index(current, 0)).translated(origin);
        const QRect otherRow = view->visualRect(combo->model()->index(other, 0)).translated(origin);
        for (int i = 0; i < combo->count(); ++i) {
            const QRect row = view->visualRect(combo->model()->index(i, 0));
            if (row.height() != 27)
                seen << QStringLiteral("entry %1 is %2 high").arg(i).arg(row.height());
        }
        // The current entry as the others: white, no box round it.
        const QImage plain = list->grab().toImage();
        const QRgb white = qRgb(255, 255, 255);
        QStringList boxed;
        for (int x = currentRow.left(); x <= currentRow.right(); x += 4) {
            for (int y : { currentRow.top(), currentRow.bottom() }) {
                if (!near(plain.pixel(x, y), white, 0))
                    boxed << QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(name(plain.pixel(x, y)));
            }
        }
        for (int y = currentRow.top(); y <= currentRow.bottom(); ++y) {
            for (int x : { currentRow.left(), currentRow.right() }) {
                if (!near(plain.pixel(x, y), white, 0))
                    boxed << QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(name(plain.pixel(x, y)));
            }
        }
        if (!boxed.isEmpty())
            seen << QStringLiteral("current entry's edge drawn at ") + boxed.mid(0, 4).join(QStringLiteral(", "));
        // The text of another entry, past its icon, in the list's grey.
        const int skip = combo->iconSize().width() + 16;
        const QRect text = combo->isRightToLeft() ? otherRow.adjusted(0, 0, -skip, 0) : otherRow.adjusted(skip, 0, 0, 0);
        QRgb darkest = white;
        for (int ty = text.top(); ty <= text.bottom(); ++ty) {
            for (int tx = text.left(); tx <= text.right(); ++tx) {
                if (qAlpha(plain.pixel(tx, ty)) == 255 && qGray(plain.pixel(tx, ty)) < qGray(darkest))
                    darkest = plain.pixel(tx, ty);
            }
        }
        if (!near(darkest, qRgb(0x92, 0x95, 0xA9), 24))
            seen << QStringLiteral("entries drawn %1, not #9295a9").arg(name(darkest));
        // The mouse over another entry.
        const QPoint over = otherRow.center() - origin;
        QHoverEvent enter(QEvent::HoverEnter, over, QPoint(-1, -1));
        QCoreApplication::sendEvent(view->viewport(), &enter);
        QHoverEvent move(QEvent::HoverMove, over, over);
        QCoreApplication::sendEvent(view->viewport(), &move);
        const QImage hovered = list->grab().toImage();
        const QRgb behind = hovered.pixel(combo->isRightToLeft() ? otherRow.left() + 3 : otherRow.right() - 3,
                                          otherRow.center().y());
        if (!near(behind, qRgb(0xF2, 0xF3, 0xF5), 0))
            seen << QStringLiteral("entry under the mouse drawn on %1, not #f2f3f5").arg(name(behind));
        combo->hidePopup();
        for (const QString &problem : seen)
            problems << guide.first + QStringLiteral(": ") + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTextFits::openListsShowNoBlack_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("combo");
    QTest::newRow("version list") << "firmware list long version" << "comboBox_FirmwareVersion";
    QTest::newRow("dfu guide's device list") << "dfu guide" << "comboBox_deviceType";
    QTest::newRow("recovery guide's device list") << "recovery guide" << "comboBox_deviceType";
}

// Where no compositor blends windows, a screen shows a window's pixels without their alpha: one
// left clear is black there unless the window's shape leaves it out. An open drop-down list
// shows nothing black past its rounded frame, and its frame and inside whole.
void TestTextFits::openListsShowNoBlack()
{
    QFETCH(QString, page);
    QFETCH(QString, combo);
    QVERIFY(m_pages->UseLanguage(QStringLiteral("English")));
    struct NoCompositor
    {
        NoCompositor() { VovodozezControl::SetWindowBlending(ZVWindowBlending::Cut); }
        ~NoCompositor() { VovodozezControl::ClearWindowBlending(); }
    } noCompositor;
    PageFactory make;
    for (const TextFit::Page &known : pages()) {
        if (known.first == page)
            make = known.second;
    }
    QVERIFY(make);
    std::unique_ptr<QWidget> shown(make());
    shown->show();
    QCoreApplication::sendPostedEvents();
    auto *box = shown->findChild<QComboBox *>(combo);
    QVERIFY(box);
    box->setEnabled(true);
    QVERIFY(box->count() > 1);
    // Opened again, it is cut again, as at first.
    for (int opening = 1; opening <= 2; ++opening) {
        box->showPopup();
        QCoreApplication::sendPostedEvents();
        QWidget *list = box->view()->window();
        QVERIFY(list->isVisible());
        const QImage drawn = list->grab().toImage();
        const QRegion shape = list->mask().isEmpty() ? QRegion(list->rect()) : list->mask();
        const QRect frame(box->view()->mapTo(list, QPoint()), box->view()->size());
        box->hidePopup();

        // Past the frame's rounded corners and outside the frame.
        QRegion around = QRegion(list->rect()) - QRegion(frame);
        const int corner = 8;
        for (const QPoint &at : { frame.topLeft(), frame.topRight() - QPoint(corner - 1, 0),
                                  frame.bottomLeft() - QPoint(0, corner - 1),
                                  frame.bottomRight() - QPoint(corner - 1, corner - 1) })
            around += QRect(at, QSize(corner, corner));
        QStringList black;
        for (const QRect &part : around & shape) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    if (qGray(qPremultiply(drawn.pixel(x, y))) < 96)
                        black << QStringLiteral("(%1, %2)").arg(x).arg(y);
                }
            }
        }
        QVERIFY2(black.isEmpty(), qPrintable(QStringLiteral("%1 black pixels in a list %2 x %3, first %4")
                                                 .arg(black.size()).arg(list->width()).arg(list->height())
                                                 .arg(black.mid(0, 6).join(QStringLiteral(", ")))));
        // The frame's sides and the list inside it stay.
        for (const QPoint &at : { QPoint(frame.left(), frame.center().y()), QPoint(frame.right(), frame.center().y()),
                                  QPoint(frame.center().x(), frame.top()), QPoint(frame.center().x(), frame.bottom()),
                                  frame.center() })
            QVERIFY2(shape.contains(at), qPrintable(QStringLiteral("(%1, %2) cut away").arg(at.x()).arg(at.y())));
        // Its corners left out, as a blended list leaves them clear.
        for (const QPoint &at : { list->rect().topLeft(), list->rect().topRight(), list->rect().bottomLeft(),
                                  list->rect().bottomRight() })
            QVERIFY2(!shape.contains(at), qPrintable(QStringLiteral("opening %1: corner (%2, %3) shown")
                                                         .arg(opening).arg(at.x()).arg(at.y())));
    }
}

void TestTextFits::notesBesideTheirBullets_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note"); // shown by every note in place of its own; empty: its own
    for (const QString &language : TestPaths::offeredLanguages())
        QTest::newRow(qPrintable(language)) << language << QString();
    // A note whose text runs the other way than its tile: an entry the translation lacks, a
    // right-to-left text in a left-to-right tile.
    QTest::newRow("Arabic, a note left to right") << "Arabic" << "Including version and test version";
    QTest::newRow("English, a note right to left")
        << "English" << QString::fromUtf8("يدعم ترقية النظام مع الاحتفاظ بالبيانات");
}

// On the upgrade choice page each note's first line stands right beside its bullet, on the side
// its tile reads from: after it left to right, before it right to left, whichever way the
// note's own text runs.
void TestTextFits::notesBesideTheirBullets()
{
    QFETCH(QString, language);
    QFETCH(QString, note);
    QVERIFY2(m_pages->UseLanguage(language), qPrintable(language));
    // As the program shows it: the module's first page, in the window's page stack.
    QWidget *window = m_pages->Window();
    window->resize(1090, 620);
    std::unique_ptr<QStackedWidget> area(new QStackedWidget(window));
    area->setGeometry(5, 45, 1080, 570);
    auto *manager = ShowManager<CUpgradeModuleMgrView>(area.get());
    manager->Start();
    window->show();
    area->show();
    QCoreApplication::sendPostedEvents();
    QWidget *shown = Inner<CUpgradeModuleSelectView>(manager);
    if (!note.isEmpty()) {
        for (QLabel *label : shown->findChildren<QLabel *>(QRegularExpression(QStringLiteral("Note"))))
            label->setText(note);
    }
    const QImage image = shown->grab().toImage();
    const QPair<const char *, const char *> notes[] = { { "label_point", "label_upgrateNote" },
                                                        { "label_point2", "label_upgrateNote2" },
                                                        { "label_point3", "label_downgradeNote" },
                                                        { "label_point4", "label_downgradeNote2" } };
    const auto placeOf = [shown](QWidget *widget) { return QRect(widget->mapTo(shown, QPoint()), widget->size()); };
    QStringList problems;
    for (const auto &pair : notes) {
        auto *bullet = shown->findChild<QLabel *>(QLatin1String(pair.first));
        auto *note = shown->findChild<QLabel *>(QLatin1String(pair.second));
        QVERIFY(bullet && note && bullet->isVisible() && note->isVisible());
        const QRect dot = placeOf(bullet);
        const QRect text = placeOf(note);
        const QPair<int, int> ink = TextFit::InkColumns(image, QRect(text.topLeft(), QSize(text.width(), QFontMetrics(note->font()).height())));
        const bool mirrored = note->isRightToLeft();
        const int gap = mirrored ? dot.left() - ink.second - 1 : ink.first - dot.right() - 1;
        if (ink.first < 0 || gap < 0 || gap > 12)
            problems << QStringLiteral("%1: first line drawn at x %2 to %3, its bullet at x %4 to %5%6")
                            .arg(QLatin1String(pair.second)).arg(ink.first).arg(ink.second).arg(dot.left())
                            .arg(dot.right()).arg(mirrored ? QStringLiteral(" (right to left)") : QString());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The check itself: a fixed label and button too narrow for their texts are reported.
void TestTextFits::clippedTextIsFound()
{
    QWidget page;
    auto *label = new QLabel(QStringLiteral("A text much wider than its label"), &page);
    label->setFixedSize(40, 20);
    auto *wrapped = new QLabel(QStringLiteral("Several words that need more lines than given"), &page);
    wrapped->setWordWrap(true);
    wrapped->setFixedSize(60, 20);
    auto *button = new QPushButton(QStringLiteral("A long button text"), &page);
    button->setFixedSize(30, 20);
    auto *fits = new QLabel(QStringLiteral("OK"), &page);
    fits->setFixedSize(200, 30);
    page.show();
    QVERIFY(!TextFit::Clipped(label).isEmpty());
    QVERIFY(!TextFit::Clipped(wrapped).isEmpty());
    QVERIFY(!TextFit::Clipped(button).isEmpty());
    QVERIFY(TextFit::Clipped(fits).isEmpty());
}

void TestTextFits::wrappingFaultIsFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("firstLine"); // the label is as wide as this
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("fault");     // the problem's words, or "" for none
    const QString japanese = QString::fromUtf8("リカバリモードの開始/終了");
    const QString chinese = QString::fromUtf8("确定要彻底删除X及其所有组件吗？");
    const QString arabic = QString::fromUtf8("أصلح مشكلات نظام iOS مثل التعطل والشاشة السوداء وشعار Apple العالق");
    const QString thai = QString::fromUtf8("หากพบปัญหา โปรดติดต่อทีมสนับสนุนของเรา");
    QTest::newRow("Japanese word split") << japanese << QString::fromUtf8("リカバリモードの開") << false
                                         << "inside a word";
    QTest::newRow("Japanese by the rule") << ZVLineBreak::Apply(japanese) << QString::fromUtf8("リカバリモードの開")
                                          << false << "";
    QTest::newRow("Chinese lone character") << chinese << chinese.left(chinese.size() - 2) << false
                                            << "one character";
    QTest::newRow("Chinese by the rule") << ZVLineBreak::Apply(chinese) << chinese.left(chinese.size() - 2) << false
                                         << "";
    const QString chineseNote = QString::fromUtf8("一键进入或退出恢复模式，无需在设备上进行任何操作。");
    QTest::newRow("Chinese word split") << chineseNote << QString::fromUtf8("一键进入或退出恢复模式，无需在设") << false
                                        << "inside a word";
    QTest::newRow("Chinese split by the rule") << ZVLineBreak::Apply(chineseNote)
                                               << QString::fromUtf8("一键进入或退出恢复模式，无需在设") << false << "";
    QTest::newRow("Thai lone word") << thai << thai.left(thai.size() - 3) << false << "one word";
    QTest::newRow("Thai two words") << thai << thai.left(thai.size() - 6) << false << "";
    QTest::newRow("Arabic trailing space") << arabic << arabic.left(40) << true << "short of the right margin";
    QTest::newRow("Arabic by the rule") << ZVLineBreak::Apply(arabic) << arabic.left(40) << true << "";
}

// The checks themselves: a wrapped text that breaks a Japanese or Chinese word, leaves one
// character or one Thai word alone, or draws a right-to-left line short of the right margin is
// reported.
void TestTextFits::wrappingFaultIsFound()
{
    QFETCH(QString, text);
    QFETCH(QString, firstLine);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, fault);
    QWidget page;
    page.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto *label = new QLabel(&page);
    label->setWordWrap(true);
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(firstLine) + 1);
    label->setText(text);
    label->setFixedHeight(label->heightForWidth(label->width()));
    page.show();
    const QString found = TextFit::LoneLastCharacter(label) + TextFit::JapaneseWordSplit(label)
                          + TextFit::ChineseWordSplit(label) + TextFit::RightToLeftShortLine(label);
    if (fault.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.contains(fault), qPrintable(found));
}

// A property Qt does not know is reported while the page is painted.
void TestTextFits::styleWarningsAreFound()
{
    QWidget page;
    auto *label = new QLabel(QStringLiteral("01"), &page);
    label->setStyleSheet(QStringLiteral("color: #207CFB; font-bold:true; font-size:14px;"));
    page.resize(100, 40);
    {
        TextFit::StyleWarnings warnings;
        page.show();
        page.grab();
        QVERIFY(!warnings.List().isEmpty());
        QVERIFY(warnings.List().first().contains(QLatin1String("font-bold")));
    }
    TextFit::StyleWarnings warnings;
    label->setStyleSheet(QStringLiteral("color: #207CFB; font-weight:bold; font-size:14px;"));
    page.grab();
    QVERIFY(warnings.List().isEmpty());
}

// The checks themselves: a name cut while its tooltip holds it whole, and a button hanging off
// its window, are reported; a whole name and a button inside are not.
void TestTextFits::misplacedWidgetsAreFound()
{
    QWidget page;
    page.resize(200, 100);
    auto *cut = new QLabel(QString::fromUtf8("Brannoch P\u2026"), &page);
    cut->setToolTip(QStringLiteral("Brannoch Phone Transfer"));
    auto *whole = new QLabel(QStringLiteral("Brannoch Phone Transfer"), &page);
    whole->setToolTip(whole->text());
    auto *outside = new QPushButton(QStringLiteral("<"), &page);
    outside->setGeometry(185, 10, 30, 30);
    auto *inside = new QPushButton(QStringLiteral(">"), &page);
    inside->setGeometry(10, 10, 30, 30);
    page.show();
    QVERIFY(!TextFit::Elided(cut).isEmpty());
    QVERIFY(TextFit::Elided(whole).isEmpty());
    QVERIFY(!TextFit::OutsideWindow(outside).isEmpty());
    QVERIFY(TextFit::OutsideWindow(inside).isEmpty());
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
