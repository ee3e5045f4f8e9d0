// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Host.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QUrl>
#include <QUrlQuery>

#include <emscripten/em_asm.h>
#include <emscripten/val.h>

namespace Host {

namespace {

QString text(const emscripten::val& value)
{
    return QString::fromStdString(value.as<std::string>());
}

// The program cannot end a page: once its window is closed, the page says how to start again.
void tellThePageTheProgramEnded()
{
    EM_ASM({
        if (typeof numbrookEnded === "function")
            numbrookEnded();
    });
}

} // namespace

void begin()
{
}

void prepare()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, &tellThePageTheProgramEnded);
}

QStringList languages()
{
    QStringList wanted;
    const QUrl page(text(emscripten::val::global("location")["href"]));
    const QString asked = QUrlQuery(page).queryItemValue(QStringLiteral("lang"));
    if (!asked.isEmpty())
        wanted << asked;
    const emscripten::val browser = emscripten::val::global("navigator")["languages"];
    if (browser.isUndefined())
        return wanted << text(emscripten::val::global("navigator")["language"]);
    const int count = browser["length"].as<int>();
    for (int i = 0; i < count; ++i)
        wanted << text(browser[i]);
    return wanted;
}

} // namespace Host
