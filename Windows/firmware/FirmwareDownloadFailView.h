#pragma once
#include <QString>
#include <QWidget>

namespace Ui {
class CFirmwareDownloadFailView;
}

// Shown by the firmware step when a download failed: the package can be fetched in the browser
// or downloaded again; Back returns to the firmware list.
class CFirmwareDownloadFailView : public QWidget
{
    Q_OBJECT
public:
    explicit CFirmwareDownloadFailView(QWidget *parent = nullptr);
    ~CFirmwareDownloadFailView() override;

    // The address of the download that failed; the browser download opens it.
    void SetDownloadUrl(QString url);

signals:
    void SignalBack();
    void SignalRetryDownload();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotBrowserDownload();

private:
    void RefreshTexts();

    Ui::CFirmwareDownloadFailView *ui;
    QString m_strDownloadUrl;
};
