// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window's elements sit in each arrangement, held to the rules each must keep: the
// desktop's is the window as it has always been; the upright phone's, once the web page has scaled
// the window to the screen's width, gives a child's finger keys and buttons it can hit and letters
// it can read. The screen's size alone chooses between them.

#include "Arranged.h"
#include "FormFixture.h"
#include "platform/PageControl.h"

#include <QTabBar>

namespace {

// A screen 360 CSS pixels wide shows the window's 569 pixels at 0.633: the 48 CSS pixels a finger
// needs are 75.9 of the window's pixels there.
constexpr int FingerPixels = 76;

const char* const Buttons[] = {"Button14", "Button15", "Button13", "Button16"}; // left to right

QString key(int tag)
{
    return QStringLiteral("Button%1").arg(tag);
}

QStringList keysAndButtons()
{
    QStringList names;
    for (int tag = 1; tag <= 12; ++tag)
        names.append(key(tag));
    for (const char* button : Buttons)
        names.append(button);
    return names;
}

QString placeText(const QRect& place)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

} // namespace

class ArrangementTest : public QObject {
    Q_OBJECT
private slots:
    void theScreenDecidesTheArrangement_data();
    void theScreenDecidesTheArrangement();
    void everyElementLiesInsideItsParent_data() { addArrangementRows(); }
    void everyElementLiesInsideItsParent();
    void whatTheLearnerReadsAndPressesLiesInsideTheWindow_data() { addArrangementRows(); }
    void whatTheLearnerReadsAndPressesLiesInsideTheWindow();
    void noTwoKeysOrButtonsOverlap_data() { addArrangementRows(); }
    void noTwoKeysOrButtonsOverlap();
    void theKeypadAndTheButtonsKeepTheirShape_data() { addArrangementRows(); }
    void theKeypadAndTheButtonsKeepTheirShape();
    void uprightKeysAndButtonsFitAFinger_data();
    void uprightKeysAndButtonsFitAFinger();
    void uprightTabsFitAFinger();
    void uprightWindowFitsThePhoneScaledToItsWidth_data();
    void uprightWindowFitsThePhoneScaledToItsWidth();
    void uprightStacksTheLinesAboveTheKeypadAndTheButtonsBelow();
    void uprightLettersAreNoSmallerThanTheDesktops_data();
    void uprightLettersAreNoSmallerThanTheDesktops();
    void desktopIsTheWindowAsItWas_data();
    void desktopIsTheWindowAsItWas();

private:
    static void everyShownElementLiesInsideItsParent(const QWidget& window);
};

void ArrangementTest::theScreenDecidesTheArrangement_data()
{
    QTest::addColumn<QSizeF>("screen"); // its visible part, in CSS pixels
    QTest::addColumn<Arrangement>("expected");
    // Upright, and the desktop window scaled to the screen's width would show keys under 48 px.
    QTest::newRow("phone 360 x 640") << QSizeF(360, 640) << Arrangement::Upright;
    QTest::newRow("phone 320 x 568") << QSizeF(320, 568) << Arrangement::Upright;
    QTest::newRow("phone 390 x 844") << QSizeF(390, 844) << Arrangement::Upright;
    QTest::newRow("phone 412 x 915") << QSizeF(412, 915) << Arrangement::Upright;
    QTest::newRow("496 x 900: keys of 47.9 px") << QSizeF(496, 900) << Arrangement::Upright;
    QTest::newRow("tall and tiny 200 x 201") << QSizeF(200, 201) << Arrangement::Upright;
    // Keys of 48 px or more, or a screen as wide as it is tall or wider.
    QTest::newRow("497 x 900: keys of 48.04 px") << QSizeF(497, 900) << Arrangement::Desktop;
    QTest::newRow("500 x 900") << QSizeF(500, 900) << Arrangement::Desktop;
    QTest::newRow("tablet upright 768 x 1024") << QSizeF(768, 1024) << Arrangement::Desktop;
    QTest::newRow("phone on its side 640 x 360") << QSizeF(640, 360) << Arrangement::Desktop;
    QTest::newRow("phone on its side 915 x 412") << QSizeF(915, 412) << Arrangement::Desktop;
    QTest::newRow("square and small 300 x 300") << QSizeF(300, 300) << Arrangement::Desktop;
    QTest::newRow("laptop 1366 x 768") << QSizeF(1366, 768) << Arrangement::Desktop;
    QTest::newRow("desktop 1920 x 1080") << QSizeF(1920, 1080) << Arrangement::Desktop;
}

void ArrangementTest::theScreenDecidesTheArrangement()
{
    QFETCH(QSizeF, screen);
    QFETCH(Arrangement, expected);
    QCOMPARE(arrangementFor(screen), expected);
}

// Each page in turn, as the page control sizes a page when it shows it. The page control alone is
// wider than the window, on purpose: its right edge is cut off.
void ArrangementTest::everyElementLiesInsideItsParent()
{
    QFETCH(Arrangement, arrangement);
    FormFixture f;
    arrange(&f.form, arrangement);
    auto* pages = f.get<PageControl>("PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        pages->showPage(page);
        everyShownElementLiesInsideItsParent(f.form);
    }
}

void ArrangementTest::everyShownElementLiesInsideItsParent(const QWidget& window)
{
    for (QWidget* element : elementsOf(window)) {
        if (element->objectName() == "PageControl1" || !element->isVisibleTo(&window))
            continue;
        const QRect room = element->parentWidget()->rect();
        QVERIFY2(room.contains(element->geometry()),
                 qPrintable(QStringLiteral("%1 %2 lies outside %3 %4")
                                .arg(element->objectName(), placeText(element->geometry()),
                                     element->parentWidget()->objectName(), placeText(room))));
    }
}

// Every element of the Learn page, the buttons below the pages and every page tab.
void ArrangementTest::whatTheLearnerReadsAndPressesLiesInsideTheWindow()
{
    QFETCH(Arrangement, arrangement);
    FormFixture f;
    arrange(&f.form, arrangement);
    QWidgetList seen = elementsOf(*f.get("Panel2"));
    for (const char* button : Buttons)
        seen.append(f.get(button));
    for (QWidget* element : seen)
        QVERIFY2(f.form.rect().contains(inWindow(element)),
                 qPrintable(element->objectName() + " at " + placeText(inWindow(element))));
    const QTabBar* tabs = f.get<QTabBar>("PageTabs");
    QVERIFY(f.form.rect().contains(tabs->tabRect(tabs->count() - 1).translated(inWindow(tabs).topLeft())));
}

void ArrangementTest::noTwoKeysOrButtonsOverlap()
{
    QFETCH(Arrangement, arrangement);
    FormFixture f;
    arrange(&f.form, arrangement);
    const QStringList names = keysAndButtons();
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j)
            QVERIFY2(!inWindow(f.get(qPrintable(names[i]))).intersects(inWindow(f.get(qPrintable(names[j])))),
                     qPrintable(names[i] + " overlaps " + names[j]));
}

// The digits in three columns, "0" below "7" with "Clear" across the other two columns, "Enter"
// across all three below them; the buttons below the pages in one row, in their order.
void ArrangementTest::theKeypadAndTheButtonsKeepTheirShape()
{
    QFETCH(Arrangement, arrangement);
    FormFixture f;
    arrange(&f.form, arrangement);
    auto at = [&f](int tag) { return f.get(qPrintable(key(tag)))->geometry(); };
    for (int tag = 1; tag <= 9; ++tag) {
        const int column = (tag - 1) % 3;
        const int row = (tag - 1) / 3;
        QCOMPARE(at(tag).size(), at(1).size());
        QCOMPARE(at(tag).x(), at(1 + column).x());
        QCOMPARE(at(tag).y(), at(1 + 3 * row).y());
        if (column > 0)
            QVERIFY(at(tag).left() > at(tag - 1).right());
        if (row > 0)
            QVERIFY(at(tag).top() > at(tag - 3).bottom());
    }
    QCOMPARE(at(10).topLeft(), QPoint(at(7).x(), at(10).y()));
    QCOMPARE(at(10).size(), at(1).size());
    QVERIFY(at(10).top() > at(7).bottom());
    QCOMPARE(at(11).top(), at(10).top());
    QCOMPARE(at(11).height(), at(1).height());
    QCOMPARE(at(11).left(), at(2).left());
    QCOMPARE(at(11).right(), at(3).right());
    QVERIFY(at(12).top() > at(10).bottom());
    QCOMPARE(at(12).left(), at(1).left());
    QCOMPARE(at(12).right(), at(3).right());

    const int pagesEnd = f.get("PageControl1")->geometry().bottom();
    for (int i = 0; i < 4; ++i) {
        const QRect button = f.get(Buttons[i])->geometry();
        QCOMPARE(button.y(), f.get(Buttons[0])->y());
        QVERIFY2(button.top() > pagesEnd, Buttons[i]);
        if (i > 0)
            QVERIFY2(button.left() > f.get(Buttons[i - 1])->geometry().right(), Buttons[i]);
    }
}

void ArrangementTest::uprightKeysAndButtonsFitAFinger_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : keysAndButtons())
        QTest::newRow(qPrintable(name)) << name;
}

void ArrangementTest::uprightKeysAndButtonsFitAFinger()
{
    QFETCH(QString, name);
    FormFixture f;
    arrange(&f.form, Arrangement::Upright);
    const QSize size = f.get(qPrintable(name))->size();
    QVERIFY2(size.width() >= FingerPixels && size.height() >= FingerPixels,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
}

void ArrangementTest::uprightTabsFitAFinger()
{
    FormFixture f;
    arrange(&f.form, Arrangement::Upright);
    const QTabBar* tabs = f.get<QTabBar>("PageTabs");
    QCOMPARE(inWindow(tabs).top(), 0);
    for (int tab = 0; tab < tabs->count(); ++tab)
        QVERIFY2(tabs->tabRect(tab).height() >= 51, qPrintable(tabs->tabText(tab)));
}

void ArrangementTest::uprightWindowFitsThePhoneScaledToItsWidth_data()
{
    QTest::addColumn<QSizeF>("screen");
    for (QSizeF screen : {QSizeF(360, 640), QSizeF(320, 568), QSizeF(390, 844), QSizeF(412, 915)})
        QTest::addRow("%g x %g", screen.width(), screen.height()) << screen;
}

void ArrangementTest::uprightWindowFitsThePhoneScaledToItsWidth()
{
    QFETCH(QSizeF, screen);
    FormFixture f;
    arrange(&f.form, Arrangement::Upright);
    QCOMPARE(f.form.size(), windowSize(Arrangement::Upright));
    QCOMPARE(f.form.width(), 569);
    QVERIFY(f.form.height() <= 900);
    QVERIFY(f.form.height() * screen.width() / 569 <= screen.height());
}

void ArrangementTest::uprightStacksTheLinesAboveTheKeypadAndTheButtonsBelow()
{
    FormFixture f;
    arrange(&f.form, Arrangement::Upright);
    auto at = [&f](const char* name) { return inWindow(f.get(name)); };
    QVERIFY(at("Panel4").bottom() < at("Panel3").top());
    QVERIFY(at("Panel3").bottom() < at("Panel5").top());
    QVERIFY(at("Panel5").bottom() < at("Button1").top());
    // Across the whole width: no more than a finger's third of margin on either side.
    QVERIFY(at("Button1").left() <= 25);
    QVERIFY(at("Button3").right() >= f.form.width() - 1 - 25);
    for (const char* button : Buttons) {
        QVERIFY2(at(button).top() > at("Button12").bottom(), button);
        QVERIFY2(at(button).bottom() >= f.form.height() - 1 - 12, button);
    }
}

void ArrangementTest::uprightLettersAreNoSmallerThanTheDesktops_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("desktopPixels");
    for (const char* line : {"Label2", "Label4", "Label7", "PageTabs"})
        QTest::newRow(line) << line << 13;
    for (const char* line : {"Label12", "Label5", "Label8", "Button15", "Button13"})
        QTest::newRow(line) << line << 16;
    for (const char* question : {"Edit1", "Edit2"})
        QTest::newRow(question) << question << 40;
    for (const char* button : {"Button1", "Button11", "Button12", "Button14", "Button16"})
        QTest::newRow(button) << button << 29;
}

void ArrangementTest::uprightLettersAreNoSmallerThanTheDesktops()
{
    QFETCH(QString, name);
    QFETCH(int, desktopPixels);
    FormFixture f;
    arrange(&f.form, Arrangement::Upright);
    QVERIFY(f.get(qPrintable(name))->font().pixelSize() >= desktopPixels);
}

void ArrangementTest::desktopIsTheWindowAsItWas_data()
{
    QTest::addColumn<QRect>("place"); // an empty size: as large as the element's text
    QTest::addColumn<int>("fontPixels"); // 0: the window's font
    QTest::newRow("PageControl1") << QRect(0, 0, 574, 423) << 0;
    QTest::newRow("PageTabs") << QRect(0, 0, 574, 30) << 13;
    QTest::newRow("PageArea") << QRect(4, 34, 566, 383) << 0;
    QTest::newRow("Panel2") << QRect(0, 0, 566, 383) << 0;
    QTest::newRow("Shape2") << QRect(8, 12, 343, 360) << 0;
    QTest::newRow("Shape6") << QRect(16, 258, 327, 88) << 0;
    QTest::newRow("Label25") << QRect(68, 350, 0, 0) << 13;
    QTest::newRow("Panel4") << QRect(28, 37, 304, 84) << 0;
    QTest::newRow("Label2") << QRect(2, 1, 300, 32) << 13;
    QTest::newRow("Label7") << QRect(2, 62, 300, 21) << 13;
    QTest::newRow("Edit1") << QRect(3, 26, 208, 46) << 40;
    QTest::newRow("Edit2") << QRect(220, 26, 105, 46) << 40;
    QTest::newRow("Label5") << QRect(2, 30, 300, 26) << 16;
    QTest::newRow("Panel1") << QRect(365, 27, 183, 326) << 0;
    QTest::newRow("Button5") << QRect(61, 63, 60, 55) << 29;
    QTest::newRow("Button11") << QRect(61, 175, 121, 55) << 29;
    QTest::newRow("Button12") << QRect(0, 231, 182, 88) << 29;
    QTest::newRow("Button14") << QRect(12, 429, 187, 50) << 29;
    QTest::newRow("Button15") << QRect(200, 429, 75, 50) << 16;
    QTest::newRow("Button13") << QRect(276, 429, 79, 50) << 16;
    QTest::newRow("Button16") << QRect(361, 429, 198, 50) << 29;
}

// Back from the upright arrangement, which every test of the desktop window then relies on.
void ArrangementTest::desktopIsTheWindowAsItWas()
{
    QFETCH(QRect, place);
    QFETCH(int, fontPixels);
    FormFixture f;
    arrange(&f.form, Arrangement::Upright);
    arrange(&f.form, Arrangement::Desktop);
    QCOMPARE(f.form.size(), QSize(569, 485));
    const QWidget* element = f.get(QTest::currentDataTag());
    QCOMPARE(element->pos(), place.topLeft());
    if (!place.isEmpty())
        QCOMPARE(element->size(), place.size());
    if (fontPixels)
        QCOMPARE(element->font().pixelSize(), fontPixels);
}

QTEST_MAIN(ArrangementTest)
#include "tst_arrangement.moc"
