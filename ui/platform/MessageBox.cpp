// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace MessageBox {

namespace {
Answerer& answerer()
{
    static Answerer installed;
    return installed;
}
} // namespace

void show(QWidget* parent, Kind kind, const QString& text)
{
    if (answerer()) {
        answerer()(kind, text);
        return;
    }
    QMessageBox box(kind == Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

void answerWith(Answerer replacement)
{
    answerer() = std::move(replacement);
}

} // namespace MessageBox
