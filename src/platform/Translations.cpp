// SPDX-License-Identifier: MIT
#include "Translations.h"

#include "SystemAppPaths.h"
#include "core/KartixError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where the running program notes its language: on the application object, the one object
// every window can reach.
constexpr auto LanguageProperty = "kartixLanguage";

// Used both to list the translations and to load one, so a code cut from a file's name leads back
// to that file.
const QString GamePrefix = QStringLiteral("kartix_");

// "en" of "en-GB", "en_GB.UTF-8" or "en".
QString LanguageCode(const QString& name)
{
    // Each section() keeps what stands before its separator, or the whole text without one:
    // "en_GB.UTF-8" is cut to "en" at the underscore.
    return name.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
}

// An empty name counts as C, the locale in force when no variable is set. The prefix covers forms
// such as "C.UTF-8".
bool IsCLocale(const QString& locale)
{
    return locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

// The locale that LC_MESSAGES stands for, by the precedence of LC_ALL, LC_MESSAGES and LANG.
QString MessagesLocale()
{
    // A variable that is set but empty counts as unset, so the next one is asked.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

QString ChooseLanguage(const QString& messagesLocale, const QStringList& uiLanguages,
                       const QStringList& translated)
{
    if (IsCLocale(messagesLocale))
        return SourceLanguage;
    // The user's order decides: with "de-DE", "sk", "en" and only English translated, German is
    // passed over and Slovak ends the search with Czech.
    for (const QString& name : uiLanguages) {
        const QString code = LanguageCode(name);
        if (code == SourceLanguage || code == u"sk")
            return SourceLanguage;
        if (translated.contains(code))
            return code;
    }
    // Returned even if no English file was found; the game's texts then stay in the source
    // language, because the load fails.
    return QStringLiteral("en");
}

QString TranslationsFolder()
{
    try {
        return SystemAppPaths().GameFile(QStringLiteral("translations"));
    } catch (const KartixError&) {
        // The program says that its files are missing once it speaks the user's language.
        return {};
    }
}

QString UserLanguage(const QString& folder)
{
    // The game's files picked by name without a name filter, which Qt matches with a regular
    // expression: its library would be loaded and compiled at every start for this alone.
    const QString suffix = QStringLiteral(".qm");
    QStringList translated;
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        if (file.size() >= GamePrefix.size() + suffix.size() &&
            file.startsWith(GamePrefix, Qt::CaseInsensitive) &&
            file.endsWith(suffix, Qt::CaseInsensitive))
            translated << QFileInfo(file).completeBaseName().mid(GamePrefix.size());
    }
    return ChooseLanguage(MessagesLocale(), QLocale::system().uiLanguages(), translated);
}

Translations::Translations() : Translations(UserLanguage(), TranslationsFolder()) {}

// The application object must exist before this one and outlive it, for the translators and the
// language property are attached to it.
Translations::Translations(const QString& language, const QString& folder)
{
    const QString qtFile = QStringLiteral("qtbase_") + language;
    // Qt asks the translator installed last first, so the order matters: the game's texts come
    // before the additions, and those before Qt's own file. A file that does not load is left out.
    if (qt_.load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    if (qtAdditions_.load(qtFile, folder))
        QCoreApplication::installTranslator(&qtAdditions_);
    if (language != SourceLanguage && game_.load(GamePrefix + language, folder))
        QCoreApplication::installTranslator(&game_);
    // Set whether or not a file was loaded: it notes the language chosen.
    QCoreApplication::instance()->setProperty(LanguageProperty, language);
}

Translations::~Translations()
{
    // Removing a translator that was never installed has no effect, so nothing has to record which
    // loads succeeded.
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qtAdditions_);
    QCoreApplication::removeTranslator(&qt_);
    // An invalid QVariant removes the property, after which CurrentLanguage() answers Czech again.
    QCoreApplication::instance()->setProperty(LanguageProperty, QVariant());
}

QString CurrentLanguage()
{
    const QCoreApplication* app = QCoreApplication::instance();
    const QString language = app ? app->property(LanguageProperty).toString() : QString();
    return language.isEmpty() ? SourceLanguage : language;
}

QString LocalizedFile(const QString& path)
{
    const QString language = CurrentLanguage();
    if (language == SourceLanguage)
        return path;
    const QFileInfo info(path);
    // Only the last suffix is split off, so in English "a.b.chm" becomes "a.b_en.chm" in the same
    // folder.
    const QString localized =
        info.dir().filePath(info.completeBaseName() + u'_' + language + u'.' + info.suffix());
    return QFileInfo::exists(localized) ? localized : path;
}
