// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wall clock and a test's header row follow the user's regional formats. ctest runs this
// test once for each locale of the table below, naming it in LC_ALL: without regional settings
// (C), German and American English.

#include "ExpectedTexts.h"
#include "FormFixture.h"
#include "platform/TickTimer.h"

namespace {

struct RegionalFormats {
    QString time; // the long time of day, without a time zone
    QString date; // the short date
};

RegionalFormats formatsOfTheRun()
{
    const QString region = qEnvironmentVariable("LC_ALL").section(u'.', 0, 0);
#ifdef Q_OS_WIN
    // Windows' own formats as Wine has them, with four-digit years; it has no locale without
    // regional settings, and English (Sweden) stands in for it. Wine writes a German date without
    // leading zeros, which shows only on a day or in a month below 10.
    if (region == QLatin1String("de_DE"))
        return {"HH:mm:ss", "d.M.yyyy"};
    if (region == QLatin1String("en_US"))
        return {"h:mm:ss AP", "M/d/yyyy"};
    if (region == QLatin1String("en_SE"))
        return {"HH:mm:ss", "yyyy-MM-dd"};
#else
    if (region == QLatin1String("de_DE"))
        return {"HH:mm:ss", "dd.MM.yy"};
    if (region == QLatin1String("en_US"))
        return {"h:mm:ss" + ExpectedText::usBlankBeforeAmPm() + "AP", "M/d/yy"};
    if (region == QLatin1String("C"))
        return {"HH:mm:ss", "yyyy-MM-dd"};
#endif
    qFatal("no formats written down for LC_ALL=%s", qPrintable(region));
}

} // namespace

class RegionalTest : public QObject {
    Q_OBJECT
private slots:
    void theClockShowsTheTimeOfDay();
    void aHeaderRowShowsWhenTheTestStarted();
};

void RegionalTest::theClockShowsTheTimeOfDay()
{
    const RegionalFormats formats = formatsOfTheRun();
    FormFixture f;
    const QDateTime before = QDateTime::currentDateTime();
    f.get<TickTimer>("Timer2")->fire();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY2(ExpectedText::showsASecondBetween(f.text("Label8"), before, after,
                                               [&](const QDateTime& t) { return t.toString(formats.time); }),
             qPrintable(QString("the clock shows '%1' at %2").arg(f.text("Label8"), before.toString(formats.time))));
}

void RegionalTest::aHeaderRowShowsWhenTheTestStarted()
{
    const RegionalFormats formats = formatsOfTheRun();
    FormFixture f;
    const QDateTime before = QDateTime::currentDateTime();
    f.startTest();
    const QDateTime after = QDateTime::currentDateTime();
    const QString shown = f.row(0).texts.value(1);
    // Only at midnight to the second would the time be left out.
    QVERIFY2(ExpectedText::showsASecondBetween(
                 shown, before, after,
                 [&](const QDateTime& t) { return t.toString(formats.date) + " " + t.toString(formats.time); }),
             qPrintable(QString("the header row shows '%1' at %2")
                            .arg(shown, before.toString(formats.date + " " + formats.time))));
}

QTEST_MAIN(RegionalTest)
#include "tst_regional.moc"
