// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// Czech is the game's own language: its texts are the sources and need no translation file.
inline const QString SourceLanguage = QStringLiteral("cs");

// The language of the interface: the first of the user's languages (as QLocale::uiLanguages
// gives them: "en-GB", "sk") that the game speaks, Czech for Czech and Slovak, and a translated
// language for itself; English when there is none. A messages locale of C or POSIX keeps
// Czech whatever LANGUAGE says, as gettext does.
QString ChooseLanguage(const QString& messagesLocale, const QStringList& uiLanguages,
                       const QStringList& translated);

// The folder of the game's translations, among the files the program reads; empty when they
// cannot be found.
QString TranslationsFolder();
// The user's language by LANGUAGE, LC_ALL, LC_MESSAGES and LANG, of the languages whose
// translation lies in the folder.
QString UserLanguage(const QString& folder = TranslationsFolder());

// Qt's own texts and the game's in one language, installed in the application for the
// object's lifetime; Czech needs no translation of the game's, only Qt's.
class Translations {
public:
    // The user's language.
    Translations();
    Translations(const QString& language, const QString& folder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QTranslator qt_;
    // Texts of this Qt that its translation lacks, from the game's folder.
    QTranslator qtAdditions_;
    QTranslator game_;
};

// The language the running program speaks: that of the Translations installed, else Czech.
QString CurrentLanguage();
// The file of the current language beside a Czech one, "kartix_en.chm" for "kartix.chm",
// where it exists; else the Czech one.
QString LocalizedFile(const QString& path);
