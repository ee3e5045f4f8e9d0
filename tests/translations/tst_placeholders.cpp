// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every translation keeps the numbers its text is given: each %1, %2, ... of the English text
// appears in the translation exactly as often, in any order, and no other. A missing %1 makes
// arg() fill the next placeholder with the wrong number; a doubled one shows a number twice; one
// out of range is shown as it stands.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// How often each placeholder number occurs in a text.
QMap<int, int> placeholders(const QString& text)
{
    // The digits are taken greedily, so "%10" counts as number 10 and not as a %1 followed by a 0.
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    QMap<int, int> counts;
    // The first access to a number inserts it with a count of 0, so "%1 Noch: %1" ends as {1: 2}.
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        ++counts[match.captured(1).toInt()];
    return counts;
}

// Works in two passes over sorted maps: first the numbers of the source, then those only the
// translation has. The order of the result is therefore fixed, and the expected lists in the test
// rows depend on it.
QStringList problems(const QString& source, const QString& translation)
{
    const QMap<int, int> wanted = placeholders(source);
    const QMap<int, int> found = placeholders(translation);
    QStringList list;
    // value() gives 0 for an absent number, so a lost placeholder and one used too seldom are both
    // "missing". In "%%1", arg() replaces only the "%1", which leaves a percent sign before the
    // number.
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (found.value(it.key()) < it.value())
            list.append(QStringLiteral("%%1 missing").arg(it.key()));
        else if (found.value(it.key()) > it.value())
            list.append(QStringLiteral("%%1 doubled").arg(it.key()));
    }
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (!wanted.contains(it.key()))
            list.append(QStringLiteral("%%1 out of range").arg(it.key()));
    return list;
}

struct Message {
    QString source;
    QString translation;
};

// Reads the elements in document order: a source opens a message and the next translation fills
// it. A source without a translation keeps an empty one, so its placeholders would be reported
// missing.
QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            messages.append({xml.readElementText(), {}});
        else if (xml.name() == QLatin1String("translation") && !messages.isEmpty())
            messages.last().translation = xml.readElementText();
    }
    // The loop also ends on a reader error, such as a child element inside a text read by
    // readElementText(). Without this check a broken file would be judged by its first messages
    // alone.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

} // namespace

// Qt Test runs each test once for every row of the slot with the same name plus "_data". The
// comparison is first tried on known pairs, then used on the real files.
class PlaceholdersTest : public QObject {
    Q_OBJECT
private slots:
    void brokenPlaceholdersAreFound_data();
    void brokenPlaceholdersAreFound();
    void everyTranslationKeepsItsPlaceholders_data();
    void everyTranslationKeepsItsPlaceholders();
};

void PlaceholdersTest::brokenPlaceholdersAreFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("kept") << "Left: %1" << "Noch: %1" << QStringList{};
    QTest::newRow("kept in another order") << "[ %1 / %2 ]" << "[ %2 / %1 ]" << QStringList{};
    QTest::newRow("no placeholders") << "Clear" << "Löschen" << QStringList{};
    QTest::newRow("missing") << "[ %1 / %2 ]" << "[ %2 ]" << QStringList{"%1 missing"};
    QTest::newRow("doubled") << "Left: %1" << "%1 Noch: %1" << QStringList{"%1 doubled"};
    // The source counts {1: 1, 2: 1}, the translation {1: 1, 3: 1}: the first pass reports %2, the
    // second %3.
    QTest::newRow("out of range") << "[ %1 / %2 ]" << "[ %1 / %3 ]" << QStringList{"%2 missing", "%3 out of range"};
    QTest::newRow("ten is not one") << "%1" << "%10" << QStringList{"%1 missing", "%10 out of range"};
}

void PlaceholdersTest::brokenPlaceholdersAreFound()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QTEST(problems(source, translation), "found");
}

void PlaceholdersTest::everyTranslationKeepsItsPlaceholders_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    // An empty folder fails here instead of leaving no translation to check.
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void PlaceholdersTest::everyTranslationKeepsItsPlaceholders()
{
    QFETCH(QString, path);
    const QList<Message> messages = messagesOf(path);
    // A file that yields no messages would have no faults either, and so would pass.
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    // The texts contain placeholders themselves. Passing all three strings to one arg() call fills
    // them in a single pass; chained calls would also replace a %2 inside the quoted source.
    for (const Message& m : messages)
        for (const QString& problem : problems(m.source, m.translation))
            faults.append(QStringLiteral("\"%1\" -> \"%2\": %3").arg(m.source, m.translation, problem));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_GUILESS_MAIN(PlaceholdersTest)
#include "tst_placeholders.moc"
