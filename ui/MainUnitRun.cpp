// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The life of a test in the window: starting, pausing, dropping and finishing it, the two clocks,
// and the record of a look at the reference pages.

#include "MainUnit.h"

#include "LogRows.h"
#include "Looks.h"
#include "StatusLines.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"
#include "platform/StyledLabel.h"
#include "platform/TickTimer.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLocale>
#include <QPushButton>

void TMainForm::StartNewTest()
{
    PrepareTest();
    ShowQuestion();
    Button15->setEnabled(true);
    Button15->setText(tr("Stop"));
    Button12->setEnabled(true);
    ShowIdleTestTime();
    ShowSummary();
    engine_.start();
    Timer1->setEnabled(true);
}

void TMainForm::Button14Click()
{
    if (CheckBox2->isChecked())
        ListView1->clearRows();
    StartNewTest();
    engine_.countStartedTest();
    AddTestHeaderRow();
    PageControl1->showPage(0);
    Button12->setFocus();
}

void TMainForm::AddTestHeaderRow()
{
    if (ListView1->rowCount() > 0)
        ListView1->addRow(SeparatorRow());
    ListView1->addRow(HeaderRow(engine_.state().TestNo, QDateTime::currentDateTime(), QLocale::system()));
}

// Decided by the run state: the caption is only what the learner reads, and a dropped paused
// test leaves "Resume" on the disabled button until the next start.
void TMainForm::Button15Click()
{
    if (engine_.state().IsRunning) {
        Timer1->setEnabled(false);
        engine_.pause();
        Button15->setText(tr("Resume"));
        Button12->setEnabled(false);
        return;
    }
    Timer1->setEnabled(true);
    engine_.resume();
    Button15->setText(tr("Stop"));
    Button12->setEnabled(true);
    if (LearnPageShowing())
        Button12->setFocus();
}

void TMainForm::ResetToPrepared()
{
    PrepareTest();
    ShowIdleTestTime();
    ShowSummary();
    Button12->setEnabled(false);
    Button15->setEnabled(false);
}

void TMainForm::ComboRangeTableChange()
{
    ResetToPrepared();
}

// A test of the missed questions needs some: choosing it with none falls back to the first kind,
// which runs this handler once more, nested, before the outer run prepares again.
void TMainForm::ComboNumberClick()
{
    if (ComboNumber->itemIndex() == 3 && engine_.state().ArrayForgetTable.empty())
        ComboNumber->setItemIndex(0);
    ResetToPrepared();
}

void TMainForm::ClearList1Click()
{
    ListView1->clearRows();
    engine_.forgetMissed();
    if (ComboNumber->itemIndex() == 3)
        ComboNumber->setItemIndex(0);
    ResetToPrepared();
    Button14->setFocus();
}

void TMainForm::FinishTest()
{
    Timer1->setEnabled(false);
    Label5->setText(CountdownLine::idle());
    Label5->setLook(Looks::Idle);
    Button12->setEnabled(false);
    Button15->setEnabled(false);
    Edit1->setText(QuestionDisplay::idleQuestion());
    Edit2->setText(QuestionDisplay::IdleAnswer);
    ShowSummary();
    PageControl1->showPage(1);
    PrepareTest();
}

void TMainForm::Timer1Timer()
{
    const quiz::ClockReading reading = engine_.tick();
    ShowClockReading(reading);
    if (reading.exceeded && CheckBox3->isChecked())
        FinishTest();
}

// The countdown on the Learn page, mirrored with the planned time on the Result page.
void TMainForm::ShowClockReading(const quiz::ClockReading& reading)
{
    if (reading.exceeded) {
        Label5->setLook(Looks::exceeded(Label5->look()));
        Label5->setText(CountdownLine::exceeded(reading.seconds));
    } else {
        Label5->setLook(Looks::Idle);
        Label5->setText(CountdownLine::left(reading.seconds));
    }
    Label23->setLook(Label5->look());
    Label23->setText(TestTimeLine::running(PlannedTime(), Label5->text()));
}

void TMainForm::Timer2Timer()
{
    Label8->setText(ClockText(QTime::currentTime(), QLocale::system()));
}

void TMainForm::PageControl1Change()
{
    const int page = PageControl1->currentIndex();
    if ((page == 3 || page == 4) && engine_.state().IsRunning)
        AddViewedTableRow();
    if (page == 0 && Button12->isEnabled())
        Button12->setFocus();
}

void TMainForm::AddViewedTableRow()
{
    ListView1->bringIntoView(ListView1->addRow(ViewedTableRow()));
}
