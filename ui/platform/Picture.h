// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <initializer_list>

// One of the program's pictures (resources/pictures), by its name ("about", "smile"), scaled
// into the widget with its proportions kept. It is drawn the first time it is shown, at the
// screen's own scale, and kept as a bitmap after that.
// Where Qt draws SVG the pictures are their vector sources (PictureVector.cpp); elsewhere they
// are bitmaps drawn from the same sources at build time, at the sizes the window shows them
// and twice those (PictureBitmap.cpp).
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& name, const QString& picture, QWidget* parent);

    // The picture as an icon, to be drawn at whatever size a view asks for.
    static QIcon icon(const QString& picture);
    // The picture at each square size given, drawn at build time, for the window icon. Handed the
    // vector file as an icon, the platform would read it again and draw it up to 128 pixels for
    // every window.
    static QIcon icon(const QString& picture, std::initializer_list<int> sides);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture fitted into room, drawn for a screen of the given scale.
    static QPixmap drawn(const QString& picture, const QSize& room, qreal scale);

    QString picture_;
    QPixmap drawn_;
};
