// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window speaks the learner's language: the language is chosen from the desktop's interface
// languages with English as the fallback, and in every state of a test each text of the window
// reads as texts/<language>.tsv writes it, English being the program's own, letter for letter.

#include "FormFixture.h"
#include "LanguagePack.h"
#include "StatusLines.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>

#include <iterator>

namespace {

// What a screen reader reads in each cell of a log row (the first K cells if given), tab-separated.
QString readAloud(FormFixture& f, int row, int cells = 5)
{
    QStringList read;
    for (int column = 0; column < cells; ++column)
        read.append(f.log().index(row, column).data(Qt::AccessibleTextRole).toString());
    return read.join('\t');
}

// What Ctrl+C copies from the log with this row selected (none if -1): the header line, and the
// row's line after it.
QStringList copied(FormFixture& f, const char* log, int row)
{
    auto* view = f.get<ReportList>(log);
    view->clearSelection();
    if (row >= 0)
        view->selectRow(row);
    view->setFocus();
    f.type(Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text().split('\n');
}

// A text of the window by a short address: an element's name, or "element/part" for a tab, a radio
// item, a log column, a group title, an accessible name or description, a menu item, what a screen
// reader reads in a log row's cells ("row N", "row N/first K"), a table's cell ("cell C R", by the
// model's column and row), the header line that Ctrl+C copies or the line of a row it copies;
// "message box" is the text of the last message box.
QString textAt(FormFixture& f, const QString& address)
{
    if (address == "message box")
        return f.messages.value(f.messages.size() - 1);
    const QStringList parts = address.split('/');
    const QByteArray name = parts[0].toLatin1();
    if (parts.size() == 1)
        return f.text(name.constData());
    const QString part = parts[1];
    const int number = part.section(' ', -1).toInt();
    if (part.startsWith("tab "))
        return f.get<PageControl>(name.constData())->tabBar()->tabText(number);
    if (part.startsWith("item "))
        return f.get<RadioGroup>(name.constData())->item(number)->text();
    if (part.startsWith("column "))
        return f.get<ReportList>(name.constData())->model()->headerData(number, Qt::Horizontal).toString();
    if (part == "title")
        return f.get<QGroupBox>(name.constData())->title();
    if (part == "description")
        return f.get(name.constData())->accessibleDescription();
    if (part == "name")
        return f.get(name.constData())->accessibleName();
    if (part == "menu")
        return f.get<QAction>(name.constData())->text();
    if (part.startsWith("row "))
        return parts.size() == 3 ? readAloud(f, number, parts[2].section(' ', -1).toInt()) : readAloud(f, number);
    if (part.startsWith("cell ")) {
        const QAbstractItemModel* cells = f.get<QTableView>(name.constData())->model();
        return cells->index(part.section(' ', 2, 2).toInt(), part.section(' ', 1, 1).toInt()).data().toString();
    }
    if (part == "copied header")
        return copied(f, name.constData(), -1).value(0);
    if (part.startsWith("copied row "))
        return copied(f, name.constData(), number).value(1);
    qFatal("no text at %s", qPrintable(address));
}

void answer(FormFixture& f, std::initializer_list<const char*> typed)
{
    for (const char* answer : typed)
        f.answer(answer);
}

// Three answers of a test of seven, one wrong, and the first tick: each line with several numbers
// shows different ones.
void answerThreeOfSeven(FormFixture& f)
{
    f.askOnly(7, 8, 7);
    f.startTest();
    answer(f, {"56", "56", "54"});
    f.tick();
}

// A test of three, one answer wrong, the last one after a tick.
void finishATest(FormFixture& f)
{
    f.askOnly(7, 8, 3);
    f.startTest();
    answer(f, {"56", "54"});
    f.tick(); // left on the Result page as the last tick wrote it
    f.answer("56");
}

using Steps = void (*)(FormFixture&);

// The learner's steps before the texts are read: the states of a test, then other moments.
const std::pair<const char*, Steps> Scenarios[] = {
    {"idle", [](FormFixture&) {}},
    {"running", answerThreeOfSeven},
    {"paused", [](FormFixture& f) { answerThreeOfSeven(f), f.click("Button15"); }},
    {"resumed", [](FormFixture& f) { answerThreeOfSeven(f), f.click("Button15"), f.click("Button15"); }},
    {"overrun", [](FormFixture& f) { f.tickBox("CheckBox3"), f.pick("ComboTestM", 0), answerThreeOfSeven(f); }},
    {"finished", finishATest},
    {"missed questions", [](FormFixture& f) { finishATest(f), f.pickSelection(3); }},
    {"serial test", [](FormFixture& f) { f.pickSelection(1); }},
    {"empty answer", [](FormFixture& f) { f.startTest(), f.type(Qt::Key_Return); }},
    {"bad answer", [](FormFixture& f) { f.askOnly(7, 8, 3), f.startTest(), f.answer("99999999999"); }},
    {"tables viewed", [](FormFixture& f) { f.startTest(), f.showPageByUser(4); }},
};
constexpr int StateCount = 6;

void act(FormFixture& f, const QString& scenario)
{
    for (const auto& [name, steps] : Scenarios)
        if (scenario == QLatin1String(name))
            return steps(f);
    qFatal("no scenario %s", qPrintable(scenario));
}

bool isState(const QString& scenario)
{
    for (int state = 0; state < StateCount; ++state)
        if (scenario == QLatin1String(Scenarios[state].first))
            return true;
    return false;
}

// The languages, as the desktop names them, and the file of each one's texts.
const std::pair<const char*, const char*> Languages[] = {{"en-US", "en"}, {"de-DE", "de"}, {"fr-FR", "fr"},
    {"es-ES", "es"}, {"pl-PL", "pl"}, {"pt-BR", "pt_BR"}, {"it-IT", "it"}, {"nl-NL", "nl"}, {"cs-CZ", "cs"},
    {"sv-SE", "sv"}, {"tr-TR", "tr"}, {"uk-UA", "uk"}, {"ru-RU", "ru"}};

struct Expected {
    QString scenario; // one of Scenarios, or "all" for each state
    QString address;
    QString text;
};

// A language's texts as written in texts/<file>.tsv.
QList<Expected> expectedTexts(const QString& file)
{
    QFile source(QStringLiteral(":/texts/%1.tsv").arg(file));
    if (!source.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(source.fileName()));
    QList<Expected> texts;
    for (const QString& line : QString::fromUtf8(source.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        const QStringList fields = line.split('\t');
        if (fields.size() != 3)
            qFatal("%s: not three fields: %s", qPrintable(source.fileName()), qPrintable(line));
        texts.append({fields[0], fields[1], QString(fields[2]).replace(QLatin1String("\\t"), QLatin1String("\t"))});
    }
    return texts;
}

// Every difference between the window, after the scenario's steps, and the texts written for it.
QStringList differences(const QList<Expected>& texts, const QString& scenario)
{
    FormFixture f;
    act(f, scenario);
    const bool aState = isState(scenario);
    QStringList found;
    bool written = false;
    for (const Expected& e : texts) {
        if (e.scenario != scenario && !(aState && e.scenario == "all"))
            continue;
        written = e.scenario == scenario || written;
        const QString shown = textAt(f, e.address);
        if (shown != e.text)
            found.append(QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(e.address, shown, e.text));
    }
    if (!written)
        found.append(QStringLiteral("no texts written for %1").arg(scenario));
    return found;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void languageFollowsTheInterfaceLanguages_data();
    void languageFollowsTheInterfaceLanguages();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void englishIsTheProgramsOwn_data();
    void englishIsTheProgramsOwn();
    void messageBoxButtonsSpeakTheLanguage();
    void theSignIsASchoolSign_data();
    void theSignIsASchoolSign();
    void noTwoCommandsShareACaption_data();
    void noTwoCommandsShareACaption();
};

void TranslationsTest::languageFollowsTheInterfaceLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("no language at all") << QStringList {} << "";
    QTest::newRow("C locale") << QStringList {"C"} << "";
    QTest::newRow("US English") << QStringList {"en-US"} << "";
    QTest::newRow("German") << QStringList {"de-DE"} << "de";
    QTest::newRow("Austrian German speaks German") << QStringList {"de-AT"} << "de";
    QTest::newRow("Canadian French speaks French") << QStringList {"fr-CA"} << "fr";
    QTest::newRow("Mexican Spanish speaks Spanish") << QStringList {"es-MX"} << "es";
    QTest::newRow("Polish") << QStringList {"pl-PL"} << "pl";
    QTest::newRow("Brazilian Portuguese") << QStringList {"pt-BR"} << "pt_BR";
    QTest::newRow("European Portuguese is not Brazilian") << QStringList {"pt-PT"} << "";
    QTest::newRow("Swiss Italian speaks Italian") << QStringList {"it-CH"} << "it";
    QTest::newRow("Belgian Dutch speaks Dutch") << QStringList {"nl-BE"} << "nl";
    QTest::newRow("Ukrainian") << QStringList {"uk-UA"} << "uk";
    QTest::newRow("an unspoken language falls to the next") << QStringList {"fi-FI", "es-ES"} << "es";
    QTest::newRow("English first wins over a spoken one") << QStringList {"en-GB", "de-DE"} << "";
    QTest::newRow("a spoken one first wins over English") << QStringList {"pl-PL", "en-US"} << "pl";
}

void TranslationsTest::languageFollowsTheInterfaceLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(LanguagePack::choose(uiLanguages), chosen);
}

void TranslationsTest::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("scenario");
    for (const auto& [language, file] : Languages)
        for (const auto& scenario : Scenarios)
            QTest::addRow("%s, %s", language, scenario.first) << language << file << QString(scenario.first);
}

// Every caption, status line and log row of the window, in every state of a test, reads as the
// language writes it.
void TranslationsTest::windowSpeaksTheLanguage()
{
    QFETCH(QString, uiLanguage);
    QFETCH(QString, file);
    QFETCH(QString, scenario);
    const LanguagePack pack(LanguagePack::choose({uiLanguage}));
    const QStringList found = differences(expectedTexts(file), scenario);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TranslationsTest::englishIsTheProgramsOwn_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("C locale") << QLocale::c().uiLanguages();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates).uiLanguages();
}

void TranslationsTest::englishIsTheProgramsOwn()
{
    QFETCH(QStringList, uiLanguages);
    const LanguagePack pack(LanguagePack::choose(uiLanguages));
    const QStringList found = differences(expectedTexts("en"), "idle");
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

// Qt's own texts come in the same language: the "OK" of a message box.
void TranslationsTest::messageBoxButtonsSpeakTheLanguage()
{
    const LanguagePack pack(LanguagePack::choose({"es-ES"}));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QString("Aceptar"));
}

void TranslationsTest::theSignIsASchoolSign_data()
{
    QTest::addColumn<QString>("uiLanguage");
    for (const auto& language : Languages)
        QTest::newRow(language.first) << language.first;
}

// A sign a school writes between two factors, with a blank on each side: a letter x, a raised dot
// or a cross, nothing else (not a star, not a bare dot that reads as a decimal point).
void TranslationsTest::theSignIsASchoolSign()
{
    QFETCH(QString, uiLanguage);
    const LanguagePack pack(LanguagePack::choose({uiLanguage}));
    const QStringList schoolSigns{" x ", " \u00b7 ", " \u00d7 "};
    QVERIFY2(schoolSigns.contains(TimesSign()), qPrintable(uiLanguage + ": \"" + TimesSign() + "\""));
}

void TranslationsTest::noTwoCommandsShareACaption_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("scenario");
    // "Stop" changes its caption with the state of a test, and a clash may come with it.
    for (const auto& language : Languages)
        for (int state = 0; state < StateCount; ++state)
            QTest::addRow("%s, %s", language.first, Scenarios[state].first) << language.first << Scenarios[state].first;
}

// A child who presses the wrong one of two commands with one caption may lose the whole log: in
// every state, on every page, the captions of its push buttons, radio items, check boxes and menu
// items, the page tabs and the buttons below the pages differ from each other, letter case aside.
void TranslationsTest::noTwoCommandsShareACaption()
{
    QFETCH(QString, uiLanguage);
    QFETCH(QString, scenario);
    const LanguagePack pack(LanguagePack::choose({uiLanguage}));
    FormFixture f;
    act(f, scenario);
    const auto* pages = f.get<PageControl>("PageControl1");
    QStringList clashes;
    for (int page = 0; page < pages->count(); ++page) {
        QMap<QString, QString> commands; // caption, case folded -> the command's name
        auto add = [&](const QString& caption, const QString& name) {
            const QString key = QString(caption).remove(u'&').trimmed().toCaseFolded();
            if (commands.contains(key))
                clashes.append(
                    QStringLiteral("page %1: \"%2\" on %3 and %4").arg(page).arg(caption, commands[key], name));
            commands.insert(key, name);
        };
        for (int tab = 0; tab < pages->count(); ++tab)
            add(pages->tabText(tab), QStringLiteral("tab %1").arg(tab));
        for (const char* below : {"Button13", "Button14", "Button15", "Button16"})
            add(f.text(below), below);
        for (const QAbstractButton* button : pages->widget(page)->findChildren<QAbstractButton*>())
            add(button->text(), button->objectName());
        for (const QMenu* menu : pages->widget(page)->findChildren<QMenu*>())
            for (const QAction* item : menu->actions())
                add(item->text(), item->objectName());
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
