// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Host.h"

#include <QLocale>

namespace Host {

void prepare()
{
}

QStringList languages()
{
    return QLocale::system().uiLanguages();
}

} // namespace Host
