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
    auto* box = new QMessageBox(kind == Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                                QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(true);
    // A browser would leave the keyboard with no window once the box is gone, until the learner
    // clicked the window: it goes back to the window, as on a desktop.
    QObject::connect(box, &QMessageBox::finished, parent, [parent] { parent->window()->activateWindow(); });
    box->show();
}

void answerWith(Answerer replacement)
{
    answerer() = std::move(replacement);
}

} // namespace MessageBox
