// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference the window's figures are measured against: the smallest Qt Widgets program with
// a window, one QLabel shown as the top-level window, titled "BenchQtBare". A one-second timer
// rewrites its text, as Numbrook's wall clock does, so that idle costs compare too.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Elapsed: 0 s"));
    label.setWindowTitle(QStringLiteral("BenchQtBare"));
    label.resize(200, 60);
    int seconds = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, &label,
                     [&] { label.setText(QStringLiteral("Elapsed: %1 s").arg(++seconds)); });
    clock.start(1000);
    label.show();
    return application.exec();
}
