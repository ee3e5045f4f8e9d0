// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's own texts and Qt's standard ones (the "OK" of a message box) in one language,
// put in place for the whole program while it lives. English needs none: it is the language
// the texts are written in. Which languages the program speaks is what its compiled-in
// translations say, nothing else.
class LanguagePack {
public:
    // The first of the user's interface languages ("de-DE", "pt-BR", ...) that the program
    // speaks, as the name of its translation ("de", "pt_BR"); empty for English, which wins
    // when it comes first or when none of the languages is spoken.
    static QString choose(const QStringList& uiLanguages);
    static QStringList spoken();

    explicit LanguagePack(const QString& language);
    ~LanguagePack();
    LanguagePack(const LanguagePack&) = delete;
    LanguagePack& operator=(const LanguagePack&) = delete;

private:
    QTranslator program_;
    QTranslator qt_;
};
