// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyPreview.h"

#include "StyledLabel.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

// Takes key presses from the native window once attach() has run. Each goes first to
// clickFocusedButton(), then to keyDown_, then character by character to keyPress_; a true result
// from the filter ends the key's way before the widgets see it.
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
    // The keypad's Enter carries KeypadModifier, which is left out of this mask so that it clicks
    // too.
    const auto held = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (!enter || held)
        return false;
    QWidget* focused = window_->focusWidget();
    if (!focused || !focused->isEnabled())
        return false;
    if (auto* button = qobject_cast<QPushButton*>(focused)) {
        button->click();
        return true;
    }
    if (auto* link = qobject_cast<StyledLabel*>(focused)) {
        link->click();
        return true;
    }
    return false;
}

// A key pressed with Ctrl or Alt is a command, never a typed character.
bool KeyPreview::typesCharacters(const QKeyEvent& key)
{
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool KeyPreview::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (clickFocusedButton(*key))
        return true;
    // The handler changes a copy: 0 stops the key here, while another value leaves the event as it
    // was.
    int code = key->key();
    keyDown_(code, key->modifiers());
    if (code == 0)
        return true;
    if (!typesCharacters(*key))
        return false;
    // An arrow key has no text, so it makes no call here.
    for (QChar character : key->text())
        keyPress_(character);
    return false;
}
