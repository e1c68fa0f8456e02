/*
 * Declares the questionnaire's widgets, which put their own text handling on top of Qt's. The
 * setters that take text hide or sit beside non-virtual Qt functions, so callers need the derived
 * type for the text to reach the label or the hint.
 */
#pragma once
// The questionnaire's answer button (a radio button whose text wraps on its own label) and the
// answer text boxes with a placeholder they paint themselves.
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

class QHBoxLayout;
class QLabel;

class CRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit CRadioButton(QWidget *parent);
    // Not virtual in Qt: a call through a QRadioButton pointer changes the base text but leaves
    // the label as it was.
    void setText(const QString &text);
    QLabel *label() const { return m_label; }

    void SetRowWidget(QWidget *w) { m_rowWidget = w; }
    QWidget *GetRowWidget() const { return m_rowWidget; }
    void SetAnswerBox(QTextEdit *box) { m_answerBox = box; }
    QTextEdit *GetAnswerBox() const { return m_answerBox; }

    bool m_bEnableTextbox = false;

    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void AlignLabel();

    QHBoxLayout *m_layout = nullptr;
    QLabel *m_label = nullptr;
    // Both pointers are only stored and handed back; this class neither deletes them nor notices
    // when their widgets go away.
    QTextEdit *m_answerBox = nullptr;
    QWidget *m_rowWidget = nullptr;
};

class CTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit CTextEdit(QWidget *parent);
    void SetPlaceholderText(const QString &text) { m_placeholder = text; }
    QString OwnPlaceholderText() const { return m_placeholder; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_placeholder;
};

class CPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CPlainTextEdit(QWidget *parent);
    void SetPlaceholderText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_placeholder;
};
