// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QMetaType>

enum class Picture { SmilingFace, SadFace, Penguin, RedDevil, SleepingFace, Unknown };

// What a picture of the log shows, told from its pixels alone: tests hold the log's pictures to
// their meaning this way, never to a file name.
Picture whatItShows(const QIcon& icon);
const char* name(Picture picture);

Q_DECLARE_METATYPE(Picture)
