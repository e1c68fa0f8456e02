#pragma once
// The one way the programs read an XML document that comes from outside (a server answer, a
// table or configuration file beside the program). The document is first walked by a flat,
// non-recursive reader that checks its size, its nesting depth and that it carries no document
// type declaration; only a document that passes is handed to QDomDocument, whose own parser
// recurses once per nesting level.
#include <QByteArray>
#include <QString>

class QDomDocument;

namespace RvSystem {

struct XmlLimits
{
    qint64 maxBytes = 4 * 1024 * 1024;   // encoded size (for text: UTF-8 size)
    int maxDepth = 64;                   // element nesting
};

// The limits every caller gets unless it passes its own.
XmlLimits DefaultXmlLimits();

// Parses `data` into `doc`. False (and `doc` left empty) when the document is too large, too
// deep, declares a document type (entities), or is not well formed; `error` then says why.
bool ParseXml(const QByteArray &data, QDomDocument *doc, QString *error = nullptr,
              const XmlLimits &limits = DefaultXmlLimits());
bool ParseXml(const QString &text, QDomDocument *doc, QString *error = nullptr,
              const XmlLimits &limits = DefaultXmlLimits());

// Reads at most `limits.maxBytes` (plus one, to tell) from the file and parses it as above.
bool ParseXmlFile(const QString &path, QDomDocument *doc, QString *error = nullptr,
                  const XmlLimits &limits = DefaultXmlLimits());

} // namespace RvSystem
