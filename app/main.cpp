// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuildInfo.h"
#include "LanguagePack.h"
#include "MainUnit.h"
#include "platform/Host.h"
#include "platform/ScreenReaderBus.h"

#include <QApplication>

int main(int, char* argv[])
{
    Host::begin();
    ScreenReaderBus::outliveLoss();
    // The program takes no arguments: Qt is shown the program's name only.
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    QApplication::setApplicationName(QStringLiteral("Numbrook"));
    QApplication::setDesktopFileName(QString::fromLatin1(BuildInfo::AppId));
    const LanguagePack language(LanguagePack::choose(Host::languages()));
    Host::prepare();
    TMainForm mainForm;
    mainForm.show();
    application.exec();
    return 0;
}
