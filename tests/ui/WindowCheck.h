#pragma once

#include "ExpectedWindow.h"
#include "FormFixture.h"
#include "WindowElements.h"

// Holds the real window to the model after a step: the run state, the engine's fields and
// questions, every status line, the settings, the page and focus, the log and the messages.
// Says the first difference in words, or nothing when the window is as expected. Log rows and
// messages are compared as they come, since both only grow until the log is cleared.
class WindowCheck {
public:
    explicit WindowCheck(const FormFixture& fixture);

    QString differenceFrom(const ExpectedWindow& expected);

private:
    QString engineFields(const ExpectedWindow& expected) const;
    QString questions(const ExpectedWindow& expected) const;
    QString statusLines(const ExpectedWindow& expected) const;
    QString clockLines(const ExpectedWindow& expected) const;
    QString settings(const ExpectedWindow& expected) const;
    QString pageAndFocus(const ExpectedWindow& expected) const;
    QString log(const ExpectedWindow& expected);
    QString messages(const ExpectedWindow& expected);
    QString text(const char* label) const;

    const FormFixture& f_;
    WindowElements elements_;
    int rowsChecked_ = 0;
    int messagesChecked_ = 0;
};
