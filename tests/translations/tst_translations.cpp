#include "TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "obsolete", "vanished"
};

// Reads every message of a translation file; false when it is missing or not well-formed.
bool readTs(const QString &path, QList<Message> *messages, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": cannot be opened";
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            current = Message();
            current.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
            messages->append(current);
        }
    }
    if (xml.hasError()) {
        *error = path + ": " + xml.errorString();
        return false;
    }
    return true;
}

bool isLive(const Message &m)
{
    return m.type != QLatin1String("obsolete") && m.type != QLatin1String("vanished");
}

QString key(const QString &context, const QString &source) { return context + QChar(0x1F) + source; }

// The offered languages other than the source language, as the installation lists them.
QStringList offeredLanguages()
{
    QSettings ini(TestPaths::sourceDir() + "/resources/Language/language.ini", QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Language"));
    QStringList languages = ini.childKeys();
    languages.removeAll(QStringLiteral("English"));
    return languages;
}

// A module: the prefix of its translation files and the source folders its texts come from.
struct Module {
    const char *prefix;
    QStringList folders;
};

QList<Module> modules()
{
    QStringList program;
    const QStringList others = { "harpwell", "purgewell", "tests", "bench", "tools", "translations",
                                 "resources", "scripts", "cmake", "build" };
    const QDir root(TestPaths::sourceDir());
    for (const QString &dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!others.contains(dir) && !dir.startsWith(QLatin1Char('.')))
            program << root.filePath(dir);
    }
    return { { "", program }, { "Harpwell_", { root.filePath("harpwell") } } };
}

// Texts lupdate finds in the sources: the texts that must be translated.
QSet<QString> extractedTexts(const QStringList &folders, QString *error)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("extracted.ts");
    QProcess lupdate;
    lupdate.start(QStringLiteral(RV_LUPDATE),
                  QStringList{ "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h,ui" }
                      + folders + QStringList{ "-ts", out });
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = "lupdate failed: " + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    QList<Message> messages;
    if (!readTs(out, &messages, error))
        return {};
    QSet<QString> keys;
    for (const Message &m : messages)
        keys.insert(key(m.context, m.source));
    return keys;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

QStringList tags(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("</?([a-zA-Z]+)[^>]*>"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(1).toLower();
    found.sort();
    return found;
}

// The words each language uses for the terms that recur ("translations/glossary.tsv"): per term
// a pattern of the English source and one per language, each a case-insensitive regular
// expression (a stem, so that inflected forms pass).
struct GlossaryTerm {
    QString term;
    QRegularExpression source;
    QMap<QString, QRegularExpression> chosen;
};

bool readGlossary(const QString &path, QList<GlossaryTerm> *terms, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + ": cannot be opened";
        return false;
    }
    QStringList columns;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (columns.isEmpty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size()) {
            *error = path + ": a row has " + QString::number(cells.size()) + " columns: " + line;
            return false;
        }
        GlossaryTerm term;
        term.term = cells[0];
        const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
        term.source = QRegularExpression(cells[1], options);
        for (int i = 2; i < cells.size(); ++i)
            term.chosen.insert(columns[i], QRegularExpression(cells[i], options));
        for (const QRegularExpression &re : qAsConst(term.chosen)) {
            if (!re.isValid() || !term.source.isValid()) {
                *error = path + ": bad pattern in the row of " + term.term;
                return false;
            }
        }
        terms->append(term);
    }
    return true;
}

// The messages whose source names a term but whose translation lacks the language's word.
QStringList glossaryStrays(const QList<GlossaryTerm> &terms, const QString &language, const QList<Message> &messages)
{
    QStringList strays;
    for (const Message &m : messages) {
        if (!isLive(m))
            continue;
        for (const GlossaryTerm &term : terms) {
            if (!term.chosen.contains(language) || !m.source.contains(term.source))
                continue;
            // A soft hyphen or a boundary mark (U+200B) only marks where a word or line may break.
            if (!QString(m.translation).remove(QChar(0x00AD)).remove(QChar(0x200B)).contains(term.chosen.value(language)))
                strays << QStringLiteral("%1 \"%2\": [%3] \"%4\" => \"%5\"")
                              .arg(language, term.term, m.context, m.source, m.translation);
        }
    }
    return strays;
}

// A C string literal's text in a source file: quotes and line breaks escaped.
QString asLiteral(const QString &text)
{
    QString literal = text;
    literal.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    literal.replace(QLatin1Char('"'), QLatin1String("\\\""));
    literal.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return literal;
}

// Every source, form and data file under the folders, as one text per file.
QStringList sourceTexts(const QStringList &folders)
{
    QStringList texts;
    for (const QString &folder : folders) {
        QDirIterator it(folder, { "*.cpp", "*.h", "*.ui", "*.json" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // Literals continued on the next line read as one.
            static const QRegularExpression continued(QStringLiteral("\"[ \t]*\r?\n\\s*\""));
            if (file.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(file.readAll()).remove(continued);
        }
    }
    return texts;
}

// A source text translated in one context in a form the sentence around it needs, with why.
struct SentenceForm {
    const char *language;
    const char *context;
    const char *source;
    const char *reason;
};

const SentenceForm kSentenceForms[] = {
    { "German", "CFixFailView", "Advanced Mode",
      "the link ends the sentence \"... oder nutzen Sie den erweiterten Modus.\": accusative with its article" },
};

bool isSentenceForm(const QString &language, const Message &m)
{
    for (const SentenceForm &form : kSentenceForms) {
        if (language == QLatin1String(form.language) && m.context == QLatin1String(form.context)
            && m.source == QLatin1String(form.source))
            return true;
    }
    return false;
}

// The source texts of one language file that carry more than one translation, sentence forms
// aside: one text, one translation, whichever page shows it.
QStringList twoWayTranslations(const QString &language, const QList<Message> &messages)
{
    QMap<QString, QMap<QString, QStringList>> bySource; // source -> translation -> contexts
    for (const Message &m : messages) {
        if (isLive(m) && !isSentenceForm(language, m))
            bySource[m.source][m.translation] << m.context;
    }
    QStringList found;
    for (auto it = bySource.constBegin(); it != bySource.constEnd(); ++it) {
        if (it->size() < 2)
            continue;
        QStringList ways;
        for (auto way = it->constBegin(); way != it->constEnd(); ++way)
            ways << QStringLiteral("\"%1\" in %2").arg(way.key(), way->join(QLatin1String(", ")));
        found << QStringLiteral("%1 \"%2\": %3").arg(language, it.key(), ways.join(QLatin1String("; ")));
    }
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void compiledFilesLoad_data();
    void compiledFilesLoad();
    void layoutDirection_data();
    void layoutDirection();
    void checkFindsGaps();
    void noDeadMessages_data();
    void noDeadMessages();
    void glossaryFollowed_data();
    void glossaryFollowed();
    void glossaryCheckFindsStrays();
    void oneTranslationPerText_data();
    void oneTranslationPerText();
    void twoWayCheckFindsPairs();
};

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("folders");
    for (const Module &module : modules())
        QTest::newRow(*module.prefix ? module.prefix : "program") << QString::fromLatin1(module.prefix)
                                                                  << module.folders;
}

// Every text of the sources, and every text any language file carries (texts looked up by a
// name chosen at run time), has a finished translation in every offered language, with the
// same placeholders, markup and line breaks.
void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, folders);
    QString error;
    QSet<QString> required = extractedTexts(folders, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!required.isEmpty());

    const QStringList languages = offeredLanguages();
    QCOMPARE(languages.size(), 12);
    QMap<QString, QMap<QString, Message>> byLanguage;
    for (const QString &language : languages) {
        QList<Message> messages;
        QVERIFY2(readTs(TestPaths::sourceDir() + "/translations/" + prefix + language + ".ts", &messages, &error),
                 qPrintable(error));
        for (const Message &m : messages) {
            if (!isLive(m))
                continue;
            byLanguage[language].insert(key(m.context, m.source), m);
            required.insert(key(m.context, m.source));
        }
    }

    QStringList problems;
    for (const QString &language : languages) {
        const QMap<QString, Message> &have = byLanguage[language];
        for (const QString &k : qAsConst(required)) {
            const auto it = have.constFind(k);
            const QString where = language + " [" + QString(k).replace(QChar(0x1F), "] \"") + "\"";
            if (it == have.constEnd() || it->type == QLatin1String("unfinished") || it->translation.isEmpty()) {
                problems << "untranslated: " + where;
                continue;
            }
            if (placeholders(it->source) != placeholders(it->translation))
                problems << "placeholders differ: " + where;
            if (tags(it->source) != tags(it->translation))
                problems << "markup differs: " + where;
            if (it->source.count(QLatin1Char('\n')) != it->translation.count(QLatin1Char('\n')))
                problems << "line breaks differ: " + where;
            if (it->source.contains(QLatin1Char('&')) && !it->source.contains(QLatin1String("& "))
                && !it->translation.contains(QLatin1Char('&')))
                problems << "accelerator lost: " + where;
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 30).join(QLatin1Char('\n'))));
}

void TestTranslations::compiledFilesLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    for (const QString &language : offeredLanguages()) {
        QTest::newRow(qPrintable(language)) << "Language/" + language + ".qm" << "ZVCoreWindow" << "Language";
        QTest::newRow(qPrintable("HarpwellQM " + language))
            << "Language/HarpwellQM/Harpwell_" + language + ".qm" << "CFinishedView" << "Done";
        QTest::newRow(qPrintable("qm " + language))
            << "language/qm/Harpwell_" + language + ".qm" << "CFinishedView" << "Done";
    }
}

// The build stages each language's compiled files where the program looks for them.
void TestTranslations::compiledFilesLoad()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QTranslator translator;
    QVERIFY2(translator.load(TestPaths::stageDir() + "/" + file), qPrintable(file));
    const QString translated = translator.translate(context.toLatin1(), source.toUtf8());
    QVERIFY(!translated.isEmpty());
    QVERIFY(translated != source);
}

void TestTranslations::layoutDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("direction");
    for (const QString &language : offeredLanguages())
        QTest::newRow(qPrintable(language)) << language << (language == "Arabic" ? "RTL" : "LTR");
}

// Qt takes the application's layout direction from the installed translation: Arabic mirrors
// the whole window, every other language lays out left to right.
void TestTranslations::layoutDirection()
{
    QFETCH(QString, language);
    QFETCH(QString, direction);
    QTranslator translator;
    QVERIFY(translator.load(TestPaths::stageDir() + "/Language/" + language + ".qm"));
    QCOMPARE(translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), direction);
}

// A language file that lacks a text, or loses a placeholder, is caught.
void TestTranslations::checkFindsGaps()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Broken.ts");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" language=\"fr\"><context><name>C</name>"
               "<message><source>Wait %1</source><translation>Attendez</translation></message>"
               "<message><source>Old</source><translation type=\"vanished\">Vieux</translation></message>"
               "<message><source>New</source><translation type=\"unfinished\"></translation></message>"
               "</context></TS>");
    file.close();
    QList<Message> messages;
    QString error;
    QVERIFY(readTs(path, &messages, &error));
    QCOMPARE(messages.size(), 3);
    QVERIFY(placeholders(messages[0].source) != placeholders(messages[0].translation));
    QVERIFY(!isLive(messages[1]));
    QCOMPARE(messages[2].type, QStringLiteral("unfinished"));
    QCOMPARE(tags(QStringLiteral("<p>%1 <a href=\"x\"><span>y</span></a></p>")),
             (QStringList{ "a", "a", "p", "p", "span", "span" }));
}

void TestTranslations::noDeadMessages_data() { everyTextTranslated_data(); }

// A message that lupdate no longer finds, and whose context or text no source names (a text
// looked up at run time is still written in the source), belongs to removed code.
void TestTranslations::noDeadMessages()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, folders);
    QString error;
    const QSet<QString> extracted = extractedTexts(folders, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList sources = sourceTexts(folders);
    const auto named = [&sources](const QString &text) {
        for (const QString &source : sources) {
            if (source.contains(text))
                return true;
        }
        return false;
    };
    QStringList dead;
    for (const QString &language : offeredLanguages()) {
        QList<Message> messages;
        QVERIFY2(readTs(TestPaths::sourceDir() + "/translations/" + prefix + language + ".ts", &messages, &error),
                 qPrintable(error));
        for (const Message &m : qAsConst(messages)) {
            if (!isLive(m) || extracted.contains(key(m.context, m.source)) || m.context == QLatin1String("QGuiApplication"))
                continue;
            if (!named(QLatin1Char('"') + m.context + QLatin1Char('"')) && !named(m.context + QLatin1String("::"))
                && !named(QLatin1String("class ") + m.context))
                dead << language + ": context " + m.context + " is gone: \"" + m.source + "\"";
            else if (!named(QLatin1Char('"') + asLiteral(m.source) + QLatin1Char('"')))
                dead << language + ": [" + m.context + "] \"" + m.source + "\" is in no source";
        }
    }
    QVERIFY2(dead.isEmpty(), qPrintable(dead.mid(0, 30).join(QLatin1Char('\n'))));
}

void TestTranslations::glossaryFollowed_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : offeredLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// One word for one thing: a message whose source names a recurring term uses the word the
// glossary chose for it in that language, in the program's and the module's files alike.
void TestTranslations::glossaryFollowed()
{
    QFETCH(QString, language);
    QList<GlossaryTerm> terms;
    QString error;
    QVERIFY2(readGlossary(TestPaths::sourceDir() + "/translations/glossary.tsv", &terms, &error), qPrintable(error));
    QCOMPARE(terms.size(), 11);
    for (const GlossaryTerm &term : qAsConst(terms))
        QVERIFY2(term.chosen.contains(language), qPrintable(term.term + " has no word in " + language));
    QStringList strays;
    for (const char *prefix : { "", "Harpwell_" }) {
        QList<Message> messages;
        QVERIFY2(readTs(TestPaths::sourceDir() + "/translations/" + prefix + language + ".ts", &messages, &error),
                 qPrintable(error));
        strays << glossaryStrays(terms, language, messages);
    }
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1Char('\n'))));
}

// A second word for a term is flagged; the chosen word in any inflection passes.
void TestTranslations::glossaryCheckFindsStrays()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("glossary.tsv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# comment\nterm\tEnglish\tGerman\nreset\t\\breset\tzurücksetz|setz\\w*\\b.*\\bzurück\n");
    file.close();
    QList<GlossaryTerm> terms;
    QString error;
    QVERIFY2(readGlossary(file.fileName(), &terms, &error), qPrintable(error));
    const QList<Message> messages = {
        { "C", "Start Hard Reset", "Hard Reset starten", "" },
        { "C", "Start Hard Reset", QString::fromUtf8("Vollständige Zurücksetzung starten"), "" },
        { "C", "Reset iDevices", QString::fromUtf8("Setzen Sie Ihr Gerät zurück"), "" },
        { "C", "Resetting", "Reset", "vanished" },
        { "C", "Start", "Starten", "" },
    };
    const QStringList strays = glossaryStrays(terms, "German", messages);
    QCOMPARE(strays.size(), 1);
    QVERIFY(strays.first().contains("Hard Reset starten"));
}

void TestTranslations::oneTranslationPerText_data() { glossaryFollowed_data(); }

// A text the user meets on two pages reads the same on both; a form a sentence needs is listed
// with its reason, and a listed form the file no longer holds is flagged so the list stays short.
void TestTranslations::oneTranslationPerText()
{
    QFETCH(QString, language);
    QStringList found;
    QSet<QString> formsSeen;
    for (const char *prefix : { "", "Harpwell_" }) {
        QList<Message> messages;
        QString error;
        QVERIFY2(readTs(TestPaths::sourceDir() + "/translations/" + prefix + language + ".ts", &messages, &error),
                 qPrintable(error));
        found << twoWayTranslations(language, messages);
        for (const Message &m : qAsConst(messages)) {
            if (isLive(m) && isSentenceForm(language, m))
                formsSeen.insert(key(m.context, m.source));
        }
    }
    for (const SentenceForm &form : kSentenceForms) {
        if (language == QLatin1String(form.language)
            && !formsSeen.contains(key(QLatin1String(form.context), QLatin1String(form.source))))
            found << QStringLiteral("listed sentence form not in the files: [%1] \"%2\"").arg(form.context, form.source);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// A second translation of one text is flagged in any context, vanished messages and the listed
// sentence forms aside.
void TestTranslations::twoWayCheckFindsPairs()
{
    const QList<Message> messages = {
        { "CFirst", "Cancel", "Abbrechen", "" },
        { "CSecond", "Cancel", "Stornieren", "" },
        { "CThird", "Cancel", "Abbrechen", "" },
        { "CFirst", "Done", "Fertig", "" },
        { "CSecond", "Done", "Erledigt", "vanished" },
        { "CMainView", "Advanced Mode", "Erweiterter Modus", "" },
        { "CFixFailView", "Advanced Mode", "den erweiterten Modus", "" },
    };
    const QStringList found = twoWayTranslations("German", messages);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first().contains("Stornieren") && found.first().contains("CSecond"), qPrintable(found.first()));
    // The listed form belongs to its language only.
    QCOMPARE(twoWayTranslations("French", messages).size(), 2);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
