// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenReaderBus.h"

#include <QByteArray>
#include <QtGlobal>

namespace ScreenReaderBus {

void outliveLoss()
{
    // libdbus reads this once, at its first warning.
    if (!qEnvironmentVariableIsSet("DBUS_FATAL_WARNINGS"))
        qputenv("DBUS_FATAL_WARNINGS", QByteArrayLiteral("0"));
}

}
