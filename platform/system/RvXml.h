#pragma once
// The one way the programs read an XML document that comes from outside (a server answer, a
// table or configuration file beside the program). The document is first walked by a flat pass,
// linear in its length, that checks its size, its nesting depth, its number of nodes and
// attributes, that it carries no document type declaration and refers to no entity but the five
// predefined ones (character references aside); only a document that passes is handed to
// QDomDocument, whose own parser recurses once per nesting level.
#include <QByteArray>
#include <QString>

class QDomDocument;

namespace RvSystem {

struct XmlLimits
{
    qint64 maxBytes = 4 * 1024 * 1024;   // encoded size (for text: UTF-8 size)
    int maxDepth = 64;                   // element nesting
    // Elements, comments, processing instructions and CDATA sections: each is a node of the
    // document built, and 4 MiB of "<a/>" would be a million of them. With the attribute cap
    // it keeps a document at every limit under 0.2 s to parse.
    qint64 maxNodes = 16384;
    int maxAttributesPerElement = 256;
    qint64 maxAttributes = 16384;        // in the whole document
    // A document type declaration that only names an external definition (never fetched: it
    // declares nothing here) is let through; one with an internal subset never is.
    bool allowExternalDocumentType = false;
};

// The limits every caller gets unless it passes its own.
XmlLimits DefaultXmlLimits();

// Parses `data` into `doc`. False (and `doc` left empty) when the document is too large, too
// deep, has too many nodes or attributes, declares a document type (entities), is not well
// formed or not validly encoded; `error` then says why. Bytes are decoded as an XML reader does (byte
// order mark, else the declared encoding, else UTF-8).
bool ParseXml(const QByteArray &data, QDomDocument *doc, QString *error = nullptr,
              const XmlLimits &limits = DefaultXmlLimits());
bool ParseXml(const QString &text, QDomDocument *doc, QString *error = nullptr,
              const XmlLimits &limits = DefaultXmlLimits());

// The flat pass alone, for a caller that walks the document with its own streaming reader: decodes
// `data` into `text` as ParseXml does and checks it against the same limits. Well-formedness is
// left to the caller's reader, which must read `text` (not `data`).
bool CheckXml(const QByteArray &data, QString *text, QString *error = nullptr,
              const XmlLimits &limits = DefaultXmlLimits());

// Reads at most `limits.maxBytes` (plus one, to tell) from the file and parses it as above.
bool ParseXmlFile(const QString &path, QDomDocument *doc, QString *error = nullptr,
                  const XmlLimits &limits = DefaultXmlLimits());

} // namespace RvSystem
