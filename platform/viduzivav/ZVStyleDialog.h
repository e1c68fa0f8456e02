#pragma once
#include <QColor>
#include <QDialog>

// Frameless dialog that paints its own rounded page inside a shadow margin of ShadowMargin()
// pixels; subclasses lay their content out inside that margin. With a translucent background
// the margin stays clear (a soft shadow where a compositor blends windows); where nothing
// blends, the window is cut to the page's shape instead.
class ZVStyleDialog : public QDialog
{
    Q_OBJECT
    // The page colours; a style sheet may set them with qproperty-backgroundColor/-borderColor.
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor)
public:
    explicit ZVStyleDialog(QWidget *parent = nullptr);
    ~ZVStyleDialog() override;

    static int ShadowMargin();   // 5
    static int CornerRadius();   // 10

    QColor BackgroundColor() const;
    void SetBackgroundColor(const QColor &color);
    QColor BorderColor() const;
    void SetBorderColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRectF PageRect() const;
    void UpdateShape();

    QColor m_backgroundColor;
    QColor m_borderColor;
};
