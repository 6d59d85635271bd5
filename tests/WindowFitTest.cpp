// SPDX-License-Identifier: MIT
#include "AboutU.h"
#include "CoJeNovehoU.h"
#include "GameSession.h"
#include "HelpWindow.h"
#include "KonecHryU.h"
#include "MainFormU.h"
#include "MakeSetWindow.h"
#include "NastaveniU.h"
#include "SitovaHraU.h"
#include "TableSeats.h"
#include "Translations.h"
#include "VysledkyU.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "core/DateTime.h"
#include "history/VysledkyHry.h"
#include "net/FakeNetwork.h"
#include "net/ListedTables.h"
#include "records/GameRecords.h"
#include "session/TableGuest.h"
#include "session/TableHost.h"
#include "support/Child.h"
#include "support/TestPlatform.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <array>

namespace {

// Letters of Czech that English has not: an English window that shows one shows Czech text.
const QString CzechLetters = QString::fromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");

// The class name comes from the meta-object, so a plain label without an object name is described
// as "QLabel" and a space. The fault texts use this to tell widgets apart.
QString Describe(const QWidget& widget)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget.metaObject()->className()),
                                       widget.objectName());
}

// An exact match fits. Both directions must hold, so a needed size of 0 in one direction leaves
// only the other to be tested.
bool Fits(QSize needed, QSize room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QString Size(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The room a widget's text needs, as the style measures it; invalid for a widget without text.
QSize Needed(const QWidget& widget)
{
    // The casts go from one widget class to the next and the first match answers. A label without
    // text returns the default QSize, which is -1 x -1 and so invalid; the caller takes that as
    // nothing to measure.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty())
            return {};
        // A wrapped label can take any width, so its needed width is 0, which always fits, and
        // only the height of the text at the label's present width counts.
        if (label->wordWrap())
            return {0, label->heightForWidth(label->width())};
        return label->sizeHint();
    }
    // The common base class takes in push buttons, radio buttons and check boxes at once. A button
    // with only an icon has no text to cut and is left out.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text().isEmpty() ? QSize() : button->sizeHint();
    // The minimum hint takes in the width of the title as well as what the contents need at least.
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title().isEmpty() ? QSize() : box->minimumSizeHint();
    if (qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
        qobject_cast<const QMenuBar*>(&widget))
        return widget.sizeHint();
    return {};
}

// Every text of a widget that a player sees or hears.
QStringList Texts(const QWidget& widget)
{
    // Empty strings may be gathered freely here, as they are dropped at the end.
    QStringList texts{widget.accessibleName(), widget.accessibleDescription(), widget.toolTip()};
    if (widget.isWindow())
        texts << widget.windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts << button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        texts << box->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        texts << edit->text() << edit->placeholderText();
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    // All entries are read, not just the current one, so a wrong entry is found without opening
    // the list.
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(&widget)) {
        for (int i = 0; i < header->count(); ++i)
            texts << header->model()->headerData(i, header->orientation()).toString();
    }
    for (const QAction* action : widget.actions())
        texts << action->text();
    if (const auto* bar = qobject_cast<const QMenuBar*>(&widget)) {
        for (const QAction* menu : bar->actions())
            texts << menu->text();
    }
    // What screen readers read, also of the parts that are no widgets (the cards).
    if (QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&widget))) {
        texts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Description);
        for (int i = 0; i < accessible->childCount(); ++i) {
            const QAccessibleInterface* child = accessible->child(i);
            // A child that is a widget is skipped here, because Faults visits the visible child
            // widgets itself. What remains are parts without an object, or whose object is no
            // widget.
            if (child && !(child->object() && child->object()->isWidgetType()))
                texts << child->text(QAccessible::Name) << child->text(QAccessible::Description);
        }
    }
    // A null QString equals an empty one, so this takes out both kinds.
    texts.removeAll(QString());
    return texts;
}

// What of a window shown as it is now a player could not read: texts cut short or overlapping,
// and in English any Czech text.
QStringList Faults(const QWidget& window, const QString& language)
{
    // One pass over the visible widgets checks language, column widths, size and place, and
    // gathers the widgets with text. A second pass compares those in pairs. Nothing stops at the
    // first fault, so one call returns them all.
    QStringList faults;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren goes down through all levels but leaves out the window itself, whose title must
    // be checked too. The const_cast only suits the list's type; the widgets are just read.
    widgets.prepend(const_cast<QWidget*>(&window));
    QList<const QWidget*> texts;
    for (const QWidget* widget : std::as_const(widgets)) {
        // Pages of a tab widget that are not in front count as invisible. A caller therefore has
        // to show the window first and bring each tab forward to have it checked.
        if (!widget->isVisible())
            continue;
        // Texts in the source language may hold Czech letters, so only translated windows are
        // searched. One such letter is enough for a fault, and each text gives at most one.
        if (language != SourceLanguage) {
            for (const QString& text : Texts(*widget)) {
                if (std::any_of(text.begin(), text.end(),
                                [](QChar c) { return CzechLetters.contains(c); }))
                    faults << QStringLiteral("%1 speaks Czech: %2").arg(Describe(*widget), text);
            }
        }
        // Headers draw their sections themselves, so each column is compared with its own hint.
        // Needed has no answer for a header, so it drops out at the test further down.
        if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            for (int i = 0; i < header->count(); ++i) {
                if (header->sectionSize(i) < header->sectionSizeHint(i))
                    faults << QStringLiteral("%1 column %2 needs %3, has %4")
                                  .arg(Describe(*widget))
                                  .arg(i)
                                  .arg(header->sectionSizeHint(i))
                                  .arg(header->sectionSize(i));
            }
        }
        const QSize needed = Needed(*widget);
        // Leaving out windows also keeps parentWidget() below from being null: a widget without a
        // parent is always a window.
        if (!needed.isValid() || widget->isWindow())
            continue;
        texts << widget;
        if (!Fits(needed, widget->size()))
            faults << QStringLiteral("%1 needs %2, has %3")
                          .arg(Describe(*widget), Size(needed), Size(widget->size()));
        // The geometry is in the parent's coordinates and the parent's rect starts at 0, 0, so the
        // two compare directly. A widget can have this fault and the one above together.
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            faults << QStringLiteral("%1 sticks out of its parent").arg(Describe(*widget));
    }
    // Starting j after i reports each pair once and never compares a widget with itself.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            // Geometries share a coordinate system only under the same parent. Neighbours that
            // merely touch do not intersect: x 0 to 99 beside x 100 onwards is no fault.
            if (texts[i]->parentWidget() == texts[j]->parentWidget() &&
                texts[i]->geometry().intersects(texts[j]->geometry()))
                faults << QStringLiteral("%1 overlaps %2")
                              .arg(Describe(*texts[i]), Describe(*texts[j]));
        }
    }
    return faults;
}

// The window must be visible, or there is nothing to find. EXPECT lets the test go on, so one run
// reports the faults of all the windows it reaches, each with its language.
void ExpectFits(const QWidget& window, const QString& language)
{
    const QStringList faults = Faults(window, language);
    EXPECT_TRUE(faults.isEmpty()) << Describe(window).toStdString() << " in "
                                  << language.toStdString() << ":\n"
                                  << faults.join(u'\n').toStdString();
}

// Every window and dialog of the game and of the set maker, in one language each.
class WindowFit : public ::testing::TestWithParam<const char*> {
protected:
    QString Language() const { return QString::fromLatin1(GetParam()); }
    // The runtime folder is a string literal from the build, joined to the rest at compile time.
    const QString translationsFolder = QStringLiteral(KARTIX_RUNTIME_DIR "/translations");
};

} // namespace

TEST(WindowFitCheck, FindsTextsCutShortOrOverlappingAndCzechInEnglish)
{
    QWidget window;
    window.resize(300, 100);
    // The ř makes this text Czech, and 30 x 10 is too small for it, so the button gives two faults
    // in English and one in Czech.
    auto* cramped = new QPushButton(QStringLiteral("Vytvořit sadu"), &window);
    cramped->setGeometry(0, 0, 30, 10);
    auto* first = new QLabel(QStringLiteral("Name:"), &window);
    first->setGeometry(0, 50, 100, 30);
    auto* second = new QLabel(QStringLiteral("Score:"), &window);
    // The first label covers x 0 to 99 and this one x 80 to 179 in the same rows, so they share 20
    // pixels.
    second->setGeometry(80, 50, 100, 30);
    // Faults skips invisible widgets, so without this it would return an empty list.
    window.show();
    const QString english = Faults(window, QStringLiteral("en")).join(u'\n');
    for (const char* fault : {"speaks Czech", ", has 30 x 10", "overlaps"})
        EXPECT_TRUE(english.contains(QLatin1StringView(fault))) << english.toStdString();
    // In Czech the language fault falls away, leaving the cramped button and the overlap.
    EXPECT_EQ(Faults(window, QStringLiteral("cs")).size(), 2);
    cramped->setGeometry(0, 0, 200, 40);
    // The second label now begins at x 120, past the end of the first at 99, and ends at 219,
    // still inside the window's 300.
    second->move(120, 50);
    EXPECT_TRUE(Faults(window, QStringLiteral("cs")).isEmpty());
}

TEST_P(WindowFit, EveryWindowOfTheGameShowsItsTextsWhole)
{
    // Declared before any window, so the translations are there when the windows are built and are
    // destroyed after them.
    const Translations translations(Language(), translationsFolder);
    TestPlatform env;
    QTemporaryDir data;
    env.paths.dataFolder = data.path();
    env.paths.gameFilesFolder = QStringLiteral(KARTIX_RUNTIME_DIR);
    // A fixed time keeps the dates and times shown, and with them the widths of their texts, the
    // same on every run.
    env.clock.now = EncodeDateTime(QDate(2026, 12, 15), QTime(10, 0));
    TMainForm form(env.platform);
    form.show();
    ExpectFits(form, Language());

    // The options dialog as a new game opens it, then with four players, the last a computer.
    QStringList checked;
    // The step is queued before the action that opens the dialog, since trigger() returns only
    // after the modal dialog is done. It captures local variables by reference, so it has to run
    // within this test.
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        ExpectFits(dialog, Language());
        // Typing a digit into a combo box selects the entry that begins with it, as a player would
        // do at the keyboard.
        QTest::keyClick(Child<QComboBox>(dialog, "cbPocetHracu"), '4');
        Child<QComboBox>(dialog, "cbVelikostHracihoPole")->setCurrentIndex(2);
        Child<QTabBar>(dialog, "tcHraci")->setCurrentIndex(3);
        Child<QRadioButton>(dialog, "rbPocitac")->click();
        ExpectFits(dialog, Language());
        // The other ways to play, each with the text that says what it does.
        Child<QTabWidget>(dialog, "tcMoznosti")->setCurrentIndex(1);
        auto* pairing = Child<QComboBox>(dialog, "cbDvojice");
        // Counting down ends on entry 0, so the dialog is left with the first pairing when the
        // game starts.
        for (int i = pairing->count() - 1; i >= 0; --i) {
            pairing->setCurrentIndex(i);
            ExpectFits(dialog, Language());
        }
        // The ways to play, each of its times shown.
        auto* tabs = Child<QTabWidget>(dialog, "tcMoznosti");
        tabs->setCurrentIndex(1);
        auto* look = Child<QComboBox>(dialog, "cbDobaNeshody");
        for (int i = 0; i < look->count(); ++i) {
            look->setCurrentIndex(i);
            ExpectFits(dialog, Language());
        }
        // This loop ran upwards and left the last entry chosen, so the first is set again before
        // the dialog is accepted.
        look->setCurrentIndex(0);
        tabs->setCurrentIndex(0);
        Child<QPushButton>(dialog, "BitBtn1")->click();
        // The recorded name lets the loop over the dialogs below pass over this one, which has
        // been checked in more states than that loop would give it.
        checked << dialog.objectName();
    });
    form.Action("mmNovaHra")->trigger();
    ASSERT_TRUE(form.Board().GameRunning());
    // The clock counts in days, so 3723 seconds are turned into a fraction of one. They make 1
    // hour, 2 minutes and 3 seconds, a game time with hours in it.
    env.clock.now += 3723.0 * 1000 / MSecsPerDay;
    // The clock alone changes nothing on screen; advancing the timers by one interval lets the
    // game timer fire and show the new time.
    env.timers.advance(GameSession::GameTimerInterval);
    ExpectFits(form, Language());
    form.Action("mmPauza")->trigger();
    ASSERT_TRUE(form.Board().Paused());
    ExpectFits(form, Language());
    // The same action pauses and resumes, so the game is running again for what follows.
    form.Action("mmPauza")->trigger();

    // Every other dialog of the main window, the game history with a game in it.
    form.History().AddGame(2, form.Board().Players(), env.clock.now - 0.1, env.clock.now,
                           QStringLiteral("Kartix"));
    // An earlier second game, from 0.2 to 0.1 days before now, gets another pairing through the
    // returned entry, so the history has two kinds of game to show.
    form.History()
        .AddGame(1, form.Board().Players(), env.clock.now - 0.2, env.clock.now - 0.1,
                 QStringLiteral("Kartix"))
        ->Pairing = 2;
    form.Vysledky().SetHistory(&form.History());
    form.SitovaHra().SetCode(QStringLiteral("WWWW-WWWW"));
    // The dialog takes ownership of the finder, which offers a single listed table, so the list is
    // laid out with a row in it.
    form.SitovaHra().SetFinder(std::make_unique<ListedTables>(QList<TableOffer>{
        {QString(40, QLatin1Char('W')), QStringLiteral("10.0.0.7"), 47474, 2, 4}}));
    const std::array<QDialog*, 5> dialogs{&form.Nastaveni(), &form.KonecHry(), &form.About(),
                                          &form.Vysledky(), &form.SitovaHra()};
    for (QDialog* dialog : dialogs) {
        if (checked.contains(dialog->objectName()))
            continue;
        // This dialog is opened without a game having ended, so its time, here one hour as 1/24 of
        // a day, and its ranking are filled in by hand. The tree owns the items created with it as
        // parent.
        if (auto* end = qobject_cast<TKonecHry*>(dialog)) {
            end->lbCasHry()->setText(env.formats.DurationToText(1.0 / 24));
            for (const QString& line : form.Board().Players().RankingLines()) {
                const RankLine fields = SplitRankLine(line);
                new QTreeWidgetItem(end->lvVysledky(), {fields.rank, fields.name, fields.score});
            }
        }
        env.dialogs.modalSteps.push_back([&](QDialog& shown) { ExpectFits(shown, Language()); });
        env.dialogs.ShowModal(*dialog);
        checked << dialog->objectName();
    }
    // Each of the five dialogs adds its name once, either in the options step or in the loop.
    EXPECT_GE(checked.size(), 5);

    // The statistics with that game in the records, every tab of it.
    form.Records().AddPlayed(RecordedGame::FromHistory(*form.History().Items(0)));
    env.dialogs.modalSteps.push_back([&](QDialog& shown) {
        auto* tabs = Child<QTabWidget>(shown, "tcStatistiky");
        // Only the tab in front is visible to the check, so each is brought forward in turn.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            ExpectFits(shown, Language());
        }
        checked << shown.objectName();
    });
    form.Action("mmStatistiky")->trigger();
    // Had the dialog never opened, its step would not have run and no fault would have been
    // reported. The name proves that it did.
    EXPECT_TRUE(checked.contains(QStringLiteral("Statistiky")));

    RecordingDesktop desktop;
    HelpWindow help(desktop);
    ASSERT_TRUE(help.Open(LocalizedFile(QStringLiteral(KARTIX_RUNTIME_DIR "/kartix.chm"))));
    help.show();
    ExpectFits(help, Language());

    // This window is not modal: it is still visible after trigger() returns, so it is checked
    // directly instead of in a queued step.
    form.Action("mmCoJeNoveho")->trigger();
    ASSERT_TRUE(form.CoJeNoveho().isVisible());
    ExpectFits(form.CoJeNoveho(), Language());
}

TEST_P(WindowFit, SetMakerShowsItsTextsWholeEmptyAndWithPictures)
{
    const Translations translations(Language(), translationsFolder);
    QTemporaryDir root;
    FixedAppPaths paths;
    paths.dataFolder = root.filePath(QStringLiteral("data"));
    ScriptedDialogs dialogs;
    MakeSetWindow window(paths, dialogs);
    window.show();
    ExpectFits(window, Language());

    // More pictures than a set takes, and a file that is no picture.
    const QString pictures = root.filePath(QStringLiteral("photos"));
    QDir().mkpath(pictures);
    for (int k = 1; k <= 34; ++k) {
        QImage picture(40, 30, QImage::Format_RGB32);
        // The hue steps by 10 from 10 to 340, which stays below Qt's limit of 360 and gives every
        // picture a colour of its own.
        picture.fill(QColor::fromHsv(k * 10, 255, 255));
        ASSERT_TRUE(picture.save(QDir(pictures).filePath(QStringLiteral("photo%1.png").arg(k))));
    }
    QFile broken(QDir(pictures).filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no picture");
    // Closing writes the buffered bytes to disk before the window reads the folder.
    broken.close();
    // The window reads the pictures and makes the set in the background.
    QSignalSpy shown(&window, &MakeSetWindow::picturesShown);
    window.ShowPictures({pictures});
    // The spy was attached before the call, so a signal sent during it is already recorded. wait()
    // only notices later ones and would then run out its 60 seconds, so the list is looked at
    // first.
    ASSERT_TRUE(!shown.isEmpty() || shown.wait(60'000));
    ExpectFits(window, Language());
    QSignalSpy made(&window, &MakeSetWindow::setMade);
    window.CreateSet();
    ASSERT_TRUE(!made.isEmpty() || made.wait(60'000));
    // The first argument of the first signal must not be empty, so the last check sees the window
    // after a set was really made. The assertion above ensures that made[0] exists.
    ASSERT_FALSE(made[0][0].toString().isEmpty());
    ExpectFits(window, Language());
}

// A table hosted here: the options with the seat at another machine, and the seats it waits on
// with every kind of player, in a window of the main window's first size.
TEST_P(WindowFit, ATableHostedHereShowsItsSeatsWhole)
{
    const Translations translations(Language(), translationsFolder);
    TestPlatform env;
    QTemporaryDir data;
    env.paths.dataFolder = data.path();
    env.paths.gameFilesFolder = QStringLiteral(KARTIX_RUNTIME_DIR);
    TMainForm form(env.platform);
    form.show();
    TNastaveni& options = form.Nastaveni();
    options.SetHosting(true);
    options.SetBoard(&form.Board());
    options.SetGameInProgress(false);
    form.Board().SetPlayerCount(4);
    options.SetPlayerCountIndex(3);
    env.dialogs.modalSteps.push_back([&](QDialog& dialog) {
        // Even tabs get a seat elsewhere and odd ones a computer, so both choices are seen twice
        // over the four players.
        for (int tab = 0; tab < 4; ++tab) {
            Child<QTabBar>(dialog, "tcHraci")->setCurrentIndex(tab);
            Child<QRadioButton>(dialog, tab % 2 == 0 ? "rbJinde" : "rbPocitac")->click();
            ExpectFits(dialog, Language());
        }
    });
    env.dialogs.ShowModal(options);

    // This board is separate from the main window's, so the seats can be set up without the
    // options dialog.
    THraciPlocha board(env.timers, env.random);
    board.SetPlayerCount(4);
    board.Players().Items(0)->SetName(QStringLiteral("Eva"));
    board.Players().Items(1)->SetRole(PlayerRole::Computer);
    board.Players().Items(1)->SetLevel(4);
    board.Players().Items(1)->SetName(QStringLiteral("Adam"));
    TableHost host(board, env.timers);
    // Seats 2 and 3 are for players elsewhere, while only one name joins below, so a taken and a
    // waiting seat can be shown together beside Eva and the computer.
    host.SetRemoteSeats({2, 3});
    FakeNetwork net;
    FakeNetwork::Link link = net.NewLink();
    host.Accept(std::move(link.hostEnd));
    TableGuest guest(std::move(link.guestEnd), env.timers, {QStringLiteral("Vnuk")});
    // Messages between the two ends wait in the fake network until delivered, so the guest cannot
    // be seated before this.
    net.Deliver();
    ASSERT_TRUE(guest.Seated());
    QWidget window;
    auto* panel = new TPanel(&window);
    panel->setGeometry(0, 0, 602, 629);
    window.resize(panel->size());
    // Declared after the window, board and host it refers to, so it is destroyed before them.
    TableSeats seats(*panel, board, host, env.announcer);
    seats.SetDoor(QStringLiteral("WWWW-WWWW"), 65535);
    seats.Open();
    window.show();
    ExpectFits(window, Language());
    seats.chkPrevzit()->setChecked(true);
    ExpectFits(window, Language());
}

// Each TEST_P runs once per language. The generator puts "cs" or "en" in the test's name instead
// of a number, so a failure shows its language.
INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowFit, ::testing::Values("cs", "en"),
                         [](const auto& info) { return std::string(info.param); });
