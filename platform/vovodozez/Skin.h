#pragma once
#include <QFont>
#include <QString>

// The current skin: where its pictures and style sheets lie, and its numbered fonts.
class CSkin
{
public:
    // Numbered font styles of the skin; any other number gives the body font.
    enum FontStyle : int {
        FontSmall = 8,       // back buttons and small notes
        FontBody = 32,       // step texts and links
        FontEmphasis = 34,   // headings, captions and choice buttons
    };

    CSkin();

    // Both end in "/": callers append a relative path directly (a leading "/" is harmless).
    QString GetImagePath() const;
    QString GetQssPath() const;

    QFont GetFontStyle(FontStyle style) const;
    QFont GetFontStyle(int style) const;

    // The skin folder's name under the program folder ("skin" by default).
    QString GetSkinName() const;
    void SetSkinName(const QString &name);

private:
    QString SkinFolder() const;

    QString m_strSkinName;
};
