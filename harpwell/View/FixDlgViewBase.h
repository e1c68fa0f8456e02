#pragma once
#include <QDialog>
#include <QFont>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class CFixStyleWidgetTitle;

// The base of the module's dialogs: a soft shadow in the 5-pixel margin around the content, a
// thin edge around the card (its white would vanish into a white window behind it), and
// Escape never closes the dialog.
class CFixDlgViewBase : public QDialog
{
    Q_OBJECT
public:
    explicit CFixDlgViewBase(QWidget *parent = nullptr);

protected:
    // The top of every form: the dialog's column (margins 5, spacing 0) holding the 35-pixel
    // title bar "widget" and the white card "frame" with the given style sheet.
    QVBoxLayout *BuildCard(const char *layoutName, const QString &frameSheet,
                           CFixStyleWidgetTitle **title, QFrame **frame);
    // Inside the card: its column (spacing 0, margins 0) holding the content column
    // "verticalLayout" (spacing 0, the given top and bottom margins, the style's sides).
    static QVBoxLayout *BuildContent(QFrame *frame, const char *frameLayoutName, int top, int bottom);
    static QFont FormFont(const char *family, int pointSize, bool bold);
    // Frameless, translucent, dragged and closed by its title bar.
    void SetUpFrame(CFixStyleWidgetTitle *title);
    // A row holding one widget between two expanding 40 x 20 spacers.
    static QHBoxLayout *CentredRow(const char *name, QWidget *widget);
    static QHBoxLayout *CentredRow(const char *name, QWidget *first, QWidget *second);
    // Shows a dynamic property the skin's style sheet reads at once.
    static void Repolish(QWidget *widget);
    // Every text whole after the page's texts changed: styled buttons and fixed-width wrapped
    // labels grow from the size the form gives. Also run at showing and on a language change.
    void FitTexts();

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The card's one-pixel edge, drawn above the children that fill the card.
    void UpdateEdge();

    QWidget *m_pEdge = nullptr;
    // Where X shows no compositor, transparent pixels turn black: cut the window to its card.
    void UpdateShape();
};
