// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window see every key before the focused element does. It sits on the window's native
// window, where each key arrives once, before Qt hands it to the focused widget.
// - Enter without Shift, Ctrl or Alt clicks a focused push button, or a link that the learner
//   reached with Tab, and is used up by the click.
// - Otherwise the key-down handler runs first; setting its key to 0 consumes the key. The
//   key-press handler then sees each character the key types, unless Ctrl or Alt is held, and
//   the key goes on as usual.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using KeyDown = std::function<void(int& key, Qt::KeyboardModifiers modifiers)>;
    using KeyPress = std::function<void(QChar& character)>;

    KeyPreview(QWidget* window, KeyDown keyDown, KeyPress keyPress);

    // Hooks the preview into the window; call once its native window exists.
    void attach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool clickFocusedButton(const QKeyEvent& key);
    static bool typesCharacters(const QKeyEvent& key);

    QWidget* window_;
    KeyDown keyDown_;
    KeyPress keyPress_;
};
