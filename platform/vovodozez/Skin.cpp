/*
 * Turns a skin name into folder paths and a style number into a font. Paths are put together on
 * each call from the current program folder and skin name, so a change of either shows in the next
 * path asked for.
 */
#include "Skin.h"
#include "VovodozezControl.h"
#include <QGuiApplication>

namespace {
const char kDefaultSkin[] = "skin";
}

CSkin::CSkin() : m_strSkinName(kDefaultSkin) {}

QString CSkin::SkinFolder() const
{
    return VovodozezControl::ProgramFolder() + "/" + m_strSkinName + "/";
}

QString CSkin::GetImagePath() const { return SkinFolder() + "images/"; }

QString CSkin::GetQssPath() const { return SkinFolder() + "qss/"; }

QFont CSkin::GetFontStyle(FontStyle style) const { return GetFontStyle(int(style)); }

QFont CSkin::GetFontStyle(int style) const
{
    // Pixel sizes keep the fixed-size pages laid out alike whatever the screen's DPI.
    QFont font = QGuiApplication::font();
    // Style 34 gives 14 pixels, 8 gives 12, and 32 or an unlisted number such as 99 gives 13.
    switch (style) {
    case FontSmall:
        font.setPixelSize(12);
        font.setWeight(QFont::Normal);
        break;
    case FontEmphasis:
        font.setPixelSize(14);
        font.setWeight(QFont::Medium);
        break;
    case FontBody:
    default:
        font.setPixelSize(13);
        font.setWeight(QFont::Normal);
        break;
    }
    return font;
}

QString CSkin::GetSkinName() const { return m_strSkinName; }

void CSkin::SetSkinName(const QString &name)
{
    // A skin name names one folder beside the program, never a path.
    const bool plain = !name.isEmpty() && !name.contains('/') && !name.contains('\\')
                       && name != "." && name != "..";
    // A refused name such as "../dark" selects the default skin; the skin set before is not kept.
    m_strSkinName = plain ? name : QString(kDefaultSkin);
}
