// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>

// What a picture shows, told from its pixels alone, drawn four times as large as in the log: a
// red face is the devil, a dark figure the penguin, a yellow face with blue marks the sleeper, and
// of the other yellow faces the one whose mouth reaches lowest in the middle smiles, the one whose
// mouth reaches lowest at its corners is sad.
Picture whatItShows(const QIcon& icon)
{
    constexpr int Size = 104;
    // The log's 26-pixel pictures as a screen scaled four times shows them: drawn from the vector
    // source, or the bitmap drawn for that scale.
    const QImage image = icon.pixmap(QSize(Size / 4, Size / 4), 4.0).toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, red = 0, dark = 0, yellow = 0, blue = 0;
    int lowest[3] = {0, 0, 0}; // of the mouth: at the left corner, in the middle, at the right corner
    const int bands[3][2] = {{36, 42}, {48, 56}, {62, 68}};
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200)
                continue;
            ++opaque;
            red += c.red() >= 180 && c.green() <= 90 && c.blue() <= 90;
            dark += std::max({c.red(), c.green(), c.blue()}) < 80;
            yellow += c.red() >= 230 && c.green() >= 170 && c.blue() <= 120;
            blue += c.blue() >= 180 && c.red() < 80 && c.green() < 160;
            const bool mouth = y > Size * 0.55 && y < Size * 0.85 && c.lightness() < 90;
            for (int band = 0; band < 3; ++band)
                if (mouth && x >= bands[band][0] && x < bands[band][1])
                    lowest[band] = std::max(lowest[band], y);
        }
    if (red > opaque * 0.2)
        return Picture::RedDevil;
    if (dark > opaque * 0.35 && yellow < opaque * 0.05)
        return Picture::Penguin;
    if (yellow < opaque * 0.3)
        return Picture::Unknown;
    if (blue > 20)
        return Picture::SleepingFace;
    const int middleBelowCorners = lowest[1] - std::max(lowest[0], lowest[2]);
    return middleBelowCorners > 1 ? Picture::SmilingFace : middleBelowCorners < -1 ? Picture::SadFace : Picture::Unknown;
}

const char* name(Picture picture)
{
    static const char* const names[] = {"a smiling face", "a sad face", "a penguin", "a red devil",
                                        "a sleeping face", "nothing known"};
    return names[static_cast<int>(picture)];
}
