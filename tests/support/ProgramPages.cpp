#include "ProgramPages.h"
#include "Common/CommonTools.h"
#include "Main/StartUp.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/firmware/FirmwareMgrView.h"
#include "Windows/repair/FixingView.h"
#include "controls/ULLayoutDirection.h"
#include "platform/kelvane/KelvaneTypes.h"
#include "platform/viduzivav/ZVLineBreak.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QImageReader>
#include <QProgressBar>
#include <QTranslator>

ProgramPages::ProgramPages() : m_env(new TestEnvScope)
{
    // The language choice is written into the program folder, so it is the scope's own.
    const QString root = m_env->workDir();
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
    m_window.reset();
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    ULApplyLanguageDirection(QStringLiteral("English"));
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
}

bool ProgramPages::UseLanguage(const QString &language)
{
    if (language == m_language)
        return true;
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    // As the main window loads it.
    m_program.reset(new ZVLineBreakTranslator);
    if (language != QLatin1String("English")) {
        if (!m_program->load(TestPaths::stageDir() + "/Language/" + language + ".qm"))
            return false;
        QCoreApplication::installTranslator(m_program.get());
    }
    if (!ZVApplicationInfo::SetCurrentLanguage(language))
        return false;
    SubstituteWindowsFonts(language);
    m_window.reset(new QWidget);
    m_window->setObjectName(QStringLiteral("CMainViewClass"));
    ULApplyLanguageDirection(language);
    QCoreApplication::sendPostedEvents();
    m_language = language;
    return true;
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
        firmware.llSize = 7340032000LL;
        info.vecFirmwareInfo << firmware;
    }
    QMetaObject::invokeMethod(view, "SlotGetFirmwareInfoOver", Qt::DirectConnection, Q_ARG(DeviceInfo, info));
    view->findChild<QLabel *>(QStringLiteral("label_nativeSystemStr"))->setText(QStringLiteral("iOS 17.2 beta 3"));
    return view;
}

QWidget *ProgramPages::FixingInProgress(QWidget *parent)
{
    auto *view = new CFixingView(parent);
    view->findChild<QProgressBar *>()->setValue(57);
    // The page starts its animation only with a run; a still frame of it stands in.
    auto *gif = view->findChild<QLabel *>(QStringLiteral("label_gif"));
    QImageReader reader(ZVApplicationInfo::GetInstance()->GetSkinObject().GetImagePath()
                        + QStringLiteral("FixControl/fixing_st.gif"));
    QImage frame;
    for (int i = 0, middle = reader.imageCount() / 2; i <= middle && reader.canRead(); ++i)
        frame = reader.read();
    if (gif && !frame.isNull())
        gif->setPixmap(QPixmap::fromImage(frame));
    return view;
}
