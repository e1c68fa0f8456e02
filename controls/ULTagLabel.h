#pragma once
#include <QLabel>

// The corner tag of a tile ("FREE"): sized to its text, in the tile's top-right corner, or its
// top-left corner in Arabic. The property "bArabic" tells the style sheets which image to draw.
class ULTagLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ULTagLabel(QWidget *parent = nullptr);
    ~ULTagLabel() override;

    // Owners call it after building the tile and again when the language changes. Without a
    // tile only the width and the text change.
    void SetTagText(QString text, QWidget *tile);
    void SetArabicProperty(bool arabic);
};
