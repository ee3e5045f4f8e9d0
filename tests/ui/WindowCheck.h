// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExpectedWindow.h"
#include "FormFixture.h"
#include "Pictures.h"
#include "WindowElements.h"

class UrlCatcher;

// Holds the real window to the model after a step: the run state, the engine's fields and
// questions, every status line, the settings, the page and the focus, the log, the messages and
// the links opened. A freshly prepared test is first held to the rules of its settings and only
// then handed to the model. Says the first difference in words, or nothing when the window is as
// expected. Log rows and messages are compared as they come, since both only grow until the log
// is cleared.
class WindowCheck {
public:
    WindowCheck(const FormFixture& fixture, const UrlCatcher& browser);

    QString differenceFrom(ExpectedWindow& expected);

private:
    QString newQuestionSet(ExpectedWindow& expected) const;
    QString engineFields(const ExpectedWindow& expected) const;
    QString questions(const ExpectedWindow& expected) const;
    QString statusLines(const ExpectedWindow& expected) const;
    QString clockLines(const ExpectedWindow& expected) const;
    QString stopButton(const ExpectedWindow& expected) const;
    QString currentCells(const ExpectedWindow& expected) const;
    QString settings(const ExpectedWindow& expected) const;
    QString pageAndFocus(const ExpectedWindow& expected) const;
    QString log(const ExpectedWindow& expected);
    QString pictureOf(int seen, int expected) const;
    QString newestRowInView(const ExpectedWindow& expected) const;
    QString messages(const ExpectedWindow& expected);
    QString links(const ExpectedWindow& expected) const;
    QString text(const char* label) const;
    QString focusName() const;

    const FormFixture& f_;
    const UrlCatcher& browser_;
    WindowElements elements_;
    int rowsChecked_ = 0;
    int clearingsSeen_ = 0;
    int seedsAtOpening_;
    QList<Picture> pictures_; // what each picture of the log shows, told from its pixels
    int messagesChecked_ = 0;
};
