/*
 * Keeps the presentation settings in one shared record and derives fonts, colours and titles from
 * it, next to a few drawing, formatting and waiting helpers that do not use it. The accessors
 * reach the record through Record(), so a value set in one place is what the next getter returns
 * anywhere in the module. LoadConfig stores the JSON object from which GetTitle, GetRound and the
 * configurable colour ids take their values at each call, so it has to run before the dialogs ask
 * for them.
 */
#include "FixUiConfig.h"
#include "HarpwellTrace.h"
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWidget>
#include <cmath>

namespace {

struct UiRecord
{
    QString fontFamily = QStringLiteral("Segoe UI");
    QString skinPath;
    QString skinName;
    QString productName;
    QString version;
    QString title;
    QString language = QStringLiteral("English");
    QJsonObject config;
};

UiRecord &Record()
{
    // Built on first use, so it is ready whatever order other static objects are set up in.
    static UiRecord record;
    return record;
}

QString ColorMember(const char *name)
{
    // A missing "Color" object, a missing name and a value that is not text all come out as an
    // empty string.
    return Record().config.value(QStringLiteral("Color")).toObject().value(QLatin1String(name)).toString();
}

// The fixed RGB values shared by both colour tables; an invalid colour for ids without one.
QColor FixedColor(int id)
{
    switch (id) {
    case 0: case 4: case 14: return QColor(255, 255, 255);
    case 1: return QColor(97, 108, 114);
    case 2: return QColor(120, 120, 120);
    case 3: return QColor(250, 250, 250);
    case 5: return QColor(21, 160, 245);
    case 6: return QColor(88, 88, 88);
    case 7: return QColor(85, 179, 104);
    case 8: return QColor(169, 169, 169);
    case 9: return QColor(55, 125, 255);
    case 11: return QColor(198, 198, 198);
    case 12: return QColor(187, 187, 187);
    case 13: return QColor(72, 72, 72);
    case 15: return QColor(230, 230, 230);
    case 16: return QColor(240, 240, 240);
    case 17: return QColor(153, 153, 153);
    case 18: return QColor(57, 172, 253);
    // Ids 10 and 19 onward land here; the callers test isValid() and fall back to white.
    default: return QColor();
    }
}

} // namespace

void PaintFixShadowRings(QPainter &painter, int w, int h, int radius)
{
    for (int i = 0; i < 5; ++i) {
        // The square roots make the shade fall off quickly at first: for i = 0 to 4 the alpha is
        // 111, 61, 41, 25 and 11.
        const int alpha = int((std::sqrt(5.0) - std::sqrt(double(i))) * 50);
        painter.setPen(QPen(QColor(0, 0, 0, alpha), 1));
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        // Each ring lies 1 px outside the one before, so the last starts at (1, 1) and is w - 2
        // wide; the radius stays the same.
        path.addRoundedRect(5 - i, 5 - i, w - 10 + 2 * i, h - 10 + 2 * i, radius, radius);
        painter.drawPath(path);
    }
}

void CFixUiConfig::LoadConfig(const QString &folder)
{
    QFile file(folder + QStringLiteral("/Harpwell.json"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    if (file.size() > kMaxConfigBytes) {
        HARPWELL_TRACE("%s", "LoadConfig: Harpwell.json is too large, ignored");
        return;
    }
    // One byte more than the limit is asked for, so a file that grew after the size check shows up
    // as 65537 bytes and is refused instead of being parsed cut off.
    const QByteArray data = file.read(kMaxConfigBytes + 1);
    file.close();
    if (data.size() > kMaxConfigBytes) {
        HARPWELL_TRACE("%s", "LoadConfig: Harpwell.json is too large, ignored");
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    // The new object replaces the old one whole; keys of an earlier load are not merged in.
    Record().config = document.object();
}

void CFixUiConfig::SetSkinPath(const QString &path) { Record().skinPath = path; }
QString CFixUiConfig::GetSkinPath() { return Record().skinPath; }

void CFixUiConfig::SetLanguage(const QString &language)
{
    Record().language = language.isEmpty() ? QStringLiteral("English") : language;
}

QString CFixUiConfig::GetLanguage() { return Record().language; }

QString CFixUiConfig::GetTitle()
{
    UiRecord &r = Record();
    // The configured title is copied into the record, so it overrides SetTitle for as long as the
    // key exists and stays behind as the last title when a later load lacks it.
    if (r.config.contains(QStringLiteral("Title")))
        r.title = r.config.value(QStringLiteral("Title")).toString();
    return r.title;
}

void CFixUiConfig::SetTitle(const QString &title) { Record().title = title; }
void CFixUiConfig::SetFontFamily(const QString &family) { Record().fontFamily = family; }
QString CFixUiConfig::GetFontFamily() { return Record().fontFamily; }
void CFixUiConfig::SetSkinName(const QString &text) { Record().skinName = text; }
QString CFixUiConfig::GetSkinName() { return Record().skinName; }
void CFixUiConfig::SetProductName(const QString &text) { Record().productName = text; }
QString CFixUiConfig::GetProductName() { return Record().productName; }
void CFixUiConfig::SetVersion(const QString &text) { Record().version = text; }
QString CFixUiConfig::GetVersion() { return Record().version; }
QJsonObject CFixUiConfig::GetConfigObject() { return Record().config; }

int CFixUiConfig::GetRound()
{
    // Gives 0 when the key is missing or is not a whole number.
    return Record().config.value(QStringLiteral("Round")).toInt(0);
}

QFont CFixUiConfig::GetFont(int styleId, const QString &family)
{
    // Weights are on Qt's scale, where 50 is normal and 75 bold. Ids that match no branch keep
    // these two values.
    int weight = 50;
    int pixels = 15;
    if (styleId == 0) {
        pixels = 14;
    } else if (styleId == 1) {
        pixels = 13;
    } else if (styleId == 2) {
        weight = 62;
        pixels = 15;
    } else if (styleId == 3) {
        weight = 75;
        pixels = 14;
    } else if (styleId == 4) {
        pixels = 8;
    } else if (styleId >= 5 && styleId <= 41 && styleId % 2 == 1) {
        // From id 5 on, an odd id is the normal and the following even id the bold form of one
        // size: 7 gives (7 + 13) / 2 = 10 px and 8 gives (8 + 12) / 2 = 10 px.
        pixels = (styleId + 13) / 2;
    } else if (styleId >= 6 && styleId <= 40 && styleId % 2 == 0) {
        weight = 75;
        pixels = (styleId + 12) / 2;
    }
    QFont font;
    font.setFamily(family.isEmpty() ? Record().fontFamily : family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setItalic(false);
    return font;
}

QString CFixUiConfig::GetQssColor(int id)
{
    // Ids 19 to 21 exist only as style text, and 22 to 24 are read from the configuration at each
    // call, so they follow a reload.
    switch (id) {
    case 19: return QStringLiteral("color:rgb(70,168,254);");
    case 20: return QStringLiteral("color:rgb(50,65,91);");
    case 21: return QStringLiteral("color:rgb(215, 13, 22);");
    case 22: return QStringLiteral("color : %1;").arg(ColorMember("AccountNormal"));
    case 23: return QStringLiteral("color : %1;").arg(ColorMember("AccountHover"));
    case 24: return QStringLiteral("color : %1;").arg(ColorMember("Link"));
    default: break;
    }
    const QColor c = FixedColor(id);
    if (!c.isValid())
        return QStringLiteral("color:rgb(255, 255, 255);");
    return QStringLiteral("color:rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

QColor CFixUiConfig::GetButtonColor(int id)
{
    // Ids 22 and 23 read other keys here than in GetQssColor, and a missing entry gives an invalid
    // QColor, not the white used for unknown ids.
    if (id == 22)
        return QColor(ColorMember("ColorNormal"));
    if (id == 23)
        return QColor(ColorMember("ColorHover"));
    const QColor c = FixedColor(id);
    return c.isValid() ? c : QColor(255, 255, 255);
}

int CFixUiConfig::ScaleSize(double &value, int divisor)
{
    // A divisor below 2 would never bring the value down.
    if (divisor < 2)
        return 0;
    int count = 0;
    // Exactly 1024 is not divided. With divisor 1024, 5000000 becomes 4882.8 and then about 4.77,
    // and the count of 2 is what GetSizeUnitName turns into "MB".
    while (value > 1024) {
        value /= divisor;
        ++count;
    }
    return count;
}

QString CFixUiConfig::GetSizeUnitName(int unit)
{
    switch (unit) {
    case 0: return QStringLiteral("Byte");
    case 1: return QStringLiteral("KB");
    case 2: return QStringLiteral("MB");
    default: return QStringLiteral("GB");
    }
}

QString CFixUiConfig::FormatFileSize(qint64 bytes)
{
    if (bytes < 0)
        return QStringLiteral("0B");
    if (bytes < 1024)
        return QStringLiteral("%1B").arg(bytes);
    // One is added before the fraction is cut, so 1500 bytes (1.46) shows as 2KB; the MB branch
    // below cuts downwards, and only GB keeps two decimals.
    if (bytes < 1048576)
        return QStringLiteral("%1KB").arg(qint64(bytes / 1024.0 + 1));
    if (bytes < 1073741824)
        return QStringLiteral("%1MB").arg(bytes / 1048576);
    return QStringLiteral("%1GB").arg(double(bytes) / 1073741824.0, 0, 'f', 2);
}

QString CFixUiConfig::GetEmailPattern()
{
    // Anchored at both ends. Each domain label has 1 to 63 characters (1 + 61 + 1) and neither
    // starts nor ends with a hyphen; a domain without a dot also matches.
    return QStringLiteral(
        "^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
        "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*$");
}

void CFixUiConfig::DrawRoundedShadow(int radius, QWidget *widget)
{
    if (!widget)
        return;
    // Painting straight on a widget works only while it handles its paint event, so this has to be
    // called from there.
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = widget->width();
    const int h = widget->height();
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    // The 5 px inset is the same as that of the innermost ring, which is drawn afterwards along
    // this edge.
    body.addRoundedRect(5, 5, w - 10, h - 10, radius, radius);
    painter.fillPath(body, Qt::white);
    PaintFixShadowRings(painter, w, h, radius);
}

void CFixUiConfig::Reset()
{
    Record() = UiRecord();
}

void SetPushButtonStyleSheet(QPushButton *button, const QString &normalImage,
                             const QString &hoverImage, const QString &pressedImage,
                             const QString &disabledImage, const QString &normalColor,
                             const QString &hoverColor, const QString &pressedColor,
                             const QString &disabledColor, const QString &imageFolder)
{
    if (!button)
        return;
    // The folder is put before the name as it is, so one of the two must bring the separator. The
    // two-argument arg() fills both places in one pass, so a "%1" inside a path stays untouched.
    const QString hover = QStringLiteral(
        "QPushButton::hover{ color: %1; margin: 1px 1px 1px 1px; border:0px 0px 0px 0px; border-image: url(%2);}")
        .arg(hoverColor, imageFolder + hoverImage);
    const QString pressed = QStringLiteral(
        "QPushButton::pressed{ color: %1; border:0px 0px 0px 0px; margin: 1px 1px 1px 1px; border-image: url(%2);}")
        .arg(pressedColor, imageFolder + pressedImage);
    const QString disabled = QStringLiteral(
        "QPushButton::!enabled{ color: %1; border:0px 0px 0px 0px; margin: 1px 1px 1px 1px; border-image: url(%2);}")
        .arg(disabledColor, imageFolder + disabledImage);
    const QString normal = QStringLiteral(
        "QPushButton{ color: %1; border:0px 0px 0px 0px; margin: 1px 1px 1px 1px; border-image: url(%2);}")
        .arg(normalColor, imageFolder + normalImage);
    // A pressed button is normally hovered too; of two equally specific rules the later wins, so
    // pressed has to follow hover.
    button->setStyleSheet(hover + pressed + disabled + normal);
}

qint64 CSleepClass::Sleep(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The empty loop keeps a processor core busy for the whole time; zero or a negative ms returns
    // at once.
    while (clock.elapsed() < ms) {
    }
    return clock.elapsed();
}
