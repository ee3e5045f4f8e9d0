// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Host.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <emscripten/em_asm.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <memory>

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

struct AfterFrames {
    QPointer<QObject> context;
    std::function<void()> then;
    int frames;
};

// The page shows the canvas as drawn at an animation frame once that frame's callbacks have run; at
// the start of the next frame it is on the screen, and what follows runs once that frame is done.
EM_BOOL countFrame(double, void* data)
{
    auto* waiting = static_cast<AfterFrames*>(data);
    if (--waiting->frames > 0) {
        emscripten_request_animation_frame(countFrame, waiting);
        return EM_FALSE;
    }
    const std::unique_ptr<AfterFrames> done(waiting);
    if (done->context)
        QTimer::singleShot(0, done->context.data(), std::move(done->then));
    return EM_FALSE;
}

} // namespace

void afterPaintShown(QObject* context, std::function<void()> then)
{
    emscripten_request_animation_frame(countFrame, new AfterFrames{context, std::move(then), 2});
}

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
