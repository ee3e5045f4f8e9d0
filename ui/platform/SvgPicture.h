// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <initializer_list>

// A vector picture scaled into the widget with its proportions kept. It is read and drawn the
// first time it is shown, at the screen's own scale, and kept as a bitmap after that.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(const QString& name, const QString& file, QWidget* parent);

    // The picture read once and drawn at each square size given. Handed the file as a scalable
    // icon, the platform would read it again and draw it up to 128 pixels for every window.
    static QIcon icon(const QString& file, std::initializer_list<int> sides);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString file_;
    QPixmap drawn_;
};
