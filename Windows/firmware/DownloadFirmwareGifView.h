#pragma once
#include <QWidget>

class QLabel;
class QMovie;
namespace Ui {
class CDownloadFirmwareGifView;
}

// The downloading animation with the percentage laid over its middle.
class CDownloadFirmwareGifView : public QWidget
{
    Q_OBJECT
public:
    explicit CDownloadFirmwareGifView(QWidget *parent = nullptr);
    ~CDownloadFirmwareGifView() override;

    // Shows "0.00%".
    void ResetProgress();

public slots:
    // The progress as the download panel words it ("37.50"), shown with "%".
    void SlotDownloadProgress(QString progress);

private:
    Ui::CDownloadFirmwareGifView *ui;
    QMovie *m_pDownloadMovie;
    QLabel *m_pProgressLabel;
};
