/*
 * Loads a whole profile file into lines, finds one section and key by scanning them, and for a
 * write changes or adds lines and replaces the file. load() strips the byte-order mark and the
 * line endings and remembers both in ProfileText, so that WriteString can put them back. Both
 * public functions trim the names they are given and test for a section line before a key line,
 * because a line such as [a=b] would pass for either.
 */
#include "PrivateProfile.h"
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextCodec>
#include <QtEndian>

namespace {

enum class Encoding { Narrow, Utf8WithBom, Utf16 };

struct ProfileText
{
    QStringList lines;
    QString eol = QStringLiteral("\r\n");
    Encoding encoding = Encoding::Narrow;
};

// Reads byte pairs, so the result does not depend on the machine's byte order; an odd last byte is
// dropped.
QString decodeUtf16Le(const QByteArray &data)
{
    QString text;
    text.reserve(data.size() / 2);
    const uchar *bytes = reinterpret_cast<const uchar *>(data.constData());
    for (int i = 0; i + 1 < data.size(); i += 2)
        text.append(QChar(qFromLittleEndian<quint16>(bytes + i)));
    return text;
}

QByteArray encodeUtf16Le(const QString &text)
{
    QByteArray data(text.size() * 2, '\0');
    uchar *bytes = reinterpret_cast<uchar *>(data.data());
    for (int i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), bytes + 2 * i);
    return data;
}

// A missing file is an empty profile; false only when an existing file cannot be read.
bool load(const QString &fileName, ProfileText &profile)
{
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    QString text;
    if (data.startsWith("\xFF\xFE")) {
        profile.encoding = Encoding::Utf16;
        text = decodeUtf16Le(data.mid(2));
    } else if (data.startsWith("\xEF\xBB\xBF")) {
        profile.encoding = Encoding::Utf8WithBom;
        text = QString::fromUtf8(data.mid(3));
    } else {
        text = QTextCodec::codecForLocale()->toUnicode(data);
    }
    // One ending serves the whole file on writing: LF only when it has line breaks and none of
    // them is CRLF.
    if (!text.contains(QLatin1String("\r\n")) && text.contains('\n'))
        profile.eol = QStringLiteral("\n");
    profile.lines = text.split('\n');
    for (QString &line : profile.lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // A final line break leaves an empty last piece: "a=1\n" splits into "a=1" and "". It is
    // dropped because WriteString ends the text with a line break itself.
    if (!profile.lines.isEmpty() && profile.lines.last().isEmpty())
        profile.lines.removeLast();
    return true;
}

bool isSectionLine(const QString &line, QString *name)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return false;
    // Text after the bracket is ignored, and a missing bracket takes the rest of the line: "[ Net
    // ] x" and "[Net" both give Net.
    const int close = trimmed.indexOf(']');
    *name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
    return true;
}

bool isKeyLine(const QString &line, QString *key, QString *value)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(';'))
        return false;
    // The first "=" splits, so "a = b=c" gives key a and value b=c.
    const int eq = line.indexOf('=');
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool breaksLine(const QString &text)
{
    return text.contains('\r') || text.contains('\n');
}

} // namespace

QString PrivateProfile::ReadString(const QString &file, const QString &section, const QString &key,
                                   const QString &defaultValue)
{
    ProfileText profile;
    if (!load(file, profile))
        return defaultValue;
    const QString wantedSection = section.trimmed();
    const QString wantedKey = key.trimmed();
    bool inSection = false;
    bool sectionSeen = false;
    for (const QString &line : qAsConst(profile.lines)) {
        QString name, value;
        if (isSectionLine(line, &name)) {
            // Only the first section of that name counts.
            if (sectionSeen)
                break;
            inSection = sameName(name, wantedSection);
            // Reached only before the wanted section is found, so once this turns true the next
            // section line of whatever name ends the search.
            sectionSeen = inSection;
            continue;
        }
        if (!inSection || !isKeyLine(line, &name, &value) || !sameName(name, wantedKey))
            continue;
        // The length test keeps a lone quote character from counting as both ends. Since trimming
        // came first, quotes are how a value keeps its outer spaces.
        if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\''))
            && value.endsWith(value.at(0)))
            value = value.mid(1, value.size() - 2);
        // A key with nothing after "=" gives an empty string, not the default.
        return value;
    }
    return defaultValue;
}

bool PrivateProfile::WriteString(const QString &file, const QString &section, const QString &key,
                                 const QString &value)
{
    const QString wantedSection = section.trimmed();
    const QString wantedKey = key.trimmed();
    // Refuses names that would not read back as written: "=" would end the key early, a leading
    // "[" would make it a section line and a leading ";" a comment.
    if (wantedSection.isEmpty() || wantedKey.isEmpty() || breaksLine(section) || breaksLine(key)
        || breaksLine(value) || wantedSection.contains(']') || wantedKey.contains('=')
        || wantedKey.startsWith('[') || wantedKey.startsWith(';'))
        return false;

    ProfileText profile;
    if (!load(file, profile))
        return false;

    // insertAt trails the last non-blank line of the section, so a new key lands before the blank
    // lines that separate it from the next one. For "[A]", "x=1", "", "[B]" it ends at 2, and the
    // key goes between x=1 and the blank line.
    int sectionLine = -1;
    int insertAt = -1;
    bool done = false;
    for (int i = 0; i < profile.lines.size(); ++i) {
        const QString &line = profile.lines.at(i);
        QString name, existing;
        if (isSectionLine(line, &name)) {
            if (sectionLine >= 0)
                break;
            if (sameName(name, wantedSection)) {
                sectionLine = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionLine < 0)
            continue;
        if (isKeyLine(line, &name, &existing) && sameName(name, wantedKey)) {
            // Keep the key as the file spells it.
            profile.lines[i] = name + '=' + value;
            done = true;
            break;
        }
        if (!line.trimmed().isEmpty())
            insertAt = i + 1;
    }
    if (!done) {
        if (sectionLine < 0) {
            profile.lines.append('[' + wantedSection + ']');
            profile.lines.append(wantedKey + '=' + value);
        } else {
            profile.lines.insert(insertAt, wantedKey + '=' + value);
        }
    }

    const QString text = profile.lines.join(profile.eol) + profile.eol;
    QByteArray data;
    switch (profile.encoding) {
    case Encoding::Utf16:
        data = QByteArray("\xFF\xFE", 2) + encodeUtf16Le(text);
        break;
    case Encoding::Utf8WithBom:
        data = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case Encoding::Narrow:
        data = QTextCodec::codecForLocale()->fromUnicode(text);
        break;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // A short write is cancelled, which keeps the old file in place.
    if (out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
