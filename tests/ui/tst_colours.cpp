// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every colour the window is built with, held to its red, green and blue values: the lines'
// letters and backgrounds, "Start Test" in green, the light green of the window, its panels and
// group boxes, and the fills and outlines of the rounded shapes as they are painted. The colours
// that change while a test runs are held to the same values in tst_clock.

#include "Colours.h"
#include "FormFixture.h"
#include "platform/StyledLabel.h"

#include <QGroupBox>

class ColoursTest : public QObject {
    Q_OBJECT
private slots:
    void linesAtStartup_data();
    void linesAtStartup();
    void backgrounds_data();
    void backgrounds();
    void startTestIsGreen();
    void shapes_data();
    void shapes();
};

void ColoursTest::linesAtStartup_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("font");
    QTest::addColumn<QColor>("background"); // set; it shows only where the line is opaque
    QTest::addColumn<bool>("transparent");
    using namespace Rgb;
    for (const char* line : {"Label2", "Label4", "Label7", "Label8", "Label12"})
        QTest::newRow(line) << line << Navy << LightGreen << true;
    QTest::newRow("Label5, Press Start") << "Label5" << Green << SkyBlue << true;
    QTest::newRow("Edit1") << "Edit1" << Navy << White << false;
    QTest::newRow("Edit2") << "Edit2" << Navy << White << false;
    QTest::newRow("Label23, idle test time") << "Label23" << Green << SkyBlue << true;
    QTest::newRow("Label24, summary") << "Label24" << Green << SkyBlue << true;
    for (const char* about : {"Label13", "Label17", "Label18", "Label27"})
        QTest::newRow(about) << about << Navy << LightGreen << false;
}

// A transparent line's background is set but does not show: the panel behind it does.
void ColoursTest::linesAtStartup()
{
    QFETCH(QString, label);
    FormFixture f;
    const LabelLook look = f.get<StyledLabel>(qPrintable(label))->look();
    QTEST(look.font, "font");
    QTEST(look.transparent, "transparent");
    QTEST(look.background, "background");
}

void ColoursTest::backgrounds_data()
{
    QTest::addColumn<QString>("element");
    for (const char* element : {"Panel1", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "GroupBox1", "GroupBox2",
                                "GroupBox3", "ComboNumber"})
        QTest::newRow(element) << element;
}

// The window and its panels and group boxes show the window's light green.
void ColoursTest::backgrounds()
{
    QFETCH(QString, element);
    FormFixture f;
    QCOMPARE(f.form.palette().color(QPalette::Window), Rgb::LightGreen);
    QWidget* shown = f.get(qPrintable(element));
    QCOMPARE(shown->palette().color(QPalette::Window), Rgb::LightGreen);
    QVERIFY(shown->autoFillBackground() || qobject_cast<QGroupBox*>(shown) || element == "ComboNumber");
}

void ColoursTest::startTestIsGreen()
{
    FormFixture f;
    QCOMPARE(f.get("Button14")->palette().color(QPalette::ButtonText), Rgb::Green);
}

void ColoursTest::shapes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("outline");
    using namespace Rgb;
    for (const char* shape : {"Shape1", "Shape2", "Shape3", "Shape4"})
        QTest::newRow(shape) << shape << LightGreen << LightGreen;
    QTest::newRow("Shape5") << "Shape5" << LightGreen << White;
    QTest::newRow("Shape6") << "Shape6" << LightGreen << White;
    QTest::newRow("Shape7") << "Shape7" << White << LightGreen;
}

// As painted: the middle of the shape, and the middle of its top edge.
void ColoursTest::shapes()
{
    QFETCH(QString, shape);
    FormFixture f;
    QWidget* drawn = f.get(qPrintable(shape));
    const QImage image = drawn->grab().toImage();
    QTEST(image.pixelColor(drawn->width() / 2, drawn->height() / 2), "fill");
    QTEST(image.pixelColor(drawn->width() / 2, 0), "outline");
}

QTEST_MAIN(ColoursTest)
#include "tst_colours.moc"
