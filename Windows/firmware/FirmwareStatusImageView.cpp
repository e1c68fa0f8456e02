/*
 * Shows the state of the firmware step as a picture with a caption below it. SetFirmwareStatus
 * stores model, status and version, then either plays a search movie while fetching or lets the
 * style sheet choose a still picture. RefreshTexts builds the caption from those stored values
 * alone, so it can run again whenever the language or the layout direction changes. The model
 * decides between the standard and advanced picture families and also the wording when no firmware
 * is found.
 */
#include "FirmwareStatusImageView.h"
#include "controls/ULLayoutDirection.h"
#include "controls/ULTextFit.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "ui_FirmwareStatusImageView.h"
#include <QEvent>
#include <QMovie>
#include <QStyle>

// Fetching needs no value because SetFirmwareStatus sends it to the movie instead. The texts must
// match the style sheet's selectors letter for letter, so a change of spelling here has to be made
// there too.
QMap<int, QString> FirmwareStatusTypeMap = {
    {FirmwareStatus_Fetching, QString()},
    {FirmwareStatus_NotDownloaded, QStringLiteral("FirmwareNotDownload")},
    {FirmwareStatus_Complete, QStringLiteral("FirmwareFinshDownload")},
    {FirmwareStatus_NoFirmware, QStringLiteral("NotFirmware")},
    {FirmwareStatus_Downloading, QString()},
};

namespace {
// Together with IsAdvancedPicture this splits the models in two: a downgrade that retains data
// counts as standard, one that deletes data as advanced. A model in neither group gets no movie,
// and its label keeps the object name it had.
bool IsStandardPicture(FixModelIndex model)
{
    return model == FixModel_StandardRepair || model == FixModel_Upgrade || model == FixModel_DowngradeRetainData;
}

bool IsAdvancedPicture(FixModelIndex model)
{
    return model == FixModel_AdvancedRepair || model == FixModel_HardReset || model == FixModel_DowngradeDeleteData;
}
}

CFirmwareStatusImageView::CFirmwareStatusImageView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CFirmwareStatusImageView), m_pSearchMovie(nullptr),
      m_eStatus(FirmwareStatus_Fetching), m_eFixModel(FixModelIndex(0))
{
    ui->setupUi(this);
    RefreshTexts();
}

CFirmwareStatusImageView::~CFirmwareStatusImageView()
{
    // The label lets go of the movie before it is deleted. The movie is created without a parent,
    // so this class has to delete it itself.
    ui->label_image->clear();
    delete m_pSearchMovie;
    delete ui;
}

void CFirmwareStatusImageView::SetFirmwareStatus(FixModelIndex model, FirmwareStatusIndex status, QString version)
{
    // All three are stored before RefreshTexts runs, since it reads the members and takes no
    // arguments.
    m_eFixModel = model;
    m_eStatus = status;
    m_strVersion = version;
    if (status == FirmwareStatus_Fetching)
        ShowSearchGif(model);
    else
        ShowStatusImage(model, status);
    RefreshTexts();
}

void CFirmwareStatusImageView::ShowSearchGif(FixModelIndex model)
{
    ui->label_image->setObjectName(QStringLiteral("label_gif"));
    // Each search starts with a new movie, because the model may have changed family. The old one
    // is stopped and detached from the label before it is deleted, and the pointer is nulled in
    // case no file is chosen below.
    if (m_pSearchMovie) {
        m_pSearchMovie->stop();
        ui->label_image->clear();
        delete m_pSearchMovie;
        m_pSearchMovie = nullptr;
    }

    QString file;
    if (IsStandardPicture(model))
        file = QStringLiteral("FirmwareControl/standardSearch.gif");
    else if (IsAdvancedPicture(model))
        file = QStringLiteral("FirmwareControl/advancedSearch.gif");
    if (file.isEmpty())
        return;
    m_pSearchMovie = new QMovie(ZVApplicationInfo::GetSkinObject().GetImagePath() + file);
    ui->label_image->setMovie(m_pSearchMovie);
    m_pSearchMovie->start();
}

void CFirmwareStatusImageView::ShowStatusImage(FixModelIndex model, FirmwareStatusIndex status)
{
    // The movie object stays until the next search: only the label lets go of it.
    ui->label_image->clear();
    if (IsStandardPicture(model))
        ui->label_image->setObjectName(QStringLiteral("label_standardImage"));
    else if (IsAdvancedPicture(model))
        ui->label_image->setObjectName(QStringLiteral("label_advanceImage"));
    // Name and "Type" must both be set before the style is reapplied. For example, an upgrade with
    // a complete package gives label_standardImage with "FirmwareFinshDownload".
    ui->label_image->setProperty("Type", QVariant(FirmwareStatusTypeMap[status]));
    // The picture comes from the style sheet's rule for the new name and "Type".
    ui->label_image->style()->unpolish(ui->label_image);
    // Qt does not re-evaluate style sheet rules by itself when a property or object name changes;
    // without this pair the old picture would stay.
    ui->label_image->style()->polish(ui->label_image);
    ui->label_image->update();
}

void CFirmwareStatusImageView::RefreshTexts()
{
    // The version is outside input: escaped so it shows as text inside the rich caption.
    const QString sentence = QStringLiteral(
        "<p>%1 <a href=\"dowork\"><span style=\"text-decoration:none; color:#1B2128; font-weight:700;\">%2</span></a> %3</p>");
    const QString version = ULKeepLeftToRight(m_strVersion.toHtmlEscaped(), isRightToLeft());
    switch (m_eStatus) {
    case FirmwareStatus_Fetching:
        ui->label_note->setText(tr("Fetching firmware, please wait..."));
        break;
    case FirmwareStatus_NotDownloaded:
        // The three texts go in with one arg call, which fills all places in a single pass. With
        // chained calls, a version containing "%3" would have that part replaced as well.
        ui->label_note->setText(sentence.arg(tr("Firmware version"), version, tr("is available for download")));
        break;
    case FirmwareStatus_Complete:
        ui->label_note->setText(sentence.arg(tr("Firmware version"), version, tr("is ready")));
        break;
    case FirmwareStatus_NoFirmware:
        if (m_eFixModel == FixModel_StandardRepair || m_eFixModel == FixModel_AdvancedRepair
            || m_eFixModel == FixModel_HardReset)
            ui->label_note->setText(tr("No matching firmware package yet"));
        else if (m_eFixModel == FixModel_Upgrade || m_eFixModel == FixModel_DowngradeRetainData
                 || m_eFixModel == FixModel_DowngradeDeleteData)
            ui->label_note->setText(tr("Your device does not have a matching firmware package"));
        break;
    // Downloading lands here and changes nothing, so the caption of the previous status stays and
    // is merely fitted again.
    default:
        break;
    }
    ULFitLabelText(ui->label_note);
}

void CFirmwareStatusImageView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own texts back into its widgets, so the caption has to be
        // rebuilt after it, not before.
        ui->retranslateUi(this);
        RefreshTexts();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        // The version keeps its order in a sentence that now runs the other way.
        RefreshTexts();
    }
}
