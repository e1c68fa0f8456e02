#pragma once
#include <QWidget>

class QEvent;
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

    // Shows "0.00%" (in the language's number format).
    void ResetProgress();

public slots:
    // The progress as the download panel words it ("37.50"), shown in the language's number
    // format with "%".
    void SlotDownloadProgress(QString progress);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString m_strProgress;
    Ui::CDownloadFirmwareGifView *ui;
    QMovie *m_pDownloadMovie;
    QLabel *m_pProgressLabel;
};
