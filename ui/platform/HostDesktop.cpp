// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Host.h"

#include <QLocale>
#include <QSize>
#include <QTimer>

#ifdef NUMBROOK_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>
#endif

namespace Host {

#ifdef NUMBROOK_FONTCONFIG
namespace {

// Reading fontconfig's configuration files is the biggest single cost before the first paint; the
// window's first text would wait for it. Loaded here, it overlaps the application's connection to
// the display, and Qt finds it ready.
std::thread fontConfiguration;

} // namespace
#endif

void begin()
{
#ifdef NUMBROOK_FONTCONFIG
    try {
        fontConfiguration = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt loads the configuration itself when it first needs it.
    }
#endif
}

void prepare()
{
#ifdef NUMBROOK_FONTCONFIG
    if (fontConfiguration.joinable())
        fontConfiguration.join();
#endif
}

void afterPaintShown(QObject* context, std::function<void()> then)
{
    QTimer::singleShot(0, context, std::move(then));
}

void fitWindow(QWidget*, std::function<QSize(QSizeF)>)
{
}

bool liftingCancelledTouch()
{
    return false;
}

QStringList languages()
{
    return QLocale::system().uiLanguages();
}

} // namespace Host
