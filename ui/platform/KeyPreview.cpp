#include "KeyPreview.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

KeyPreview::KeyPreview(QWidget* window, KeyDown keyDown, KeyPress keyPress)
    : QObject(window)
    , window_(window)
    , keyDown_(std::move(keyDown))
    , keyPress_(std::move(keyPress))
{
}

void KeyPreview::attach()
{
    window_->winId();
    window_->windowHandle()->installEventFilter(this);
}

bool KeyPreview::clickFocusedButton(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const auto held = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (!enter || held)
        return false;
    auto* button = qobject_cast<QPushButton*>(window_->focusWidget());
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

bool KeyPreview::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (clickFocusedButton(*key))
        return true;
    int code = key->key();
    keyDown_(code, key->modifiers());
    if (code == 0)
        return true;
    for (QChar character : key->text())
        keyPress_(character);
    return false;
}
