#pragma once
#include <QLabel>

// A label for rich text whose clicked links are reported, never opened, through
// Signal_linkActivated with the link's href.
class ZVLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ZVLabel(QWidget *parent = nullptr);
    explicit ZVLabel(const QString &text, QWidget *parent = nullptr);
    ~ZVLabel() override;

signals:
    void Signal_linkActivated(QString strLink);

private:
    void Init();
};
