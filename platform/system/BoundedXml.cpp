#include "RvXml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

namespace RvSystem {

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The flat pass: QXmlStreamReader keeps no stack of its own beyond the open element names, so
// a document of any depth is walked in constant C++ stack.
bool checkShape(QXmlStreamReader &reader, const XmlLimits &limits, QString *error)
{
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > limits.maxDepth) {
                setError(error, QStringLiteral("XML nested deeper than %1 elements").arg(limits.maxDepth));
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            setError(error, QStringLiteral("XML document type declarations are not accepted"));
            return false;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        setError(error, QStringLiteral("XML error at line %1, column %2: %3")
                            .arg(reader.lineNumber())
                            .arg(reader.columnNumber())
                            .arg(reader.errorString()));
        return false;
    }
    return true;
}

template <typename Input>
bool parseChecked(const Input &input, qint64 size, QDomDocument *doc, QString *error,
                  const XmlLimits &limits)
{
    if (doc)
        *doc = QDomDocument();
    if (size > limits.maxBytes) {
        setError(error, QStringLiteral("XML document larger than %1 bytes").arg(limits.maxBytes));
        return false;
    }
    QXmlStreamReader reader(input);
    if (!checkShape(reader, limits, error))
        return false;
    if (!doc)
        return true;
    QString domError;
    int line = 0;
    int column = 0;
    if (!doc->setContent(input, &domError, &line, &column)) {
        *doc = QDomDocument();
        setError(error, QStringLiteral("XML error at line %1, column %2: %3").arg(line).arg(column).arg(domError));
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
    return parseChecked(data, data.size(), doc, error, limits);
}

bool ParseXml(const QString &text, QDomDocument *doc, QString *error, const XmlLimits &limits)
{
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
