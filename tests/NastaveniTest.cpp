// SPDX-License-Identifier: MIT
#include "NastaveniU.h"
#include "announcer/QtAnnouncer.h"
#include "core/Cp1250.h"
#include "support/AccessibleEventLog.h"
#include "support/BoardFixture.h"
#include "support/Child.h"
#include "support/QtPrinters.h"
#include "support/SetIni.h"
#include "support/UserInput.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Drives the options dialog with key and mouse events and checks what it shows, what it writes
// into the players of the board and what it announces. The fixture writes picture set folders into
// a temporary directory, builds the dialog from them and opens it either for a new game or during
// one. Edits of a player reach the board when another tab is chosen, when the number of players
// falls below the tab shown or when OK is clicked; cancelling drops those of the tab shown and
// keeps what was stored before. The tests therefore compare the controls with the board after each
// step. Tests of shortcuts and focus first wait for the window to be active.
const QString NoSetText = QStringLiteral("Není k dispozici žádná obrázková sada. Nelze zahájit hru."
                                         "\n\nChybu lze zřejmě napravit přeinstalací hry Kartix.");

// The options dialog over a board of the test world, opened the way the main window opens it.
class Nastaveni : public BoardFixture {
protected:
    void SetUp() override
    {
        // The lines below already use board, so the set-up of the base comes first.
        BoardFixture::SetUp();
        board->SetPlayerCount(1);
        board->SetBoardSize(0);
        setFolders.Add(AddSetFolder(QStringLiteral("zvirata"), "[SET]\r\nName=Zvířátka\r\n"));
        // Without a name the folder is left out of the list, so row 1 of the list is item 2 of
        // setFolders.
        setFolders.Add(AddSetFolder(QStringLiteral("bezjmena"), "[SET]\r\n"));
        // Section and key in lower case, blanks around the equals sign and quotes around the
        // value: the name must still be read as Ovoce.
        setFolders.Add(AddSetFolder(QStringLiteral("ovoce"), "[set]\r\nname = \"Ovoce\"\r\n"));
        // The list of sets is filled by the time the constructor returns, so the folders have to
        // exist before it, and a test that changes setFolders has to build the dialog again.
        dialog = std::make_unique<TNastaveni>(setFolders, env.dialogs, env.announcer);
    }

    // Writes the description in code page 1250 into a new or existing folder of that name and
    // returns its path. The caller still has to add the path to setFolders.
    QString AddSetFolder(const QString& name, const QString& setIni)
    {
        const QString path = sets.filePath(name);
        QDir().mkpath(path);
        WriteSetIni(path, EncodeCp1250(setIni));
        return path;
    }

    // Resizes the board to the number of names given. An empty string leaves that player without a
    // name, and OpenForNewGame later adds the missing ones up to four.
    void SetPlayers(std::initializer_list<QString> names)
    {
        board->SetPlayerCount(static_cast<int>(names.size()));
        int i = 0;
        for (const QString& name : names)
            board->Players().Items(i++)->SetName(name);
    }

    // "Nová hra...": the board holds four players while the dialog is open.
    void OpenForNewGame()
    {
        dialog->SetBoard(board.get());
        dialog->SetGameInProgress(false);
        // The index is one below the count, so two players give 1. It has to be read before the
        // board grows to four below.
        dialog->SetPlayerCountIndex(board->PlayerCount() - 1);
        dialog->SetBoardSizeIndex(board->BoardSize());
        board->SetPlayerCount(4);
        Show();
    }

    // "Možnosti hry..." during a game.
    void OpenDuringGame()
    {
        // Sets neither the board nor the lists: the test must have called SetBoard before,
        // directly or through OpenForNewGame, and the dialog takes the values of the running game
        // from that board.
        dialog->SetGameInProgress(true);
        Show();
    }

    // A failed ASSERT leaves just this helper, not the test that called it, and compiles only in a
    // function returning void.
    void Show()
    {
        dialog->show();
        ASSERT_TRUE(dialog->isVisible());
    }

    // The controls are looked up by object name at each call, so these helpers also work after a
    // test has replaced the dialog.
    QComboBox* Combo(const char* name) const { return Child<QComboBox>(*dialog, name); }
    QTabBar* Tabs() const { return Child<QTabBar>(*dialog, "tcHraci"); }
    QLineEdit* NameEdit() const { return Child<QLineEdit>(*dialog, "leJmenoHrace"); }
    QSlider* Level() const { return Child<QSlider>(*dialog, "tbUrovenPocitace"); }
    QLabel* LevelCaption() const { return Child<QLabel>(*dialog, "lbUrovenPocitaceCaption"); }
    QRadioButton* User() const { return Child<QRadioButton>(*dialog, "rbUzivatel"); }
    QRadioButton* Computer() const { return Child<QRadioButton>(*dialog, "rbPocitac"); }
    THrac& Player(int index) const { return *board->Players().Items(index); }

    // A mouse event can be sent to a hidden button too, so visibility is checked first; otherwise
    // a test could press what a user cannot see.
    void Click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Chosen by the static type of the argument: a radio button passed as QAbstractButton would
    // get the plain click in the middle of the widget instead.
    void Click(QRadioButton* button) { ClickRadio(button); }
    // The leading colons are needed, because the member hides the free function of the same name.
    void ClickTab(int index) { ::ClickTab(Tabs(), index); }
    void ClickOk() { Click(Child<QPushButton>(*dialog, "BitBtn1")); }
    void ClickStorno() { Click(Child<QPushButton>(*dialog, "BitBtn2")); }
    // The user picks the number of players in the list by typing its first character.
    void ChoosePlayerCount(int count)
    {
        // Works for one digit only: 3 gives the character '3', which begins the entry "3 hráči".
        QTest::keyClick(Combo("cbPocetHracu"), static_cast<char>('0' + count));
    }
    // Typing, also characters no key of a test keyboard gives.
    void Type(const QString& text)
    {
        // Goes by UTF-16 units, so a character made of two units would arrive as two separate key
        // events. Such a character has to be sent whole, as the code page test does.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, NameEdit(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
    // Selects the old name and deletes it by keys, as a user would, so the dialog sees real edits.
    // With an empty text the box stays empty.
    void ReplaceName(const QString& text)
    {
        NameEdit()->setFocus();
        QTest::keyClick(NameEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(NameEdit(), Qt::Key_Delete);
        Type(text);
    }
    // Each key press moves the slider by itself; two presses to the right from level 1 end at 3.
    void MoveLevel(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(Level(), key);
    }
    // Reads the players of the board and not the tabs, so after OpenForNewGame it gives four names
    // whatever number is chosen in the dialog.
    std::vector<QString> Names() const
    {
        std::vector<QString> names;
        for (int i = 0; i < board->Players().Count(); ++i)
            names.push_back(Player(i).Name());
        return names;
    }

    // Must stay declared before sets, whose initialiser asks it for the path. Its destructor
    // removes the folders written by the tests.
    QTemporaryDir setsFolder;
    QDir sets{setsFolder.path()};
    TIntList setFolders;
    // Declared last and so destroyed first, while the members of the base that it was given, such
    // as env, still exist.
    std::unique_ptr<TNastaveni> dialog;
};

} // namespace

TEST_F(Nastaveni, FirstOpeningShowsOneEmptyUserTabAndOkNamesAllFourPlayers)
{
    OpenForNewGame();

    // SetUp leaves one player on the board, so index 0 is preset and a single tab is shown,
    // although the board now holds four players.
    ASSERT_EQ(Tabs()->count(), 1);
    EXPECT_EQ(Tabs()->tabText(0), QStringLiteral("Hráč č.1"));
    EXPECT_EQ(NameEdit()->text(), QString());
    EXPECT_TRUE(User()->isChecked());
    EXPECT_FALSE(Computer()->isChecked());
    EXPECT_EQ(Level()->value(), 1);
    EXPECT_EQ(LevelCaption()->text(), QStringLiteral("Amatér"));
    // The level belongs to a computer player; for a user the slider, its value and its label are
    // all greyed.
    EXPECT_FALSE(Level()->isEnabled());
    EXPECT_FALSE(LevelCaption()->isEnabled());
    EXPECT_FALSE(Child<QLabel>(*dialog, "Label1")->isEnabled());

    ClickOk();

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), static_cast<int>(ModalResult::OK));
    // One player was chosen, yet the three without a tab get their default names too.
    EXPECT_EQ(Names(),
              (std::vector<QString>{QStringLiteral("Hráč č.1"), QStringLiteral("Hráč č.2"),
                                    QStringLiteral("Hráč č.3"), QStringLiteral("Hráč č.4")}));
    EXPECT_TRUE(env.dialogs.messages.empty());
}

TEST_F(Nastaveni, FewerPlayersStoreTheLeftTabAndSelectAndShowTabOne)
{
    SetPlayers({QStringLiteral("Adam"), QStringLiteral("Bára"), QStringLiteral("Cyril"),
                QStringLiteral("Dana")});
    OpenForNewGame();
    // Leaves tab 0 and loads the fourth player, the one whose tab is about to disappear.
    ClickTab(3);
    ASSERT_EQ(NameEdit()->text(), QStringLiteral("Dana"));
    ReplaceName(QStringLiteral("Dora"));
    Click(Computer());

    // Removes tabs 2 and 3 while tab 3 is shown with edits not yet stored. They must reach player
    // 3 before tab 0 is loaded, or they would be lost or land on the wrong player.
    ChoosePlayerCount(2);

    EXPECT_EQ(dialog->PlayerCountIndex(), 1);
    // Player 3 can still be asked, because a lower choice in the dialog does not shrink the board.
    EXPECT_EQ(Player(3).Name(), QStringLiteral("Dora"));
    EXPECT_EQ(Player(3).Role(), PlayerRole::Computer);
    ASSERT_EQ(Tabs()->count(), 2);
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("Adam"));
    // Adam's own role is shown again, not the Computer just chosen for the removed tab.
    EXPECT_TRUE(User()->isChecked());
    EXPECT_FALSE(Level()->isEnabled());
}

TEST_F(Nastaveni, MorePlayersAppendTabsAndTheSelectedTabKeepsWhatIsTyped)
{
    SetPlayers({QStringLiteral("Adam"), QStringLiteral("Bára")});
    OpenForNewGame();
    ClickTab(1);
    NameEdit()->setFocus();
    // Puts the cursor behind the name and drops a selection, so that X is appended and does not
    // replace the text.
    QTest::keyClick(NameEdit(), Qt::Key_End);
    Type(QStringLiteral("X"));

    // The shown tab survives this change, so its half-typed name must stay in the box and the
    // selection must not jump to the first tab.
    ChoosePlayerCount(3);

    ASSERT_EQ(Tabs()->count(), 3);
    EXPECT_EQ(Tabs()->tabText(2), QStringLiteral("Hráč č.3"));
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("BáraX"));
    EXPECT_EQ(Player(0).Name(), QStringLiteral("Adam"));
}

TEST_F(Nastaveni, ComputerRoleEnablesTheLevelAndUserRoleGreysItButKeepsIt)
{
    OpenForNewGame();

    Click(Computer());
    EXPECT_TRUE(Level()->isEnabled());
    EXPECT_TRUE(LevelCaption()->isEnabled());
    EXPECT_TRUE(Child<QLabel>(*dialog, "Label1")->isEnabled());
    // Two steps from the initial level 1 give 3, which is called Profesionál.
    MoveLevel(Qt::Key_Right, 2);
    EXPECT_EQ(LevelCaption()->text(), QStringLiteral("Profesionál"));

    Click(User());
    EXPECT_FALSE(Level()->isEnabled());
    EXPECT_FALSE(LevelCaption()->isEnabled());
    EXPECT_FALSE(Child<QLabel>(*dialog, "Label1")->isEnabled());
    EXPECT_EQ(LevelCaption()->text(), QStringLiteral("Profesionál"));

    ClickOk();
    EXPECT_EQ(Player(0).Role(), PlayerRole::User);
    // The level is stored for a user as well, so it is there again when the role goes back to
    // Computer.
    EXPECT_EQ(Player(0).Level(), 3);
}

TEST_F(Nastaveni, EachLevelShowsItsNameAndLevelZeroShowsAmaterAndIsStoredAsOne)
{
    const std::vector<std::pair<int, QString>> levels{{0, QStringLiteral("Amatér")},
                                                      {1, QStringLiteral("Amatér")},
                                                      {2, QStringLiteral("Začátečník")},
                                                      {3, QStringLiteral("Profesionál")},
                                                      {4, QStringLiteral("Mistr světa")}};
    SetPlayers({QStringLiteral("Adam"), QStringLiteral("Bára")});
    Player(0).SetRole(PlayerRole::Computer);
    Player(1).SetRole(PlayerRole::Computer);
    // The first tab gets another level than the second, so that the caption has to change on
    // coming back for the levels below 4.
    Player(0).SetLevel(4);
    OpenForNewGame();
    for (const auto& [level, name] : levels) {
        // Set while tab 0 is shown. The click on tab 1 then loads it, and the click back to tab 0
        // stores what the slider made of it.
        Player(1).SetLevel(level);
        ClickTab(1);
        // The slider starts at 1: level 0 is shown as 1 and, once the tab is left, stored as 1.
        EXPECT_EQ(Level()->value(), std::max(level, 1)) << level;
        EXPECT_EQ(LevelCaption()->text(), name) << level;
        EXPECT_TRUE(Level()->isEnabled()) << level;
        ClickTab(0);
        EXPECT_EQ(LevelCaption()->text(), QStringLiteral("Mistr světa")) << level;
        EXPECT_EQ(Player(1).Level(), std::max(level, 1)) << level;
    }
}

TEST_F(Nastaveni, OkRenamesOnlyEmptyNamesAndKeepsBlanksAsTyped)
{
    // Only three players; the fourth is added without a name by OpenForNewGame.
    SetPlayers({QStringLiteral("Adam"), QString(), QStringLiteral("Cyril")});
    OpenForNewGame();
    // Three blanks are not an empty name, so OK has to leave them, while the second and the fourth
    // player get default names.
    ReplaceName(QStringLiteral("   "));

    ClickOk();

    EXPECT_EQ(Names(), (std::vector<QString>{QStringLiteral("   "), QStringLiteral("Hráč č.2"),
                                             QStringLiteral("Cyril"), QStringLiteral("Hráč č.4")}));
}

TEST_F(Nastaveni, EveryWayOfCancellingGivesCancelAndDropsOnlyTheShownTabsEdits)
{
    // Each way carries a label for the failure messages. Esc is sent to the name box, which has to
    // pass it on to the dialog.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"Storno", [this] { ClickStorno(); }},
        {"Esc", [this] { QTest::keyClick(NameEdit(), Qt::Key_Escape); }},
        {"close box", [this] { dialog->close(); }}};
    for (const auto& [way, cancel] : ways) {
        SetPlayers({QStringLiteral("Adam"), QStringLiteral("Bára")});
        OpenForNewGame();
        ReplaceName(QString());
        // Stores the empty name of tab 0. From here on only the edit of tab 1 is still unstored,
        // and that is the one cancelling drops.
        ClickTab(1);
        ReplaceName(QStringLiteral("Běla"));

        cancel();

        EXPECT_FALSE(dialog->isVisible()) << way;
        EXPECT_EQ(dialog->result(), static_cast<int>(ModalResult::Cancel)) << way;
        // The empty names stay empty, since default names are given by OK and not by cancelling.
        EXPECT_EQ(Names(),
                  (std::vector<QString>{QString(), QStringLiteral("Bára"), QString(), QString()}))
            << way;

        // The next opening presets another number of players and selects tab 1, both from
        // code, which stores nothing of the dropped edits.
        board->SetPlayerCount(3);
        OpenForNewGame();
        EXPECT_EQ(Player(1).Name(), QStringLiteral("Bára")) << way;
        EXPECT_EQ(Tabs()->currentIndex(), 0) << way;
        EXPECT_EQ(NameEdit()->text(), QString()) << way;
        // Closes the dialog again, so that the next way starts from a hidden one.
        dialog->reject();
    }
}

TEST_F(Nastaveni, DuringAGameTheGameParametersAreLockedAndShowTheRunningGame)
{
    OpenForNewGame();
    Combo("cbPictureSets")->setFocus();
    QTest::keyClick(Combo("cbPictureSets"), Qt::Key_Down);
    // OK keeps Ovoce as the chosen set; the locked list has to show it later, during the game.
    ClickOk();
    ASSERT_EQ(dialog->SelectedPictureSet()->name, QStringLiteral("Ovoce"));
    DealUsers(3, 2);
    // Wrong on purpose: the opening during a game has to replace both with the three players and
    // the size 2 of the board.
    dialog->SetPlayerCountIndex(0);
    dialog->SetBoardSizeIndex(0);
    // Both colours are asked of the application and not of the list, whose own palette the dialog
    // changes.
    const QColor buttonFace = QApplication::palette(Combo("cbPocetHracu")).color(QPalette::Button);
    const QColor window = QApplication::palette(Combo("cbPocetHracu")).color(QPalette::Base);
    // With two equal colours the checks below could not tell a locked list from an open one.
    ASSERT_NE(buttonFace, window);

    OpenDuringGame();

    for (const char* name : {"cbPocetHracu", "cbVelikostHracihoPole", "cbPictureSets"}) {
        EXPECT_FALSE(Combo(name)->isEnabled()) << name;
        // A locked list has the face colour of a button in its Button role; an open one has the
        // Base colour there, as checked at the end.
        EXPECT_EQ(Combo(name)->palette().color(QPalette::Button), buttonFace) << name;
    }
    EXPECT_EQ(Combo("cbPocetHracu")->currentText(), QStringLiteral("3 hráči"));
    EXPECT_EQ(Combo("cbVelikostHracihoPole")->currentText(), QStringLiteral("velké - 8 x 8"));
    EXPECT_EQ(Combo("cbPictureSets")->currentText(), QStringLiteral("Ovoce"));
    EXPECT_EQ(Tabs()->count(), 3);
    // The name was given by the OK of the first opening; dealing the game did not take it away.
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("Hráč č.1"));

    ClickStorno();
    OpenForNewGame();
    for (const char* name : {"cbPocetHracu", "cbVelikostHracihoPole", "cbPictureSets"}) {
        EXPECT_TRUE(Combo(name)->isEnabled()) << name;
        EXPECT_EQ(Combo(name)->palette().color(QPalette::Button), window) << name;
    }
}

TEST_F(Nastaveni, EditsStoredByATabChangeDuringAGameStayAfterStorno)
{
    DealUsers(2);
    // OpenDuringGame does not hand over the board, and no new game was opened here before it.
    dialog->SetBoard(board.get());
    OpenDuringGame();
    ReplaceName(QStringLiteral("Eva"));
    Click(Computer());
    // End jumps to the highest level, 4.
    MoveLevel(Qt::Key_End);
    // Stores Eva, Computer and level 4 at once. Storno closes the dialog later but does not take
    // back what is already on the board.
    ClickTab(1);
    ReplaceName(QStringLiteral("Filip"));
    ClickStorno();

    EXPECT_EQ(Player(0).Name(), QStringLiteral("Eva"));
    EXPECT_EQ(Player(0).Role(), PlayerRole::Computer);
    EXPECT_EQ(Player(0).Level(), 4);
    // Filip was still only in the box when Storno was clicked, so the second player keeps the
    // empty name from the dealing.
    EXPECT_EQ(Player(1).Name(), QString());
}

TEST_F(Nastaveni, PictureSetListOffersNamedFoldersAndTellsTheChosenFolder)
{
    const QComboBox* list = Combo("cbPictureSets");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Zvířátka"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("Ovoce"));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(list->isEditable());

    OpenForNewGame();
    Combo("cbPictureSets")->setFocus();
    QTest::keyClick(Combo("cbPictureSets"), Qt::Key_Down);

    const std::optional<PictureSetEntry> chosen = dialog->SelectedPictureSet();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, QStringLiteral("Ovoce"));
    // Row 1 of the list belongs to item 2 of the folders, because the folder without a name has no
    // row. The folder must come from the entry and not from the row number.
    EXPECT_EQ(chosen->folder, setFolders.TextItem(2));
}

TEST_F(Nastaveni, WithoutPictureSetOkShowsTheErrorEveryTimeAndOnlyStornoCloses)
{
    setFolders.Clear();
    // The name {---} counts as no name, so this folder gives no row either and the list stays
    // empty.
    setFolders.Add(AddSetFolder(QStringLiteral("bezjmena"), "[SET]\r\nName={---}\r\n"));
    dialog = std::make_unique<TNastaveni>(setFolders, env.dialogs, env.announcer);
    OpenForNewGame();
    EXPECT_FALSE(dialog->SelectedPictureSet().has_value());

    ClickOk();
    // The second click shows that the refusal leaves the dialog usable and that the message is not
    // a one-time one.
    ClickOk();

    ASSERT_EQ(env.dialogs.messages.size(), 2U);
    for (const ScriptedDialogs::Message& message : env.dialogs.messages) {
        EXPECT_EQ(message.kind, ScriptedDialogs::Kind::Error);
        EXPECT_EQ(message.caption, QStringLiteral("Kartix"));
        EXPECT_EQ(message.text, NoSetText);
    }
    EXPECT_TRUE(dialog->isVisible());
    // The players are stored and named even though OK was refused.
    EXPECT_EQ(Player(3).Name(), QStringLiteral("Hráč č.4"));

    ClickStorno();
    EXPECT_EQ(dialog->result(), static_cast<int>(ModalResult::Cancel));
    env.dialogs.messages.clear();
}

TEST_F(Nastaveni, TypedCharactersOutsideCodePage1250TurnIntoQuestionMarks)
{
    OpenForNewGame();
    NameEdit()->setFocus();

    Type(QStringLiteral("Jiří☺"));
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("Jiří?"));
    QTest::keyClick(NameEdit(), Qt::Key_Home);
    // Sent as one event, because this character takes two UTF-16 units; they must become a single
    // question mark, not two.
    QTest::sendKeyEvent(QTest::Click, NameEdit(), Qt::Key_unknown, QStringLiteral("😀"),
                        Qt::NoModifier);
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("?Jiří?"));
    // The cursor stands behind the one inserted mark, although the text had to be changed on its
    // way in.
    EXPECT_EQ(NameEdit()->cursorPosition(), 1);

    ClickOk();
    EXPECT_EQ(Player(0).Name(), QStringLiteral("?Jiří?"));
}

TEST_F(Nastaveni, AcceleratorsOfTheCaptionsFocusTheirControls)
{
    OpenForNewGame();
    // The level slider is greyed for a user and could not take the focus from Alt+R.
    Click(Computer());
    dialog->activateWindow();
    // Shortcuts and the focus work only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));

    const std::vector<std::pair<Qt::Key, QWidget*>> accelerators{
        {Qt::Key_H, Combo("cbPocetHracu")},
        {Qt::Key_V, Combo("cbVelikostHracihoPole")},
        {Qt::Key_S, Combo("cbPictureSets")},
        {Qt::Key_R, Level()}};
    for (const auto& [key, control] : accelerators) {
        // Sent to the dialog and not to the control, so the focus can get there only through the
        // accelerator.
        QTest::keyClick(dialog.get(), key, Qt::AltModifier);
        EXPECT_TRUE(control->hasFocus()) << control->objectName().toStdString();
    }
}

TEST_F(Nastaveni, ALongSetNameIsShortenedInTheListButChosenWhole)
{
    // About 1900 characters. The closing mark keeps the name from ending in a blank and shows that
    // the chosen name was not cut.
    const QString longName = QStringLiteral("Velmi dlouhé jméno ").repeated(100) + u'!';
    TIntList folders;
    folders.Add(AddSetFolder(QStringLiteral("dlouha"), "[SET]\r\nName=" + longName + "\r\n"));
    TNastaveni withLongName(folders, env.dialogs, env.announcer);
    // Looked up in the local dialog; Combo would search the dialog of the fixture.
    const auto* list = withLongName.findChild<QComboBox*>(QStringLiteral("cbPictureSets"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);

    EXPECT_LT(list->itemText(0).size(), 200);
    // The last character of the shortened text is left out, since it need not come from the name;
    // the rest must be its unchanged beginning.
    EXPECT_TRUE(longName.startsWith(list->itemText(0).chopped(1)));
    EXPECT_EQ(list->itemData(0, Qt::ToolTipRole).toString(), longName);
    // The name must widen neither the list nor the dialog, however long it is.
    EXPECT_LT(list->sizeHint().width(), withLongName.screen()->availableGeometry().width() / 2);
    EXPECT_LE(withLongName.width(), 600);
    ASSERT_TRUE(withLongName.SelectedPictureSet().has_value());
    EXPECT_EQ(withLongName.SelectedPictureSet()->name, longName);
}

TEST_F(Nastaveni, ListsTellScreenReadersTheirCaptionAndValue)
{
    OpenForNewGame();
    const std::vector<std::pair<const char*, QString>> lists{
        {"cbPocetHracu", QStringLiteral("Počet hráčů:")},
        {"cbVelikostHracihoPole", QStringLiteral("Velikost hracího pole:")},
        {"cbPictureSets", QStringLiteral("Obrázková sada:")}};
    for (const auto& [name, caption] : lists) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Combo(name));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::ComboBox);
        EXPECT_EQ(list->text(QAccessible::Name), caption);
        EXPECT_EQ(list->text(QAccessible::Value), Combo(name)->currentText());
        QAccessibleTextInterface* text = list->textInterface();
        ASSERT_NE(text, nullptr) << name;
        // The value is offered as text too, for readers that ask by characters and lines instead
        // of by value.
        EXPECT_EQ(text->text(0, text->characterCount()), Combo(name)->currentText());
    }
    ChoosePlayerCount(3);
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(Combo("cbPocetHracu"))->textInterface();
    int start = -1;
    int end = -1;
    // "3 hráči" has seven characters, so its only line runs from 0 to 7. Offset 2 is the h, and
    // offset 8 lies behind the end and gives nothing.
    EXPECT_EQ(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("3 hráči"));
    EXPECT_EQ(std::pair(start, end), std::pair(0, 7));
    EXPECT_EQ(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), QStringLiteral("h"));
    EXPECT_EQ(text->textAtOffset(8, QAccessible::LineBoundary, &start, &end), QString());
}

TEST_F(Nastaveni, ListsSayTheirNewValueWhenTheArrowsChangeItInFocus)
{
    OpenForNewGame();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    for (const char* name : {"cbPocetHracu", "cbVelikostHracihoPole"}) {
        QComboBox* box = Combo(name);
        box->setFocus();
        // The count is taken just before the key, so the check finds exactly one message per
        // change, not one more from taking the focus.
        const qsizetype before = env.announcer.messages.size();
        QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(env.announcer.messages.size(), before + 1) << name;
        EXPECT_EQ(env.announcer.messages.back(), box->currentText()) << name;
        EXPECT_EQ(env.announcer.replies.back(), box->currentText())
            << name << ": an answer to the key, which the next key may cut short";
    }
    const qsizetype before = env.announcer.messages.size();
    // The list really changes here, from index 1 to 3, so the silence is not due to an unchanged
    // value.
    dialog->SetPlayerCountIndex(3);
    EXPECT_EQ(env.announcer.messages.size(), before) << "a change made by the game is not said";
}

TEST_F(Nastaveni, EveryRoleAndLevelIsSetByKeyboardAloneOnEveryTab)
{
    OpenForNewGame();
    ChoosePlayerCount(4);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Sends the key to whatever has the focus at that moment, so a wrong Tab order fails at the
    // next check of the focus.
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
    };
    Tabs()->setFocus(Qt::TabFocusReason);
    for (int tab = 0; tab < 4; ++tab) {
        // Each round ends on the tab bar, from where one arrow to the right opens the next player.
        if (tab > 0)
            key(Qt::Key_Right);
        ASSERT_EQ(Tabs()->currentIndex(), tab);
        // From the tab bar the first Tab goes to the name and the second to the chosen role.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), User()) << "tab " << tab << ": the chosen role";
        key(Qt::Key_Down);
        EXPECT_TRUE(Computer()->isChecked()) << "tab " << tab;
        key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Level());
        // Tab number tab moves the level that many times from 1, so the four players end with
        // levels 1 to 4.
        for (int step = 0; step < tab; ++step)
            key(Qt::Key_Right);
        // On the first tab the slider has not moved, so no level has been said there yet.
        if (tab > 0) {
            EXPECT_EQ(env.announcer.messages.back(), LevelCaption()->text());
        }
        key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), Computer()) << "tab " << tab << ": the chosen role";
        // Tabs 1 and 3 go back to User after their level was set, which shows that the level is
        // kept under either role.
        if (tab % 2 == 1) {
            key(Qt::Key_Up);
            EXPECT_TRUE(User()->isChecked()) << "tab " << tab;
        }
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), Tabs());
    }
    ClickOk();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Player(i).Role(), i % 2 == 1 ? PlayerRole::User : PlayerRole::Computer) << i;
        EXPECT_EQ(Player(i).Level(), i + 1) << i;
    }
}

TEST_F(Nastaveni, TwoDifferentPicturesAreRefusedForASetThatDoesNotPairThemAndTakenForOneThatDoes)
{
    const QString paired =
        AddSetFolder(QStringLiteral("cisla"), QString::fromUtf8("[SET]\r\nName=Čísla a tečky\r\n"));
    QFile partner(QDir(paired).filePath(QStringLiteral("1k.bmp")));
    // Opening the file for writing creates it. An empty 1k.bmp is enough for the set to count as
    // one with partner pictures.
    ASSERT_TRUE(partner.open(QIODevice::WriteOnly));
    setFolders.Add(paired);
    dialog = std::make_unique<TNastaveni>(setFolders, env.dialogs, env.announcer);
    OpenForNewGame();
    QComboBox* pairing = Combo("cbDvojice");
    EXPECT_EQ(dialog->PairingChoice(), Pairing::SamePictures) << "nothing changes by default";
    EXPECT_FALSE(pairing->isVisible()) << "the other ways wait on a page of their own";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pairing)->text(QAccessible::Name),
              QStringLiteral("Dvojice karet:"));

    // Index 2 is PartnerPictures, as the check of PairingChoice after the accepted OK shows.
    pairing->setCurrentIndex(2);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(pairing)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("číslici a tečky")));
    // The chosen set is still the first one, Zvířátka, which has no partner pictures.
    ClickOk();
    ASSERT_EQ(env.dialogs.messages.size(), 1U);
    EXPECT_EQ(env.dialogs.messages[0].text,
              QString::fromUtf8("Obrázková sada „Zvířátka“ nemá ke svým obrázkům druhé obrázky "
                                "dvojic.\n\nZvolte jinou sadu, nebo v Dalších možnostech jiné "
                                "dvojice karet."));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(pairing->isVisible()) << "the page of the refused choice is shown";

    // Takes the name of the folder, not the name shown in the list, which is "Čísla a tečky" here.
    ASSERT_TRUE(dialog->SelectPictureSet(QStringLiteral("cisla")));
    ClickOk();
    EXPECT_EQ(dialog->result(), static_cast<int>(ModalResult::OK));
    EXPECT_EQ(dialog->PairingChoice(), Pairing::PartnerPictures);
    EXPECT_TRUE(dialog->SelectedPictureSet()->partners);

    // A picture and its word needs nothing of the set.
    dialog->SetPairingChoice(Pairing::PictureAndWord);
    ASSERT_TRUE(dialog->SelectPictureSet(QStringLiteral("zvirata")));
    // The earlier refusal is still recorded and would fail the check for no messages below.
    env.dialogs.messages.clear();
    Show();
    ClickOk();
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_EQ(dialog->result(), static_cast<int>(ModalResult::OK));
}

TEST_F(Nastaveni, DuringAGameThePairingIsLockedAndShowsTheRunningGames)
{
    board->SetPairing(Pairing::PictureAndWord);
    dialog->SetBoard(board.get());
    // PairingChoice has to come from the board, since nothing was chosen in this dialog before.
    OpenDuringGame();
    EXPECT_FALSE(Combo("cbDvojice")->isEnabled());
    EXPECT_EQ(dialog->PairingChoice(), Pairing::PictureAndWord);
}

// The tabs are reached by their letters, and Tab goes round within the tab shown; during a game
// the ways to play cannot change.
// A screen reader names every box and the dialog around a notification, up to the nearest
// frame, before what the notification says.
TEST_F(Nastaveni, EveryListOnBothTabsSaysItsNewValueInAFrameOfItsOwn)
{
    AccessibleEventLog events;
    // The real announcer on the hand-driven timers of the fixture, so its notifications pass by
    // advance() and not by waiting.
    QtAnnouncer announcer{env.timers};
    dialog = std::make_unique<TNastaveni>(setFolders, env.dialogs, announcer);
    OpenForNewGame();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* tabs = Child<QTabWidget>(*dialog, "tcMoznosti");
    for (const char* name :
         {"cbPocetHracu", "cbVelikostHracihoPole", "cbPictureSets", "cbDobaNeshody", "cbDvojice"}) {
        QComboBox* box = Combo(name);
        // A box on the hidden page cannot take the focus, so the page that holds it is shown
        // first.
        tabs->setCurrentIndex(tabs->widget(1)->isAncestorOf(box) ? 1 : 0);
        box->setFocus();
        ASSERT_TRUE(box->hasFocus()) << name;
        // Whatever timers the previous box started within this span have fired before the next key
        // is sent.
        env.timers.advance(10'000);
        QTest::keyClick(box, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_NE(announcer.Widget(), nullptr) << name;
        QAccessibleInterface* note = QAccessible::queryAccessibleInterface(announcer.Widget());
        EXPECT_EQ(note->text(QAccessible::Name), box->currentText()) << name;
        // Going up from the notification, the frame comes first and the host around it next. The
        // frame stops a reader from naming the box and the dialog each time.
        QAccessibleInterface* around = note->parent();
        ASSERT_NE(around, nullptr) << name;
        EXPECT_EQ(around->role(), QAccessible::Border) << name << ": said as a frame";
        EXPECT_EQ(around->parent()->object(), announcer.Host()) << name;
        EXPECT_EQ(announcer.Widget()->window(), dialog.get()) << name;
    }
}

TEST_F(Nastaveni, MoreOptionsTabIsReachedByKeysAndLockedDuringAGame)
{
    OpenForNewGame();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tcMoznosti"));
    auto* faces = dialog->findChild<QCheckBox*>(QStringLiteral("chkObrazkyZeVsech"));
    ASSERT_TRUE(tabs && faces);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(faces->isChecked());
    EXPECT_EQ(Combo("cbDobaNeshody")->currentIndex(), 0) << "the standard game";

    // Alt+M and Alt+A change the page; Alt+O and Alt+D go to controls on the second one.
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(dialog.get(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(faces->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Combo("cbDobaNeshody")->hasFocus());
    QTest::keyClick(dialog.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The page has to be shown again before Alt+D, because its list is hidden with the first page
    // in front.
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(dialog.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(Combo("cbDobaNeshody")->hasFocus());
    dialog->hide();

    OpenDuringGame();
    EXPECT_FALSE(faces->isEnabled());
    EXPECT_FALSE(Combo("cbDobaNeshody")->isEnabled());
}

namespace {

// Whether the button was checked each time it got the focus, which is when a screen reader
// tells its state.
class CheckedAtFocus : public QObject {
public:
    // Watches the button without owning it. The filter sees an event before the button does, so
    // the state recorded is the one at the moment the focus arrives.
    explicit CheckedAtFocus(QRadioButton* button) : button_(button)
    {
        button->installEventFilter(this);
    }
    std::vector<bool> states;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            states.push_back(button_->isChecked());
        // Lets the event go on to the button; true would swallow the focus change under test.
        return false;
    }

private:
    QRadioButton* button_;
};

} // namespace

TEST_F(Nastaveni, RolesAreARadioGroupWhoseChosenButtonIsCheckedBeforeItHasTheFocus)
{
    OpenForNewGame();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    CheckedAtFocus user(User());
    CheckedAtFocus computer(Computer());
    User()->setFocus(Qt::TabFocusReason);
    // Drops the record of the focus set by the test itself, so that just the arrows and the
    // accelerator are counted.
    user.states.clear();
    // With two buttons each arrow goes to the other one, so Down and Right reach Computer, and Up
    // and Left come back to User.
    for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        QRadioButton* from = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        ASSERT_NE(from, nullptr);
        QTest::keyClick(from, arrow);
        QRadioButton* to = from == User() ? Computer() : User();
        EXPECT_EQ(QApplication::focusWidget(), to) << arrow;
        EXPECT_TRUE(to->isChecked()) << arrow;
        EXPECT_FALSE(from->isChecked()) << arrow;
        // The Tab stop moves along with the choice, so Tab enters the group at the checked button
        // and not at the first one.
        EXPECT_TRUE(to->focusPolicy() & Qt::TabFocus) << "the chosen role is the Tab stop";
        EXPECT_FALSE(from->focusPolicy() & Qt::TabFocus);
    }
    // The accelerator of the other role, from elsewhere in the dialog.
    NameEdit()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Computer());
    EXPECT_TRUE(Computer()->isChecked());
    // Three arrivals by Down, Right and Alt+P, and two at User by Up and Left. A false would mean
    // the focus came before the check mark.
    EXPECT_EQ(computer.states, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(user.states, (std::vector<bool>{true, true}));
    ClickOk();
    EXPECT_EQ(Player(0).Role(), PlayerRole::Computer);
}

TEST_F(Nastaveni, TheDialogAlwaysOpensOnItsFirstControl)
{
    // The new game comes again after the running one, so the locking in between must not leave a
    // wrong first control behind.
    for (const bool during : {false, true, false}) {
        SCOPED_TRACE(during ? "during a game" : "for a new game");
        if (during)
            OpenDuringGame();
        else
            OpenForNewGame();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // During a game the lists above are locked and cannot take the focus, so the tab bar is
        // the first control left.
        QWidget* first = during ? static_cast<QWidget*>(Tabs()) : Combo("cbPocetHracu");
        EXPECT_EQ(QApplication::focusWidget(), first);
        // Moves the focus away before closing; otherwise the next opening could pass merely by
        // keeping the old focus.
        Child<QPushButton>(*dialog, "BitBtn1")->setFocus(Qt::TabFocusReason);
        ClickStorno();
        ASSERT_FALSE(dialog->isVisible());
    }
}

// A player may sit at another machine only while this one hosts a table: the choice is not
// there otherwise, and the dialog keeps its size; the arrows go round three roles then.
TEST_F(Nastaveni, TheSeatAtAnotherMachineIsOfferedOnlyWhileThisMachineHosts)
{
    QRadioButton* elsewhere = Child<QRadioButton>(*dialog, "rbJinde");
    // Taken before hosting is first switched on, to be compared after it has been switched off
    // again.
    const QSize alone = dialog->size();
    OpenForNewGame();
    EXPECT_FALSE(elsewhere->isVisible());
    ClickStorno();
    // The opening left four players on the board, and the next one would preset that number
    // instead of one.
    board->SetPlayerCount(1);

    dialog->SetHosting(true);
    OpenForNewGame();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    ASSERT_TRUE(elsewhere->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(elsewhere)->text(QAccessible::Name),
              QString::fromUtf8("Na jiném počítači"));
    ChoosePlayerCount(3);
    User()->setFocus(Qt::TabFocusReason);
    // Down goes from User to Computer, to the other machine and round to User again; the last step
    // goes back from User with Up, round the other end.
    for (QRadioButton* next : {Computer(), elsewhere, User(), elsewhere}) {
        QTest::keyClick(QApplication::focusWidget(),
                        next == elsewhere && QApplication::focusWidget() == User() ? Qt::Key_Up
                                                                                   : Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_TRUE(next->isChecked());
    }
    EXPECT_FALSE(Level()->isEnabled()) << "a guest plays on its own";
    // Leaving tab 0 stores its seat as one at another machine, the choice the arrows ended on.
    ClickTab(2);
    QTest::keyClick(dialog.get(), Qt::Key_J, Qt::AltModifier);
    EXPECT_TRUE(elsewhere->isChecked());
    ClickTab(1);
    ClickRadio(Computer());
    ClickOk();
    // Seats 0 and 2 are counted from zero. On the board a remote player has the role User, so only
    // this list tells it from a person here.
    EXPECT_EQ(dialog->RemoteSeats(), (QList<int>{0, 2}));
    EXPECT_EQ(Player(0).Role(), PlayerRole::User);
    EXPECT_EQ(Player(1).Role(), PlayerRole::Computer);
    EXPECT_EQ(Player(2).Role(), PlayerRole::User);

    // During the game the seats stay: a guest's seat keeps its role, nobody here takes one.
    board->SetPlayerCount(3);
    // The board now has the three players chosen, and the dialog must show seat 0 as a guest's
    // although its role on the board is User.
    OpenDuringGame();
    EXPECT_TRUE(elsewhere->isChecked());
    EXPECT_FALSE(elsewhere->isEnabled());
    EXPECT_FALSE(User()->isEnabled());
    EXPECT_FALSE(Computer()->isEnabled());
    // A seat at this machine may still change between User and Computer during the game, but it
    // cannot be given to a guest any more.
    ClickTab(1);
    EXPECT_TRUE(Computer()->isChecked());
    EXPECT_TRUE(User()->isEnabled());
    EXPECT_FALSE(elsewhere->isEnabled());
    ClickStorno();

    dialog->SetHosting(false);
    // Switching hosting off empties the list at once, before the dialog is opened again, and gives
    // back the former size.
    EXPECT_TRUE(dialog->RemoteSeats().isEmpty());
    EXPECT_EQ(dialog->size(), alone);
    OpenForNewGame();
    EXPECT_FALSE(elsewhere->isVisible());
    EXPECT_TRUE(User()->isChecked()) << "the guest's seat is a person here again";
    ClickStorno();
}
