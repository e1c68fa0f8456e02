#pragma once
// Three spare controls of the module's set: an image label, a line edit that reports hover and
// focus, and a link label that underlines itself while hovered.
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>

class CFixDrawLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CFixDrawLabel(QWidget *parent = nullptr);
    void SetImagePath(const QString &path);
    // Kept for callers; painting covers the whole label.
    void SetRect(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_strImagePath;
    QRect m_rect;
};

class CFixStyleLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CFixStyleLineEdit(QWidget *parent = nullptr);
    // Asks for a repaint when the edit is enabled.
    virtual void UpdateLineEdit();

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();
    void focusEnter();
    void focusLeave();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_nHoverState = 0;
};

class CFixStyleLink : public QLabel
{
    Q_OBJECT
public:
    explicit CFixStyleLink(QWidget *parent = nullptr);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
