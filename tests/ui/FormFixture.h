#pragma once

#include "MainUnit.h"
#include "platform/MessageBox.h"

#include <QPushButton>
#include <QtTest>

// The real window, shown and active on the offscreen screen, with a fixed random seed and its
// message boxes answered by the test. Finds elements by their given names.
struct FormFixture {
    TMainForm form{[] { return 12345u; }};
    QStringList messages;

    FormFixture()
    {
        MessageBox::answerWith([this](MessageBox::Kind, const QString& text) { messages.append(text); });
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the window did not become active");
    }
    ~FormFixture() { MessageBox::answerWith({}); }

    template <typename T = QWidget>
    T* get(const char* name) const
    {
        T* found = form.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no element named %s", name);
        return found;
    }
    QString text(const char* name) const;
    void click(const char* name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.windowHandle(), Qt::Key(key), modifiers);
    }
    const quiz::QuizState& state() const { return form.engine().state(); }
};
