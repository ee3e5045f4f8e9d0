// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Changing the arrangement moves and resizes elements and nothing else: the same elements with the
// same names, texts and focus order, a test that goes on where it was, and in the upright
// arrangement every page still reached by its tab and working.

#include "Arranged.h"
#include "RunState.h"
#include "UrlCatcher.h"
#include "platform/RadioGroup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>

namespace {

struct Looked {
    QWidget* element;
    QString name;
    QRect place;
    QFont font;
    bool operator==(const Looked&) const = default;
};

QList<Looked> placesAndFonts(const QWidget& window)
{
    QList<Looked> all;
    for (QWidget* element : elementsOf(window))
        all.append({element, element->objectName(), element->geometry(), element->font()});
    return all;
}

QString textOf(const QObject* element)
{
    if (auto* label = qobject_cast<const QLabel*>(element))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(element))
        return button->text();
    return {};
}

// Every element with its name and text, and the order Tab takes through the controls.
QStringList namesTextsAndFocusOrder(const QWidget& window)
{
    QStringList seen;
    for (const QWidget* element : elementsOf(window))
        seen.append(QStringLiteral("%1 %2 \"%3\"").arg(quintptr(element)).arg(element->objectName(), textOf(element)));
    for (QWidget* next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            seen.append(QStringLiteral("Tab to %1 %2").arg(quintptr(next)).arg(next->objectName()));
    return seen;
}

// What a learner sees of a test under way, and where the keyboard focus is.
QStringList testUnderWay(const FormFixture& f)
{
    QStringList seen;
    for (const char* line : {"Edit1", "Edit2", "Label2", "Label4", "Label7", "Label12", "Label5", "Label8", "Button15"})
        seen.append(f.text(line));
    seen.append(QString::number(f.rowCount()));
    seen.append(QString::number(f.page()));
    seen.append(f.focus() ? f.focus()->objectName() : QStringLiteral("nobody"));
    return seen;
}

} // namespace

class ArrangementSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void aRoundTripRestoresEveryPlaceAndFont_data();
    void aRoundTripRestoresEveryPlaceAndFont();
    void bothArrangementsHaveTheSameElementsTextsAndFocusOrder();
    void aTestGoesOnAcrossBothSwitches();
    void uprightEveryPageIsReachedByItsTab_data();
    void uprightEveryPageIsReachedByItsTab();
    void uprightTheOtherPagesWork();
};

void ArrangementSwitchTest::aRoundTripRestoresEveryPlaceAndFont_data()
{
    QTest::addColumn<Arrangement>("first");
    QTest::addColumn<Arrangement>("other");
    QTest::newRow("desktop, upright, desktop") << Arrangement::Desktop << Arrangement::Upright;
    QTest::newRow("upright, desktop, upright") << Arrangement::Upright << Arrangement::Desktop;
}

// Each arrangement places by itself all that either one moves: none is left where the other put it.
void ArrangementSwitchTest::aRoundTripRestoresEveryPlaceAndFont()
{
    QFETCH(Arrangement, first);
    QFETCH(Arrangement, other);
    FormFixture f;
    arrange(&f.form, first);
    const QList<Looked> before = placesAndFonts(f.form);
    arrange(&f.form, other);
    QVERIFY(placesAndFonts(f.form) != before);
    arrange(&f.form, first);
    const QList<Looked> after = placesAndFonts(f.form);
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        QVERIFY2(after[i] == before[i], qPrintable(before[i].name));
    QCOMPARE(f.form.size(), windowSize(first));
}

void ArrangementSwitchTest::bothArrangementsHaveTheSameElementsTextsAndFocusOrder()
{
    FormFixture f;
    const QStringList desktop = namesTextsAndFocusOrder(f.form);
    arrange(&f.form, Arrangement::Upright);
    QCOMPARE(namesTextsAndFocusOrder(f.form), desktop);
}

// Into the upright arrangement with an answer typed on a key that keeps the focus, the clock
// running and a row in the log; back to the desktop one with a question left; the test ends as
// any other.
void ArrangementSwitchTest::aTestGoesOnAcrossBothSwitches()
{
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.startTest();
    f.tick(3);
    f.answer("56");
    f.click("Button5");
    f.type(Qt::Key_Tab, Qt::ShiftModifier); // from "Enter" back to "Clear"
    f.tick(2);
    const QStringList underWay = testUnderWay(f);
    QCOMPARE(underWay.mid(0, 2), QStringList({ExpectedText::question(7, 8), "5"}));
    QCOMPARE(f.text("Label5"), ExpectedText::left(300 - 5));
    QCOMPARE(f.focus(), f.get("Button11"));

    arrange(&f.form, Arrangement::Upright);
    QCOMPARE(testUnderWay(f), underWay);
    QCOMPARE(f.focus(), f.get("Button11"));
    QVERIFY_STATE(f, RunState::Running);
    f.tick();
    QCOMPARE(f.text("Label5"), ExpectedText::left(300 - 6));
    f.click("Button6");
    f.click("Button12");
    QCOMPARE(f.text("Label4"), ExpectedText::count(3, 1));

    arrange(&f.form, Arrangement::Desktop);
    QCOMPARE(f.focus(), f.get("Button12"));
    QCOMPARE(f.text("Label7"), ExpectedText::score(2, 0));
    f.answer("56");
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.page(), 1);
    QCOMPARE(f.rowCount(), 4); // the test's header and its three answers
    QCOMPARE(f.text("Label24"), ExpectedText::summary(3, 3, 0, 3, 0));
}

void ArrangementSwitchTest::uprightEveryPageIsReachedByItsTab_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("content"); // what the page is for
    QTest::newRow("Result") << 1 << "ListView1";
    QTest::newRow("Settings") << 2 << "ComboNumber";
    QTest::newRow("Multiplication Matrix") << 3 << "StringGrid1";
    QTest::newRow("Numbrook") << 4 << "StringGrid2";
    QTest::newRow("About") << 5 << "Image1";
    QTest::newRow("Learn, from About") << 0 << "Button5";
}

// A click on the tab brings the page, and a pointer at the middle of its content reaches it.
void ArrangementSwitchTest::uprightEveryPageIsReachedByItsTab()
{
    QFETCH(int, page);
    QFETCH(QString, content);
    FormFixture f;
    arrange(&f.form, Arrangement::Upright);
    f.showPageByUser(5);
    f.showPageByUser(page);
    QCOMPARE(f.page(), page);
    QWidget* shown = f.get(qPrintable(content));
    const QPoint middle = inWindow(shown).center();
    QVERIFY(f.form.rect().contains(middle));
    QWidget* reached = f.form.childAt(middle);
    QVERIFY2(reached && (reached == shown || shown->isAncestorOf(reached)),
             qPrintable(reached ? reached->objectName() : QStringLiteral("nothing")));
}

// The settings change the test, the log and the grids take clicks, the About page's link opens.
void ArrangementSwitchTest::uprightTheOtherPagesWork()
{
    FormFixture f;
    UrlCatcher desktop;
    arrange(&f.form, Arrangement::Upright);
    f.startTest();
    f.answer("1");
    f.showPageByUser(2);
    f.pickSelection(1);
    QCOMPARE(f.text("Label2"), ExpectedText::testKind(1, 12, 12));
    for (auto [page, view] : {std::pair{1, "ListView1"}, {3, "StringGrid1"}, {4, "StringGrid2"}}) {
        f.showPageByUser(page);
        auto* cells = f.get<QAbstractItemView>(view);
        const QModelIndex cell = cells->model()->index(1, 1);
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->visualRect(cell).center());
        QVERIFY2(cells->currentIndex() == cell, view);
    }
    f.showPageByUser(5);
    QTest::mouseClick(f.get("Label17"), Qt::LeftButton);
    QCOMPARE(desktop.opened.size(), 1);
    QCOMPARE(desktop.opened.front().scheme(), QString("http"));
}

QTEST_MAIN(ArrangementSwitchTest)
#include "tst_arrangementswitch.moc"
