#pragma once
#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QRect>

class QMenu;
class QPushButton;
class ZVTitleBar;

// Frameless main-window base: a rounded page with a soft shadow in a margin of ShadowMargin()
// pixels, and a title bar that the subclass places in its own layout. The title bar's children
// are found by object name: QLabel "label_logo", "label_title", "separator_line"; QHBoxLayout
// "title_hlayout1", "title_hlayout2"; QPushButton "btn_feedback", "btn_menu", "btn_min",
// "btn_max", "btn_close".
class ZVCoreWindow : public QMainWindow
{
    Q_OBJECT
    // The page colours; a style sheet may set them with qproperty-backgroundColor/-borderColor.
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor)
public:
    explicit ZVCoreWindow(QWidget *parent = nullptr);
    ~ZVCoreWindow() override;

    QWidget *GetTitleWidget() const;
    void SetButtonMaximizedHide(bool hide);
    void SetResizeable(bool resizeable);
    bool IsResizeable() const;

    static int ShadowMargin();   // 5
    static int CornerRadius();   // 10
    // Whether the frame is drawn translucent (a compositor shows the shadow) or cut by a mask.
    bool IsTranslucentFrame() const;

    QColor BackgroundColor() const;
    void SetBackgroundColor(const QColor &color);
    QColor BorderColor() const;
    void SetBorderColor(const QColor &color);

signals:
    // The feedback button; when nothing is connected it opens the application's "SupportURL".
    void SignalFeedbackClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void OnFeedbackClicked();
    void OnMenuClicked();
    void OnMaxClicked();
    void UpdateFrame();
    Qt::Edges EdgesAt(const QPoint &pos) const;
    QRect BodyRect() const;

    ZVTitleBar *m_pTitleBar = nullptr;
    QPushButton *m_pBtnMax = nullptr;
    QMenu *m_pMenu = nullptr;
    bool m_bResizeable = true;
    bool m_bTranslucent = false;
    bool m_bMasked = false;
    QColor m_backgroundColor;
    QColor m_borderColor;
    // Resizing by hand where the window system cannot do it.
    Qt::Edges m_resizeEdges;
    QPoint m_resizeStartPos;
    QRect m_resizeStartGeometry;
};
