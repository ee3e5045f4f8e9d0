// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers: the keypad, the keyboard, and marking what was typed.

#include "MainUnit.h"

#include "LogRows.h"
#include "StatusLines.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "platform/ReportList.h"
#include "platform/StyledLabel.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Keypad clicks and keyboard keys are both turned into one set of command numbers, so they meet in
// PressKey: 1 to 9 are digits, 10 is zero, 11 clears and 12 enters. Digits collect as text in
// Edit2 until EnterAnswer passes that text to the engine. A marked answer is logged and counted
// before the engine moves on, and then either the next question is shown or the test is finished.
constexpr int ClearCommand = 11;
constexpr int EnterCommand = 12;

bool IsAnswerKey(QChar key)
{
    const char16_t code = key.unicode();
    return (code >= u'0' && code <= u'9') || code == 13 || code == 8 || code == u'.';
}

} // namespace

void TMainForm::Button13Click(QPushButton* Sender)
{
    PressKey(Sender->property("Tag").toInt());
}

void TMainForm::FormKeyDown(int& Key, Qt::KeyboardModifiers)
{
    // Delete is caught here by its key code, because IsAnswerKey accepts no character for it.
    if (!engine_.state().IsRunning || !Button12->isEnabled() || Key != Qt::Key_Delete)
        return;
    Key = 0;
    PressKey(ClearCommand);
}

void TMainForm::FormKeyPress(QChar& Key)
{
    if (!engine_.state().IsRunning || !Button12->isEnabled() || !IsAnswerKey(Key))
        return;
    const char16_t code = Key.unicode();
    if (code >= u'1' && code <= u'9')
        PressKey(code - u'0');
    else if (code == u'0')
        PressKey(10);
    else if (code == 8 || code == u'.')
        PressKey(ClearCommand);
    else
        PressKey(EnterCommand);
}

void TMainForm::PressKey(int Command)
{
    if (Command >= 1 && Command <= 10) {
        // The remainder turns command 10 into "0" and leaves the others alone: 7 % 10 appends "7".
        if (engine_.state().IsRunning)
            Edit2->setText(Edit2->text() + QString::number(Command % 10));
        ReArmEnter();
    } else if (Command == ClearCommand) {
        if (engine_.state().IsRunning)
            Edit2->clear();
        ReArmEnter();
    } else if (Command == EnterCommand) {
        EnterAnswer();
    }
}

// Hands the focus back to "Enter" after a keypad key, so the keyboard's Enter enters the answer;
// on the last question too, where leaving the focus on the clicked key would make Enter type again.
void TMainForm::ReArmEnter()
{
    if (!engine_.state().IsRunning)
        return;
    Button12->setEnabled(true);
    if (LearnPageShowing())
        Button12->setFocus();
}

void TMainForm::EnterAnswer()
{
    const QString typed = Edit2->text();
    // Empty or non-numeric input returns before anything is logged or advanced, so the same
    // question stays open with its text still in Edit2.
    switch (engine_.mark(typed.toStdString())) {
    case quiz::MarkResult::Empty:
        MessageBox::show(this, MessageBox::Kind::Information, tr("Enter Value!"));
        return;
    case quiz::MarkResult::NotANumber:
        MessageBox::show(this, MessageBox::Kind::Error, tr("'%1' is not a valid integer value").arg(typed));
        return;
    case quiz::MarkResult::Correct:
    case quiz::MarkResult::Wrong:
        break;
    }
    // The row is built from the engine's current question and its index plus one, so it must be
    // added before advance().
    AddAnswerRow();
    const quiz::Progress progress = engine_.progress();
    Label4->setText(CountLine(QString::number(progress.total), progress.left));
    Label7->setText(ScoreLine(progress.correct, progress.incorrect));
    ShowSummary();
    // FinishTest disables Button12 and prepares the next test; without this return the lines below
    // would enable the button again.
    if (!engine_.advance()) {
        FinishTest();
        return;
    }
    Button12->setEnabled(true);
    ShowQuestion();
    if (LearnPageShowing())
        Button12->setFocus();
}

void TMainForm::AddAnswerRow()
{
    const quiz::QuizState& s = engine_.state();
    ListView1->bringIntoView(ListView1->addRow(
        AnswerRow(engine_.currentQuestion(), s.ActMultiplication + 1, CheckBox1->isChecked(), s.CountTime)));
}
