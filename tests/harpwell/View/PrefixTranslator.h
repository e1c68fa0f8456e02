#pragma once
#include <QTranslator>

// A stand-in language for one translation context: every text becomes "[xx] " + source, so a
// test sees which texts a language change re-applied.
class PrefixTranslator : public QTranslator
{
public:
    explicit PrefixTranslator(const char *context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return QStringLiteral("[xx] ") + QString::fromUtf8(source);
    }

private:
    const char *m_context;
};
