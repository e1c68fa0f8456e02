#pragma once
// The module's one record of presentation settings: font family, skin folder, language, title
// and the optional "Harpwell.json". Filled by the facade once, read by the dialogs and controls.
#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QObject>
#include <QString>

class QPainter;
class QPushButton;
class QWidget;

class CFixUiConfig
{
public:
    // A larger "Harpwell.json" is refused whole: the file is a handful of keys.
    static constexpr qint64 kMaxConfigBytes = 64 * 1024;

    // Reads folder + "/Harpwell.json"; a missing, oversized or invalid file changes nothing.
    static void LoadConfig(const QString &folder);

    static void SetSkinPath(const QString &path);
    static QString GetSkinPath();
    // An empty name stores "English".
    static void SetLanguage(const QString &language);
    static QString GetLanguage();
    // The configured "Title" when there is one, else the last title.
    static QString GetTitle();
    static void SetTitle(const QString &title);
    static void SetFontFamily(const QString &family);
    static QString GetFontFamily();

    // Three further texts kept for callers of the control set; nothing here reads them.
    static void SetSkinName(const QString &text);
    static QString GetSkinName();
    static void SetProductName(const QString &text);
    static QString GetProductName();
    static void SetVersion(const QString &text);
    static QString GetVersion();

    static QJsonObject GetConfigObject();
    static int GetRound();

    // The font of a style id; an empty family means the record's.
    static QFont GetFont(int styleId, const QString &family = QString());
    static QString GetQssColor(int id);
    static QColor GetButtonColor(int id);

    // Divides value by divisor while it is above 1024; returns the number of divisions.
    static int ScaleSize(double &value, int divisor);
    static QString GetSizeUnitName(int unit);
    static QString FormatFileSize(qint64 bytes);
    static QString GetEmailPattern();
    static void DrawRoundedShadow(int radius, QWidget *widget);

    // Back to the state the library starts with.
    static void Reset();

private:
    CFixUiConfig() = delete;
};

// The five soft rings of a frameless window's shadow, darkest on the content's edge 5 px in.
void PaintFixShadowRings(QPainter &painter, int w, int h, int radius);

// The push-button style sheet of four state images and four text colours.
void SetPushButtonStyleSheet(QPushButton *button, const QString &normalImage,
                             const QString &hoverImage, const QString &pressedImage,
                             const QString &disabledImage, const QString &normalColor,
                             const QString &hoverColor, const QString &pressedColor,
                             const QString &disabledColor, const QString &imageFolder);

// Waits without yielding; nothing in the module uses it on the GUI thread.
class CSleepClass : public QObject
{
    Q_OBJECT
public:
    CSleepClass() = default;
    // Returns the milliseconds that really passed (at least ms).
    qint64 Sleep(int ms);
};
