#include "RvXml.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

namespace RvSystem {

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

bool startsWith(const QChar *p, const QChar *end, QLatin1String text)
{
    if (end - p < text.size())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        if (p[i].unicode() != uchar(text[i].toLatin1()))
            return false;
    }
    return true;
}

// Just past the first `text` at or after p; end when there is none.
const QChar *skipPast(const QChar *p, const QChar *end, QLatin1String text)
{
    const ushort first = uchar(text[0].toLatin1());
    for (; p < end; ++p) {
        if (p->unicode() == first && startsWith(p, end, text))
            return p + text.size();
    }
    return end;
}

// Whether the reference at p (just past '&') is a character reference or one of the five
// predefined entities: no other entity is declared in a document this reader accepts.
bool isPlainReference(const QChar *p, const QChar *end)
{
    if (p < end && p->unicode() == '#')
        return true;
    for (const char *name : {"lt;", "gt;", "amp;", "apos;", "quot;"}) {
        if (startsWith(p, end, QLatin1String(name)))
            return true;
    }
    return false;
}

bool refuseReference(QString *error)
{
    setError(error, QStringLiteral("XML entity references other than the predefined ones are not accepted"));
    return false;
}

// The flat pass, one lexical walk over the text in constant stack: nesting depth, the number of
// nodes and attributes, no internal document type declaration and no entity of its own. It runs before any XML reader builds
// a tag, since Qt's readers compare each attribute with every earlier one of its element
// (quadratic in a long tag). An attribute is counted by its quoted value. Up to the first fault
// the walk follows the markup as a reader does; from there on the reader stops, so the walk may
// stop too.
bool checkShape(const QString &text, const XmlLimits &limits, QString *error)
{
    const QChar *p = text.constData();
    const QChar *const end = p + text.size();
    int depth = 0;
    qint64 total = 0;
    qint64 nodes = 0;
    while (p < end) {
        for (; p < end && p->unicode() != '<'; ++p) {
            if (p->unicode() == '&' && !isPlainReference(p + 1, end))
                return refuseReference(error);
        }
        if (p == end)
            break;
        ++p;
        if (p < end && p->unicode() != '/' && ++nodes > limits.maxNodes) {
            setError(error, QStringLiteral("XML document with more than %1 elements, comments and instructions")
                                .arg(limits.maxNodes));
            return false;
        }
        if (startsWith(p, end, QLatin1String("!--"))) {
            p = skipPast(p + 3, end, QLatin1String("-->"));
        } else if (startsWith(p, end, QLatin1String("![CDATA["))) {
            p = skipPast(p + 8, end, QLatin1String("]]>"));
        } else if (startsWith(p, end, QLatin1String("!DOCTYPE"))) {
            if (!limits.allowExternalDocumentType) {
                setError(error, QStringLiteral("XML document type declarations are not accepted"));
                return false;
            }
            // Names and quoted identifiers up to '>'; a '[' outside quotes opens declarations.
            for (p += 8; p < end && p->unicode() != '>';) {
                const ushort c = (p++)->unicode();
                if (c == '[') {
                    setError(error, QStringLiteral("XML internal document type declarations are not accepted"));
                    return false;
                }
                if (c != '"' && c != '\'')
                    continue;
                while (p < end && p->unicode() != c)
                    ++p;
                if (p < end)
                    ++p;
            }
        } else if (p < end && p->unicode() == '!') {
            return true;
        } else if (p < end && p->unicode() == '?') {
            p = skipPast(p + 1, end, QLatin1String("?>"));
        } else if (p < end && p->unicode() == '/') {
            while (p < end && p->unicode() != '>')
                ++p;
            --depth;
        } else {
            int count = 0;
            ushort last = 0;
            while (p < end) {
                const ushort c = (p++)->unicode();
                if (c == '>')
                    break;
                if (c == '<')
                    return true;
                last = c;
                if (c != '"' && c != '\'')
                    continue;
                if (++count > limits.maxAttributesPerElement) {
                    setError(error, QStringLiteral("XML element with more than %1 attributes")
                                        .arg(limits.maxAttributesPerElement));
                    return false;
                }
                if (++total > limits.maxAttributes) {
                    setError(error, QStringLiteral("XML document with more than %1 attributes")
                                        .arg(limits.maxAttributes));
                    return false;
                }
                for (; p < end && p->unicode() != c; ++p) {
                    if (p->unicode() == '&' && !isPlainReference(p + 1, end))
                        return refuseReference(error);
                }
                if (p < end)
                    ++p;
            }
            if (last != '/' && ++depth > limits.maxDepth) {
                setError(error, QStringLiteral("XML nested deeper than %1 elements").arg(limits.maxDepth));
                return false;
            }
        }
    }
    return true;
}

// Well-formedness alone, for a caller that wants no document.
bool checkWellFormed(const QString &text, QString *error)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        setError(error, QStringLiteral("XML error at line %1, column %2: %3")
                            .arg(reader.lineNumber())
                            .arg(reader.columnNumber())
                            .arg(reader.errorString()));
        return false;
    }
    return true;
}

bool parseChecked(const QString &text, qint64 size, QDomDocument *doc, QString *error,
                  const XmlLimits &limits)
{
    if (size > limits.maxBytes) {
        setError(error, QStringLiteral("XML document larger than %1 bytes").arg(limits.maxBytes));
        return false;
    }
    if (!checkShape(text, limits, error))
        return false;
    if (!doc)
        return checkWellFormed(text, error);
    QString domError;
    int line = 0;
    int column = 0;
    if (!doc->setContent(text, &domError, &line, &column)) {
        *doc = QDomDocument();
        setError(error, QStringLiteral("XML error at line %1, column %2: %3").arg(line).arg(column).arg(domError));
        return false;
    }
    return true;
}

// The encoding an XML declaration at the very start names; empty when there is none.
QByteArray declaredEncoding(const QByteArray &data)
{
    if (!data.startsWith("<?xml"))
        return QByteArray();
    const int close = data.indexOf("?>");
    if (close < 0 || close > 1024)
        return QByteArray();
    static const QRegularExpression pattern(
        QStringLiteral("\\sencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(data.left(close)));
    return match.hasMatch() ? match.captured(2).toLatin1() : QByteArray();
}

// Decodes the bytes as an XML reader would, so every pass sees the same text.
bool decode(const QByteArray &data, QString *text, QString *error)
{
    QTextCodec *codec = QTextCodec::codecForUtfText(data, nullptr);
    if (!codec && data.size() >= 2 && data.at(0) == '<' && data.at(1) == 0)
        codec = QTextCodec::codecForName("UTF-16LE");
    if (!codec && data.size() >= 2 && data.at(0) == 0 && data.at(1) == '<')
        codec = QTextCodec::codecForName("UTF-16BE");
    if (!codec) {
        const QByteArray name = declaredEncoding(data);
        codec = QTextCodec::codecForName(name.isEmpty() ? QByteArray("UTF-8") : name);
        if (!codec) {
            setError(error, QStringLiteral("XML encoding %1 is not supported").arg(QString::fromLatin1(name)));
            return false;
        }
    }
    QTextCodec::ConverterState state;
    *text = codec->toUnicode(data.constData(), data.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        setError(error, QStringLiteral("XML document is not validly encoded as %1")
                            .arg(QString::fromLatin1(codec->name())));
        return false;
    }
    return true;
}

} // namespace

XmlLimits DefaultXmlLimits()
{
    return XmlLimits();
}

bool ParseXml(const QByteArray &data, QDomDocument *doc, QString *error, const XmlLimits &limits)
{
    if (doc)
        *doc = QDomDocument();
    if (data.size() > limits.maxBytes) {
        setError(error, QStringLiteral("XML document larger than %1 bytes").arg(limits.maxBytes));
        return false;
    }
    QString text;
    return decode(data, &text, error) && parseChecked(text, data.size(), doc, error, limits);
}

bool CheckXml(const QByteArray &data, QString *text, QString *error, const XmlLimits &limits)
{
    text->clear();
    if (data.size() > limits.maxBytes) {
        setError(error, QStringLiteral("XML document larger than %1 bytes").arg(limits.maxBytes));
        return false;
    }
    if (!decode(data, text, error) || !checkShape(*text, limits, error)) {
        text->clear();
        return false;
    }
    return true;
}

bool ParseXml(const QString &text, QDomDocument *doc, QString *error, const XmlLimits &limits)
{
    if (doc)
        *doc = QDomDocument();
    // The size counted is the encoded one, so a text and its bytes meet the same limit; a text
    // far beyond it is refused before it is encoded.
    const qint64 size = qint64(text.size()) > limits.maxBytes ? qint64(text.size())
                                                               : qint64(text.toUtf8().size());
    return parseChecked(text, size, doc, error, limits);
}

bool ParseXmlFile(const QString &path, QDomDocument *doc, QString *error, const XmlLimits &limits)
{
    if (doc)
        *doc = QDomDocument();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray data = file.read(limits.maxBytes < 0 ? 0 : limits.maxBytes + 1);
    return ParseXml(data, doc, error, limits);
}

} // namespace RvSystem
