/*
 * Builds the program's pages for tests in a temporary program folder and puts them into chosen
 * states. The constructor prepares the folder, style sheets and skin; UseLanguage() must then
 * succeed before Window() or ShowInWindow() is of use, since it creates the window. The static
 * builders hand a new page its state directly, except RefusedFirmwareList(), which gets it by
 * running a virtual device through the shared event manager. Language, skin and device state
 * belong to the whole process, so a page sees whatever was set last.
 */
#include "ProgramPages.h"
#include "Common/CommonTools.h"
#include "Main/StartUp.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/firmware/FirmwareMgrView.h"
#include "Windows/repair/FixingView.h"
#include "controls/ULLayoutDirection.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/kelvane/KelvaneTypes.h"
#include "platform/viduzivav/ZVLineBreak.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QImageReader>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QProgressBar>
#include <QTranslator>

ProgramPages::ProgramPages() : m_env(new TestEnvScope)
{
    // The language choice is written into the program folder, so it is the scope's own.
    const QString root = m_env->workDir();
    // The steps stop at the first failure, which IsValid() reports; the rest of the constructor
    // still runs. The skin is only linked, while language.ini is copied so that the staged one
    // stays as it is.
    m_valid = QFile::link(TestPaths::stageDir() + "/skin", root + "/skin")
              && QDir().mkpath(root + "/Language")
              && QFile::copy(TestPaths::stageDir() + "/Language/language.ini", root + "/Language/language.ini");
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(root);
    for (const QString &name : StyleSheetNames())
        ZVApplicationInfo::addQss(name, true);
    ZVApplicationInfo::InitSkin(true, QString());
    QApplication::setFont(QFont("Segoe UI"));
    // The download folder the program sets at its first start.
    CommonTools::SetFirmwareDownloadPath(root + "/Firmware files/");
}

ProgramPages::~ProgramPages()
{
    // The window takes its pages with it while the translator is still installed, so removing that
    // sends them no language change. m_env is declared first and therefore destroyed last, after
    // the program folder is unset.
    m_window.reset();
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    ULApplyLanguageDirection(QStringLiteral("English"));
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
}

bool ProgramPages::UseLanguage(const QString &language)
{
    // The same language again keeps the present window and the pages in it.
    if (language == m_language)
        return true;
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    // As the main window loads it.
    m_program.reset(new ZVLineBreakTranslator);
    // English is the source text: its translator stays empty and is not installed.
    if (language != QLatin1String("English")) {
        if (!m_program->load(TestPaths::stageDir() + "/Language/" + language + ".qm"))
            return false;
        QCoreApplication::installTranslator(m_program.get());
    }
    if (!ZVApplicationInfo::SetCurrentLanguage(language))
        return false;
    SubstituteWindowsFonts(language);
    // Deletes the former window together with every page built inside it, so page pointers from
    // before a language change are dead.
    m_window.reset(new QWidget);
    m_window->setObjectName(QStringLiteral("CMainViewClass"));
    ULApplyLanguageDirection(language);
    QCoreApplication::sendPostedEvents();
    m_language = language;
    return true;
}

void ProgramPages::ShowInWindow(QWidget *page) const
{
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    // WA_Resized is set once a widget was given a size explicitly. Such a page keeps it; another
    // one takes its size hint, and the window then follows the page.
    if (!page->testAttribute(Qt::WA_Resized))
        page->adjustSize();
    m_window->resize(page->size());
    m_window->show();
    // The window is already visible by now, and a child added to a visible parent stays hidden
    // until shown itself.
    page->show();
    QCoreApplication::sendPostedEvents();
}

QWidget *ProgramPages::FilledFirmwareList(QWidget *parent)
{
    auto *view = new CFirmwareMgrView(parent);
    view->Start(FixModel_Upgrade);
    DeviceInfo info;
    info.strDeviceModel = QStringLiteral("iPad Pro (12.9-inch) (6th generation)");
    for (const char *version : { "17.2 beta 3 (21C5029e)", "16.7.10", "15.8.3" }) {
        FirmwareInfo firmware;
        firmware.strVersion = QLatin1String(version);
        // 7000 MiB.
        firmware.llSize = 7340032000LL;
        info.vecFirmwareInfo << firmware;
    }
    // Delivers the answer by calling the slot by name, so no device is involved. The direct
    // connection runs it before this returns, and the label below is overwritten only afterwards.
    QMetaObject::invokeMethod(view, "SlotGetFirmwareInfoOver", Qt::DirectConnection, Q_ARG(DeviceInfo, info));
    view->findChild<QLabel *>(QStringLiteral("label_nativeSystemStr"))->setText(QStringLiteral("iOS 17.2 beta 3"));
    return view;
}

QWidget *ProgramPages::EmptyFirmwareList(int problem, QWidget *parent)
{
    auto *view = new CFirmwareMgrView(parent);
    view->Start(FixModel_StandardRepair);
    DeviceInfo info;
    // The firmware vector stays empty; the problem index is all this answer carries.
    info.nListProblem = problem;
    QMetaObject::invokeMethod(view, "SlotGetFirmwareInfoOver", Qt::DirectConnection, Q_ARG(DeviceInfo, info));
    return view;
}

QWidget *ProgramPages::RefusedFirmwareList(int model, int refusal, const QStringList &versions, QWidget *parent)
{
    QJsonArray normal;
    for (const QString &version : versions)
        normal.append(QJsonObject{{"version", version}, {"md5", "0cc175b9c0f1b6a831c399e269772661"},
                                  {"url", "https://example.invalid/fw.ipsw"}, {"size", 8}});
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    KelvaneControl control;
    // Lists asked by earlier pages (without a device, at the scenario's pace) would be answered
    // after this page's at once, and taken for its answer: let them come first.
    QTest::qWaitFor([&control] { return control.PendingListRequests() == 0; }, 20000);
    QCoreApplication::sendPostedEvents();
    // Each refusal other than DeviceUnknown gets the same tools, which know nothing newer than
    // major 15: a listed 16.7.10 is refused, 15.8.3 is not. All delays are zero, so connecting and
    // listing take no simulated time.
    control.LoadScenario(QJsonObject{
        {"restoreTools", refusal == RestoreRefusal_DeviceUnknown ? QJsonObject{{"knowsDevice", false}}
                                                                 : QJsonObject{{"newestMajor", 15}}},
        {"device", QJsonObject{{"connected", true}, {"mode", "normal"}, {"trusted", true},
                               {"productType", "iPhone15,2"}, {"productName", "iPhone 14 Pro"},
                               {"productVersion", "15.1"}}},
        {"timing", QJsonObject{{"connectMs", 0}, {"trustMs", 0}, {"listMs", 0}}},
        {"firmware", QJsonObject{{"iPhone15,2", QJsonObject{{"model", "iPhone 14 Pro"}, {"normal", normal}}}}}});
    // Waits that cost nothing when the device answers, long enough for a busy machine.
    QTest::qWaitFor([mgr] { return mgr->GetConnectMode() == DeviceConnect_Normal; }, 20000);
    auto *view = new CFirmwareMgrView(parent);
    QSignalSpy list(mgr, &CMobileEventMgr::signalGetFirmwareInfoOver);
    view->Start(FixModelIndex(model));
    if (refusal != RestoreRefusal_DeviceUnknown)
        list.wait(20000);
    // The page keeps what it was told; the device leaves so that no other page sees it.
    control.LoadScenario(QJsonObject());
    // The manager is shared, so wait until it has noticed the departure before handing the page
    // out.
    QTest::qWaitFor([mgr] { return mgr->GetConnectMode() == DeviceConnect_None; }, 20000);
    return view;
}

QWidget *ProgramPages::FixingInProgress(QWidget *parent)
{
    auto *view = new CFixingView(parent);
    // The first progress bar found is used without a check, so the page must have one.
    view->findChild<QProgressBar *>()->setValue(57);
    // The page starts its animation only with a run; a still frame of it stands in.
    auto *gif = view->findChild<QLabel *>(QStringLiteral("label_gif"));
    QImageReader reader(ZVApplicationInfo::GetInstance()->GetSkinObject().GetImagePath()
                        + QStringLiteral("FixControl/fixing_st.gif"));
    QImage frame;
    // Frames are read in order up to the middle one: with 9 frames, middle is 4 and the fifth
    // frame is kept. An image count of 0 still tries one read, and an unreadable file leaves the
    // frame null and the label untouched.
    for (int i = 0, middle = reader.imageCount() / 2; i <= middle && reader.canRead(); ++i)
        frame = reader.read();
    if (gif && !frame.isNull())
        gif->setPixmap(QPixmap::fromImage(frame));
    return view;
}
