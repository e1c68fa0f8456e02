#pragma once
#include <QColor>
#include <QPushButton>
#include <QRect>
#include <QString>

// A push button that handles the mouse itself: it reports the pointer entering and leaving and
// clicks on a left release over it. Its image mode paints one picture and text colour per state.
class CFixStyleButton : public QPushButton
{
    Q_OBJECT
public:
    enum State { StatePlain = 0, StateNormal, StateHover, StatePressed, StateDisabled };

    explicit CFixStyleButton(QWidget *parent = nullptr);

    void SetStateImages(const QString &normal, const QString &hover, const QString &pressed,
                        const QString &disabled);
    void SetStateImages3(const QString &normal, const QString &hover, const QString &pressed);
    void SetStateTextColors(const QColor &normal, const QColor &hover, const QColor &pressed,
                            const QColor &disabled);
    void SetImageRect(const QRect &rect);
    int GetState() const { return m_nState; }

    // Asks for a repaint when the button is enabled.
    virtual void UpdateButton();

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_nState = StatePlain;
    QString m_strImages[5];
    QColor m_textColors[5];
    QRect m_imageRect;
};
