// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LanguagePack.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("numbrook_");
const QString Suffix = QStringLiteral(".qm");

} // namespace

// Cuts each matching file name down to its language: "numbrook_pt_BR.qm" becomes "pt_BR". The list
// is sorted by name and is empty when the folder holds no match.
QStringList LanguagePack::spoken()
{
    QStringList names;
    for (const QString& file : QDir(Folder).entryList({Prefix + '*' + Suffix}, QDir::Files, QDir::Name))
        names.append(file.mid(Prefix.size(), file.size() - Prefix.size() - Suffix.size()));
    return names;
}

QString LanguagePack::choose(const QStringList& uiLanguages)
{
    const QStringList available = spoken();
    for (const QString& wanted : uiLanguages) {
        const QLocale locale(wanted);
        // A name QLocale cannot parse becomes the C locale, so it ends the search as English does,
        // whatever follows it in the list.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        // "pt-BR" is spoken as "pt_BR"; "de-AT" as plain "de".
        const QString full = locale.name();
        const QString language = full.section('_', 0, 0);
        // The regional name is tried first, so a "pt_BR" translation wins over a plain "pt" one.
        if (available.contains(full))
            return full;
        if (available.contains(language))
            return language;
    }
    return {};
}

LanguagePack::LanguagePack(const QString& language)
{
    if (language.isEmpty())
        return;
    if (program_.load(Prefix + language, Folder))
        QCoreApplication::installTranslator(&program_);
    // Qt's texts come compiled in where Qt's translations are not installed beside it (Windows).
    const QString qtTexts = QStringLiteral("qtbase_") + language;
    // The second place is tried only if the first load fails. Qt keeps just a pointer to an
    // installed translator, so both translators are members that live until the destructor removes
    // them.
    if (qt_.load(qtTexts, Folder) || qt_.load(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

LanguagePack::~LanguagePack()
{
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
}
