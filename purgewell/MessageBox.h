#pragma once
// Purgewell's own modal message box: frameless, a rounded white body with a painted shadow,
// a bold title, a word-wrapped message and up to two buttons.
#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QPointer>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QFrame;

// Moves a frameless window while the left button alone is held on it.
class QMouseEvent;
class WindowDragTracker
{
public:
    void Press(const QMouseEvent *event);
    void Move(QWidget *window, const QMouseEvent *event) const;
    void Release() { m_origin = QPoint(); }
private:
    QPoint m_origin;   // (0, 0): no drag
};

class CMessageBox : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(QColor bkColor READ bkColor WRITE setBkColor)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor)
    Q_PROPERTY(int radiusSize READ radiusSize WRITE setRadiusSize)
    Q_PROPERTY(int shadowWidth READ shadowWidth WRITE setShadowWidth)
public:
    enum Button : int { Ok = 0x400, Yes = 0x4000, No = 0x10000, Cancel = 0x400000 };

    CMessageBox(QWidget *parent, const QString &title, const QString &text);
    ~CMessageBox() override { delete m_dimming; }

    static int Information(QWidget *parent, const QString &title, const QString &text, int buttons);
    static int Question(QWidget *parent, const QString &title, const QString &text, int buttons);
    // Only the confirm button consents: Escape and the window's close give 0.
    static bool IsConfirmed(int result) { return result == Ok; }

    void ShowButton(int button);

    QColor shadowColor() const { return m_shadowColor; }
    QColor bkColor() const { return m_bkColor; }
    QColor linkColor() const { return m_linkColor; }
    int radiusSize() const { return m_radiusSize; }
    int shadowWidth() const { return m_shadowWidth; }
    void setShadowColor(const QColor &c) { m_shadowColor = c; }
    void setBkColor(const QColor &c) { m_bkColor = c; }
    void setLinkColor(const QColor &c) { m_linkColor = c; }
    void setRadiusSize(int r) { m_radiusSize = r; }
    void setShadowWidth(int w);

    // Called with every box just before it runs (tests answer it).
    using Hook = void (*)(CMessageBox *box);
    static void SetShowHook(Hook hook);

    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static int Run(QWidget *parent, const QString &title, const QString &text, int buttons, bool fit);
    QVBoxLayout *m_outer = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_content = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QColor m_shadowColor {0, 0, 0, 50};
    QColor m_bkColor {Qt::white};
    QColor m_linkColor {"#3EBAFA"};
    int m_radiusSize = 10;
    int m_shadowWidth = 5;
    bool m_centreOnFirstShow = true;
    WindowDragTracker m_drag;
    QPointer<QWidget> m_dimming;   // over the parent's window while the box shows
};

// The colour of a dialog's one-pixel edge, as the program's other dialogs draw it.
QColor DialogEdgeColour();

// Dims a window's rounded body (inside its shadow margin) behind a box it opened; the window's
// "dlgRadius" property gives the corners. The mask is a child of the window, raised above the
// rest; the caller deletes it.
QWidget *DimWindow(QWidget *window, int margin);

// A named styled panel with a raised frame, for the style sheet to dress.
QFrame *MakePanel(QWidget *parent, const char *name);

// Where no compositor blends windows, cuts the window to its rounded body (inset by the shadow
// width) so that no black corners show.
void ApplyWindowShape(QWidget *window, int inset, int radius);

// The rings of a soft shadow around a rounded body inside a widget of the given size.
class QPainter;
void PaintShadowRings(QPainter &painter, const QSize &size, int width, int radius, QColor colour);
