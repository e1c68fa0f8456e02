#pragma once
#include "DeviceModel.h"
#include <QVector>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class ZVLabel;
class ZVStyleButton;
class ZVStyleComboBox;

// The form and the selection logic the DFU-mode and recovery-mode guides share: the family combo,
// the row of model buttons, the picture, the three steps and the bottom bar with its links.
// A guide adds what is its own (pictures, steps, the DFU countdown) through ShowModel.
class CModeGuideViewBase : public QWidget
{
    Q_OBJECT
public:
    ~CModeGuideViewBase() override;

    // Shows the family (DeviceModel_None counts as iPhone; other values keep the family shown)
    // and selects its model button btnIndex (0..2; other values select nothing further).
    // A button the family does not have is not selected: the family's first model stays.
    void SelectDevice(DeviceModel model, int btnIndex);

    DeviceModel GetDeviceModel() const { return m_eDeviceModel; }
    int GetBtnIndex() const { return m_nBtnIndex; }

    // What tells the two guides apart in the shared part of the page.
    struct GuideTexts {
        const char *linkTemplate;   // the can't-enter line, %1 to %6, with the two hrefs
        const char *switchHref;     // href of the link to the other guide ("Recovery" or "DFU")
        bool bEnterRecovery;        // what that link asks the manager for
        const char *youtubeKey;     // URL-table key of the video tutorial
        const char *cantEnter;      // "Can't enter ... mode?"
        const char *tryOther;       // "Please try to enter ... mode"
    };

signals:
    // The user wants the other guide for the same family and model button.
    void signalSwitchGuideMode(bool bEnterRecovery, DeviceModel model, int btnIndex);
    void signalBackHome();

protected:
    // The nine models of the guides.
    enum GuideModel {
        Model_iPhone8,
        Model_iPhone7,
        Model_OtherIPhone,
        Model_iPadWithFaceID,
        Model_iPadWithHomeButton,
        Model_iPodTouch7,
        Model_iPodTouch6,
        Model_AppTvGeneration,
        Model_AppTvHD,
        Model_Count
    };

    // formName is the root object name, the translation context of the form's own texts.
    CModeGuideViewBase(const QString &formName, const GuideTexts &texts, QWidget *parent);

    // Runs once from the subclass constructor, after its own widgets exist: settings, combo,
    // connections, layout by language and all texts, ending on the iPhone 8 model.
    void Init();

    // Shows one model: picture and steps, and whatever else the guide shows for it.
    virtual void ShowModel(GuideModel model) = 0;
    // Every text of the page; ends by re-selecting the family and button shown.
    virtual void RetranslateTexts();

    void changeEvent(QEvent *e) override;

    QString Tr(const char *text) const;       // the page class's own translation context
    QString FormTr(const char *text) const;   // the form's translation context
    QString ImagePath(const char *relativePath) const;
    // A picture's panels, left to right, as x and width inside it.
    struct PicturePanel {
        int x;
        int width;
    };
    // The guide's pictures: the step panels with arrows between them, or the Start panel and the
    // countdown's panel.
    static const QVector<PicturePanel> &StepPanels();
    static const QVector<PicturePanel> &TimedPanels();
    // In a right-to-left language the panels change places, each keeping its drawing (devices
    // keep their sides, numbers read as before), and what lies between them, the arrows, is
    // mirrored to point the other way.
    void SetPicture(const char *relativePath, const QVector<PicturePanel> &panels);
    // Where a point of the picture as drawn lies in the picture shown: it moves with its panel.
    int PictureX(int x) const;
    void SetSteps(const char *step1, const char *step2, const char *step3);
    int FamilyComboIndex() const;   // 0 iPhone, 1 iPad, 2 iPod touch, 3 Apple TV

    // Widgets the guides use directly (all owned by the page through their parents).
    QWidget *m_pWidgetImage = nullptr;
    QLabel *m_pLabelBackground = nullptr;

protected slots:
    void slotSwitchEnterMode(QString str);
    void slotButtonDevice1Clicked();
    void slotButtonDevice2Clicked();
    void slotButtonDevice3Clicked();
    void slotDeviceTypeChanged(int index);
    void slotShowIPhoneTypeView();
    void slotShowIPadTypeView();
    void slotShowIPodTouchTypeView();
    void slotShowAppleTvTypeView();
    void slotShowIPhone8();
    void slotShowIPhone7();
    void slotShowOtherIPhone();
    void slotShowIPadWithFaceID();
    void slotShowIPadWithHomeButton();
    void slotShowIPodTouch7();
    void slotShowIPodTouch6();
    void slotShowAppTvGeneration();
    void slotShowAppTvHD();

private:
    void SetupUi();
    void InitView();
    void InitDeviceTypeComboBox();
    void InitConnect();
    void UpdateLayoutDirection();
    void UpdateModelButtonGeometry();
    QRect MirroredInRow(const QRect &rect) const;
    void ShowFamily(DeviceModel family);
    void SelectModelButton(int index);
    void ShowGuideModel(GuideModel model);

    QString m_strFormName;
    GuideTexts m_texts;

    DeviceModel m_eDeviceModel = DeviceModel_iPhone;
    int m_nBtnIndex = 0;
    bool m_bRightToLeft = false;
    QVector<PicturePanel> m_picturePanels;   // as drawn; empty while the picture is not mirrored

    QWidget *m_pWidgetMainBg = nullptr;
    QWidget *m_pWidgetTitle = nullptr;
    QLabel *m_pLabelTitle = nullptr;
    QWidget *m_pWidgetMian = nullptr;
    QWidget *m_pWidget = nullptr;
    QPushButton *m_pBtnDevice[3] = {};
    QLabel *m_pLabelDevice[3] = {};
    QLabel *m_pLabelDeviceType = nullptr;
    ZVStyleComboBox *m_pComboDeviceType = nullptr;
    QLabel *m_pLabelSeparate = nullptr;
    QWidget *m_pWidgetStep[3] = {};
    QLabel *m_pLabelNumber[3] = {};
    QLabel *m_pLabelStep[3] = {};
    QWidget *m_pWidgetHome = nullptr;
    ZVStyleButton *m_pButtonBack = nullptr;
    ZVLabel *m_pLabelYoutubeLink = nullptr;
    ZVLabel *m_pLabelLink = nullptr;
};
