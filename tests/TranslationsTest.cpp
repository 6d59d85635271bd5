// SPDX-License-Identifier: MIT
#include "Translations.h"
#include "CoJeNovehoU.h"
#include "MainFormU.h"
#include "QtDialogs.h"
#include "support/TestPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks how the language of the interface is chosen and that the texts, help and list of changes
// follow it. The choice is tested twice: through a probe process started with given locale
// variables, and by calling ChooseLanguage with made-up lists. The other tests create a
// Translations object for this folder and look at what the program shows while it exists; the last
// one also checks that the language goes back once it is gone.
const QString Folder = QStringLiteral(KARTIX_RUNTIME_DIR "/translations");

// The language that a program started with just these variables speaks.
QString LanguageIn(const QStringList& variables)
{
    // Starts out empty rather than as a copy of the test's own environment, so the locale of the
    // machine cannot leak into the answer.
    QProcessEnvironment environment;
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(KARTIX_LANGUAGE_PROBE), {Folder});
    // As long as the probe takes on this machine; it ends by itself.
    EXPECT_TRUE(probe.waitForFinished(-1)) << probe.errorString().toStdString();
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// Returns nothing because ASSERT_TRUE needs a void function. A failure leaves this helper but not
// the test that called it.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(Translations, LanguageFollowsTheUsersLocaleWithCzechForCzechSlovakAndCEnglishElse)
{
    struct Case {
        QStringList variables;
        const char* language;
    };
    // LC_ALL goes before LC_MESSAGES and that before LANG, while LANGUAGE lists preferences in
    // order. In "de:sk" German has no translation, so Slovak decides and gives Czech, not the
    // English that German alone would get. No variables at all count as the C locale.
    const Case cases[] = {
        {{"LANG=cs_CZ.UTF-8"}, "cs"},
        {{"LANG=sk_SK.UTF-8"}, "cs"},
        {{"LANG=en_GB.UTF-8"}, "en"},
        {{"LANG=de_DE.UTF-8"}, "en"},
        {{"LANG=C"}, "cs"},
        {{"LANG=POSIX"}, "cs"},
        {{"LANG=C.UTF-8"}, "cs"},
        {{}, "cs"},
        {{"LANGUAGE=en:cs", "LANG=cs_CZ.UTF-8"}, "en"},
        {{"LANGUAGE=de:sk", "LANG=de_DE.UTF-8"}, "cs"},
        // As gettext does, the C locale passes over LANGUAGE.
        {{"LANGUAGE=en", "LANG=C.UTF-8"}, "cs"},
        {{"LC_ALL=en_US.UTF-8", "LANG=cs_CZ.UTF-8"}, "en"},
        {{"LC_ALL=C", "LANG=en_GB.UTF-8"}, "cs"},
        {{"LC_MESSAGES=cs_CZ.UTF-8", "LANG=en_US.UTF-8"}, "cs"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageIn(c.variables), QLatin1StringView(c.language))
            << c.variables.join(u' ').toStdString();
}

TEST(Translations, LanguageWithATranslationOfItsOwnWinsOverEnglishInTheUsersOrder)
{
    // The translations are passed in as a list, so German can be tried here without a file for it.
    // The last call leaves it out, and a German user falls back to English.
    const QStringList translated{QStringLiteral("en"), QStringLiteral("de")};
    const QString locale = QStringLiteral("de_DE.UTF-8");
    EXPECT_EQ(ChooseLanguage(locale, {QStringLiteral("de-DE"), QStringLiteral("de")}, translated),
              u"de");
    EXPECT_EQ(ChooseLanguage(locale, {QStringLiteral("fr-FR"), QStringLiteral("de")}, translated),
              u"de");
    EXPECT_EQ(ChooseLanguage(locale, {QStringLiteral("pt-BR"), QStringLiteral("pt")}, translated),
              u"en");
    EXPECT_EQ(ChooseLanguage(locale, {QStringLiteral("de-AT")}, {QStringLiteral("en")}), u"en");
}

TEST(Translations, QuestionBoxAnswersInTheLanguageOfTheInterface)
{
    struct Case {
        const char* language;
        const char* yes;
        const char* no;
    };
    for (const Case& c : {Case{"cs", "Ano", "Ne"}, Case{"en", "Yes", "No"}}) {
        const Translations translations(QString::fromLatin1(c.language), Folder);
        QStringList buttons;
        QObject context;
        // Question blocks until the box is answered, so the answer is queued beforehand and runs
        // in the event loop of the open box. Called directly, it would find no box.
        QMetaObject::invokeMethod(
            &context,
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                // The ampersand marks the shortcut key and is no part of the word compared.
                for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No})
                    buttons << box->button(button)->text().remove(u'&');
                // Closes the box, without which Question would never return; No is the answer
                // expected as false.
                box->button(QMessageBox::No)->click();
            },
            Qt::QueuedConnection);
        EXPECT_FALSE(QtDialogs().Question(nullptr, QStringLiteral("?"), QStringLiteral("Kartix")));
        EXPECT_EQ(buttons, QStringList({QString::fromLatin1(c.yes), QString::fromLatin1(c.no)}))
            << c.language;
    }
}

TEST(Translations, EnglishTranslationHasNoUnfinishedEntry)
{
    QFile ts(QStringLiteral(KARTIX_SOURCE_DIR "/translations/kartix_en.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    const QByteArray text = ts.readAll();
    EXPECT_FALSE(text.contains("type=\"unfinished\"")) << "run the target update_translations";
    EXPECT_FALSE(text.contains("<translation></translation>"));
    const Translations english(QStringLiteral("en"), Folder);
    // The Czech source text is the key of the lookup. When it has no entry, translate returns the
    // key itself, so a changed menu text without a new translation would show up here as Czech.
    EXPECT_EQ(QCoreApplication::translate("TMainForm", "&Nová hra..."), u"&New Game...");
}

TEST(Translations, HelpAndListOfChangesOpenInTheLanguageOfTheInterfaceWhereTheyExist)
{
    TestPlatform env;
    QTemporaryDir exe;
    QTemporaryDir data;
    // Fresh temporary folders keep files installed on the machine from being found instead of
    // those made below.
    env.paths.gameFilesFolder = exe.path();
    env.paths.dataFolder = data.path();
    for (const char* file : {"kartix.chm", "kartix_en.chm"})
        Touch(exe.filePath(QString::fromLatin1(file)));
    // The list of changes names itself, so that the window shows which file was read.
    QFile changes(exe.filePath(QStringLiteral("whatsnew.txt")));
    ASSERT_TRUE(changes.open(QIODevice::WriteOnly));
    changes.write("whatsnew.txt");
    // Closing writes the text out before a window reads the file.
    changes.close();
    const auto opened = [&](const QString& language) {
        // Declared before the form, so the language is in force while the form is built and until
        // it is destroyed.
        const Translations translations(language, Folder);
        TMainForm form(env.platform);
        // Drops the help opened by an earlier call, so item 0 is the one opened now. If none was
        // opened, value(0) gives an empty name and the comparison fails without a crash.
        env.help.helps.clear();
        form.Action("mmNapoveda")->trigger();
        form.Action("mmCoJeNoveho")->trigger();
        return QStringList{QFileInfo(env.help.helps.value(0)).fileName(), form.CoJeNoveho().Text()};
    };
    EXPECT_EQ(opened(QStringLiteral("cs")),
              QStringList({QStringLiteral("kartix.chm"), QStringLiteral("whatsnew.txt")}));
    // There is no English list of changes here, so the Czech one stands in.
    EXPECT_EQ(opened(QStringLiteral("en")),
              QStringList({QStringLiteral("kartix_en.chm"), QStringLiteral("whatsnew.txt")}));
    // The English translations ended with the call above, and Czech must be back for the tests
    // that follow.
    EXPECT_EQ(CurrentLanguage(), u"cs");
}
