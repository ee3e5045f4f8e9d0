// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Host.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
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

// The window in the page, and how it is arranged for the room the page gives it.
struct Fitting {
    QPointer<QWidget> window;
    std::function<QSize(QSizeF)> arrange;
};

Fitting& fitting()
{
    static Fitting shown;
    return shown;
}

// Qt keeps a window's place in the screen's own pixels: after the screen's scale changes, a window
// must be given its place again in the program's, or it comes out of the wrong size and place.
void placeAgain(QWidget* widget, const QRect& place)
{
    widget->setGeometry(place);
    if (QWindow* window = widget->windowHandle()) {
        window->setGeometry(place);
        QEvent change(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(window, &change);
    }
}

// A box open over the window stays in the middle of it when the page changes: Qt would leave it
// where it was, which after a turn of the phone can be off the window and the screen. Qt moves the
// window again itself once it has measured the canvas anew, so the box follows every move. Menus
// open at the finger, and are left there.
void keepBoxesOver(const QWidget* window)
{
    for (QWidget* box : QApplication::topLevelWidgets()) {
        if (box->windowType() != Qt::Dialog || !box->isVisible())
            continue;
        QRect place(QPoint(), box->size());
        place.moveCenter(window->geometry().center());
        placeAgain(box, place);
    }
}

class BoxKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            keepBoxesOver(static_cast<QWidget*>(watched));
        return false;
    }
};

// The page scales the canvas; Qt draws the window into it at the same scale, through its screen's
// scale factor, so that the window keeps its own size in its own pixels and is drawn sharp at the
// screen's resolution, and a touch lands where the finger is.
void fit()
{
    Fitting& shown = fitting();
    if (!shown.window)
        return;
    const emscripten::val page = emscripten::val::global("numbrookPage");
    const emscripten::val room = page.call<emscripten::val>("room");
    const QSize size = shown.arrange(QSizeF(room["width"].as<double>(), room["height"].as<double>()));
    const double scale = page.call<double>("showWindow", size.width(), size.height());
    QScreen* screen = shown.window->screen();
    QHighDpiScaling::setScreenFactor(screen, scale);
    // Qt's screen is the canvas, which it measures again only at the browser's next resize.
    emscripten::val::module_property("qtResizeAllScreens")(emscripten::val::null());
    // A window as large as the screen was, Qt makes as large as the screen is: set it back.
    placeAgain(shown.window, QRect(screen->geometry().topLeft(), size));
    keepBoxesOver(shown.window);
}

EM_BOOL roomChanged(int, const EmscriptenUiEvent*, void*)
{
    fit();
    return EM_FALSE;
}

} // namespace

void fitWindow(QWidget* window, std::function<QSize(QSizeF)> arrange)
{
    fitting() = {window, std::move(arrange)};
    window->installEventFilter(new BoxKeeper(window));
    fit();
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, roomChanged);
}

bool liftingCancelledTouch()
{
    const emscripten::val page = emscripten::val::global("numbrookPage");
    return !page.isUndefined() && page.call<bool>("liftingCancelledTouch");
}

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
