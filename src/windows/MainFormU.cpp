// SPDX-License-Identifier: MIT
#include "MainFormU.h"

#include "AboutU.h"
#include "CoJeNovehoU.h"
#include "GameOptions.h"
#include "GameSession.h"
#include "GuestBoard.h"
#include "GuestPictures.h"
#include "KartixApplication.h"
#include "KonecHryU.h"
#include "NastaveniU.h"
#include "Platform.h"
#include "SitovaHraU.h"
#include "StatistikyU.h"
#include "Translations.h"
#include "VysledkyU.h"
#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "controls/MenuTitles.h"
#include "controls/StatusPanel.h"
#include "core/DateTime.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"
#include "links/NetworkLinks.h"
#include "services/AppPaths.h"
#include "services/Dialogs.h"
#include "services/HelpViewer.h"
#include "session/TableGuest.h"
#include "session/TableHost.h"
#include "tls/TableCode.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Runs the main window: it builds the menu, the status bar and the panel, and passes the player's
// commands either to the session of this machine or to a guest's board at a table elsewhere. A
// guest's board exists only between JoinTable and LeaveTable, and while it does, the hint and
// speech keys go to it. Hosting a table and sitting at one exclude each other, so each way in
// first closes the other. Dialogs are made at first use and kept. The session reports back through
// the GameSessionView that this window implements.
constexpr std::array<int, 4> StatusPanelWidths{105, 100, 155, 200};
// How much of a kept window must lie on a screen for the player to catch it there.
constexpr QSize ReachablePart(100, 50);

// The screen on which enough of the window lies to grab it, if any.
const QScreen* ScreenShowing(const QRect& window)
{
    // Each screen is judged alone, without its taskbars. On a screen 1920 wide, a window 800 wide
    // with its left edge at 1800 shows 120 and passes; at 1850 it shows 70 and fails. A window
    // smaller than the required part must be visible whole.
    for (const QScreen* display : QGuiApplication::screens()) {
        const QRect visible = window.intersected(display->availableGeometry());
        if (visible.width() >= std::min(ReachablePart.width(), window.width()) &&
            visible.height() >= std::min(ReachablePart.height(), window.height()))
            return display;
    }
    return nullptr;
}

// What the options dialog has chosen; nothing while it offers no picture set.
std::optional<GameOptions> ChosenOptions(const TNastaveni& options)
{
    const std::optional<PictureSetEntry> chosen = options.SelectedPictureSet();
    if (!chosen)
        return std::nullopt;
    // The dialog counts players from zero, so index 1 means 2 players, while the board size is
    // passed on as its index. The cast of the miss look needs the dialog's choices in the order of
    // the enumeration.
    return GameOptions{*chosen,
                       options.PlayerCountIndex() + 1,
                       options.BoardSizeIndex(),
                       options.PairingChoice(),
                       options.FacesFromWholeSet(),
                       static_cast<THraciPlocha::MissLook>(options.MissLookIndex()),
                       options.RemoteSeats()};
}

} // namespace

TMainForm::TMainForm(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), setupStore_(platform.paths.SetupFile()),
      panel_(new TPanel(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kartix"));
    // Only the first problem with the setup file is told. The flag is set before the warning
    // opens, so another problem arising while it is on the screen opens no second one.
    setupStore_.OnProblem = [this](const QString& text) {
        if (!std::exchange(setupProblemTold_, true))
            platform_.dialogs.Warning(this, text, QStringLiteral("Kartix"));
    };
    setMinimumSize(300, 300);

    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setLineWidth(2);
    panel_->setAutoFillBackground(true);
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    palette.setColor(QPalette::BrightText, QColor(230, 230, 230));
    panel_->setPalette(palette);
    setCentralWidget(panel_);
    CreateMenu();
    // Takes the shortcut and the captions from the menu, so the menu must exist by now.
    ShowFirstGameHint();
    CreateStatusBar();
    CreateSpeechKeys();

    // The session is given the panel, and the kept setup goes both to the session and to the
    // menu's check marks, hence this order after everything above.
    FormCreate();
    ApplyKeptSetup();

    // Comes last, as the size hints are complete only with the status panels and the menus in
    // place.
    resize(std::max(602, statusBar()->sizeHint().width()), menuBar()->sizeHint().height() + 629);
}

TMainForm::~TMainForm()
{
    // Done in the destructor's body, while the panel and the other child widgets still exist: the
    // base class frees them later.
    FormDestroy();
}

void TMainForm::CreateMenu()
{
    QMenu* game = menuBar()->addMenu(tr("&Hra"));
    game->setObjectName(QStringLiteral("Hra1"));
    AddAction(game, "mmNovaHra", tr("&Nová hra..."), QKeySequence(Qt::CTRL | Qt::Key_N),
              &TMainForm::mmNovaHraClick);
    AddAction(game, "mmPrerusitHru", tr("&Přerušit aktuální hru"), {},
              &TMainForm::mmPrerusitHruClick);
    AddAction(game, "mmHratPoSiti", tr("H&rát po síti…"), {}, &TMainForm::mmHratPoSitiClick);
    // Only while this machine hosts a table.
    AddAction(game, "mmUkoncitStul", tr("&Ukončit stůl"), {}, &TMainForm::mmUkoncitStulClick)
        ->setVisible(false);
    game->addSeparator()->setObjectName(QStringLiteral("N4"));
    AddAction(game, "mmNastaveni", tr("&Možnosti hry..."), {}, &TMainForm::mmNastaveniClick);
    AddAction(game, "mmNahodnaNapoveda", tr("Ná&hodná nápověda"), QKeySequence(Qt::Key_F5),
              &TMainForm::mmNahodnaNapovedaClick);
    // P is taken by nothing else: the board's keys are the arrows, Home, End, Space and Enter.
    AddAction(game, "mmPauza", tr("P&auza"), QKeySequence(Qt::Key_P), &TMainForm::mmPauzaClick);
    game->addSeparator()->setObjectName(QStringLiteral("N2"));
    AddAction(game, "mmVysledkyHry", tr("Přehled &odehraných her..."), {},
              &TMainForm::mmVysledkyHryClick);
    AddAction(game, "mmStatistiky", tr("&Statistiky..."), {}, &TMainForm::mmStatistikyClick);
    game->addSeparator()->setObjectName(QStringLiteral("N5"));
    QAction* sounds = AddAction(game, "mmZvuky", tr("&Zvuky"), {}, &TMainForm::mmZvukyClick);
    sounds->setCheckable(true);
    sounds->setChecked(true);
    AddAction(game, "mmCelaObrazovka", tr("&Celá obrazovka"), QKeySequence(Qt::Key_F11),
              &TMainForm::mmCelaObrazovkaClick)
        ->setCheckable(true);
    // A player who listens to the game hears each card of a computer before the next.
    QAction* waits = game->addAction(tr("Počítač čeká, až &dozní řeč"));
    waits->setObjectName(QStringLiteral("mmPocitacCeka"));
    waits->setCheckable(true);
    // Listens to triggered, which only the player's own click sends. ShowComputerWaits changes the
    // check mark with setChecked, which does not send it, so following the screen reader is not
    // stored as the player's choice.
    connect(waits, &QAction::triggered, this, [this](bool on) {
        session_->SetComputerWaitsForSpeech(on);
        setupStore_.WriteComputerWaitsForSpeech(on);
    });
    // Until the player chooses, it follows whether a screen reader listens, which may start
    // after the game.
    connect(game, &QMenu::aboutToShow, this, [this] { ShowComputerWaits(); });
    game->addSeparator()->setObjectName(QStringLiteral("N1"));
    // Ctrl+Q beside Alt+F4, as every desktop's programs quit.
    AddAction(game, "mmKonec", tr("&Konec"), QKeySequence(Qt::ALT | Qt::Key_F4),
              &TMainForm::mmKonecClick)
        ->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)});

    QMenu* help = menuBar()->addMenu(tr("&Nápověda"));
    help->setObjectName(QStringLiteral("Npovda1"));
    AddAction(help, "mmNapoveda", tr("&Nápověda"), QKeySequence(Qt::Key_F1),
              &TMainForm::mmNapovedaClick);
    AddAction(help, "mmCoJeNoveho", tr("&Co je nového?"), {}, &TMainForm::mmCoJeNovehoClick);
    help->addSeparator()->setObjectName(QStringLiteral("N3"));
    AddAction(help, "mmOAplikaci", tr("&O aplikaci..."), {}, &TMainForm::mmOAplikaciClick);
    TellMenuTitles(*menuBar());
}

// The shortcut and the menu path as the menu shows them, in the language of the interface.
void TMainForm::ShowFirstGameHint()
{
    const QAction* newGame = Action("mmNovaHra");
    // Drops the mark of the access key: "&Nová hra..." becomes "Nová hra...".
    const auto plain = [](QString caption) { return caption.remove(u'&'); };
    // The menu named in the hint is the first one in the bar, so the game menu has to stay first.
    panel_->SetHint(tr("Novou hru začnete klávesami %1 nebo v nabídce %2 → %3")
                        .arg(newGame->shortcut().toString(QKeySequence::NativeText),
                             plain(menuBar()->actions().first()->text()), plain(newGame->text())));
}

// The name becomes the object name by which Action finds the entry later; it is no text for the
// player and is not translated.
QAction* TMainForm::AddAction(QMenu* menu, const char* name, const QString& caption,
                              const QKeySequence& shortcut, void (TMainForm::*handler)())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // Shortcuts work while the window has the focus, also with the menu closed.
    addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { KartixApplication::Guard([this, handler] { (this->*handler)(); }); });
    return action;
}

// Keys for a player who cannot see the board, and F10 into the menu bar as on every desktop. S and
// T are taken by nothing else here, neither by the screen reader nor by the desktop.
void TMainForm::CreateSpeechKeys()
{
    // These actions belong to the window alone and stand in no menu, so adding them to it is what
    // makes their keys work.
    const auto add = [this](const char* name, const QKeySequence& key, auto handler) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        addAction(action);
        connect(action, &QAction::triggered, this,
                [handler] { KartixApplication::Guard(handler); });
    };
    add("actMenuBar", QKeySequence(Qt::Key_F10), [this] { OpenMenuBar(); });
    add("actStavHry", QKeySequence(Qt::Key_S), [this] {
        // Asked at each key press, not when the action is made, since the guest's board comes and
        // goes with the table.
        if (guestBoard_)
            guestBoard_->SpeakStatus();
        else
            session_->SpeakStatus();
    });
    add("actPosledniTah", QKeySequence(Qt::Key_T), [this] {
        if (guestBoard_)
            guestBoard_->RepeatLastTurn();
        else
            session_->RepeatLastTurn();
    });
}

void TMainForm::OpenMenuBar()
{
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty())
        menuBar()->setActiveAction(menus.first());
}

// The kept choices are put in only when the dialog is made; after that it holds what the player
// last chose in it. The first call must come after FormCreate and ApplyKeptSetup, which fill the
// folders and the kept values read here.
TNastaveni& TMainForm::Nastaveni()
{
    if (!nastaveni_) {
        nastaveni_ = new TNastaveni(setFolders_, platform_.dialogs, platform_.announcer, this);
        if (!keptPictureSet_.isEmpty())
            nastaveni_->SelectPictureSet(keptPictureSet_);
        nastaveni_->SetPairingChoice(static_cast<Pairing>(keptWays_.pairing));
        nastaveni_->SetFacesFromWholeSet(keptWays_.facesFromWholeSet);
        nastaveni_->SetMissLookIndex(keptWays_.missLook);
    }
    return *nastaveni_;
}

// Made at the first call and kept for the next ones, like the dialogs below. This window is the
// parent and frees it, so callers must not delete it.
TKonecHry& TMainForm::KonecHry()
{
    if (!konecHry_)
        konecHry_ = new TKonecHry(this);
    return *konecHry_;
}

TSitovaHra& TMainForm::SitovaHra()
{
    if (!sitovaHra_)
        sitovaHra_ = new TSitovaHra(this);
    return *sitovaHra_;
}

TAbout& TMainForm::About()
{
    if (!about_)
        about_ = new TAbout(platform_.desktop, this);
    return *about_;
}

TCoJeNoveho& TMainForm::CoJeNoveho()
{
    if (!coJeNoveho_)
        coJeNoveho_ = new TCoJeNoveho(this);
    return *coJeNoveho_;
}

TVysledky& TMainForm::Vysledky()
{
    if (!vysledky_)
        vysledky_ = new TVysledky(platform_.formats, platform_.dialogs, this);
    return *vysledky_;
}

TStatistiky& TMainForm::Statistiky()
{
    if (!statistiky_)
        statistiky_ = new TStatistiky(platform_.formats, platform_.dialogs, this);
    return *statistiky_;
}

// Searches all descendants by object name and gives nullptr for a name not found. Most callers use
// the result unchecked, so renaming an action means changing each place that asks for it.
QAction* TMainForm::Action(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

bool TMainForm::ComputerWaitsForSpeech() const
{
    return session_->ComputerWaitsForSpeech();
}

// Shows the session's present state, whether the player chose it or it follows the screen reader.
void TMainForm::ShowComputerWaits()
{
    Action("mmPocitacCeka")->setChecked(session_->ComputerWaitsForSpeech());
}

void TMainForm::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setAccessibleName(tr("Stavový řádek"));
    const std::array<QString, 4> texts{tr("Čas hry:"), tr("Zbývá karet:"), tr("Skóre hráčů:"),
                                       tr("Aktivní hráč:")};
    // The longest texts of a usual game, so that the panels never cut them short whatever the
    // desktop's font.
    const std::array<QString, 4> widest{
        GameSession::GameTimeText(platform_.formats.DurationToText(0.5)),
        GameSession::CardsLeftText(QStringLiteral("64")),
        GameSession::ScoresText(QStringLiteral("32 : 32 : 32 : 32")),
        GameSession::ActivePlayerText(QStringLiteral("4"), TNastaveni::tr("Hráč č.%1").arg(4),
                                      GameSession::RoleText(false))};
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        auto* label = new StatusPanel(texts[i], bar);
        label->setObjectName(QStringLiteral("sbPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The text's width plus the frame and margin on both sides and 8 to spare. With a text of
        // 120, a frame of 1 and no margin this is 130, which wins over the 105 of the first panel;
        // a text of 80 would give 90 and leave 105.
        const int needed = label->fontMetrics().horizontalAdvance(widest[i]) +
                           2 * label->frameWidth() + 2 * label->margin() + 8;
        label->setMinimumWidth(std::max(StatusPanelWidths[i], needed));
        // Only the last panel has a stretch factor, so it takes the spare width of the window.
        bar->addWidget(label, i + 1 == statusPanels_.size() ? 1 : 0);
        statusPanels_[i] = label;
    }
}

QString TMainForm::StatusText(int panel) const
{
    return statusPanels_.at(panel)->text();
}

void TMainForm::ShowStatus(StatusField field, const QString& text)
{
    // The field's number is the panel's index, so the enumeration has to keep the order of the
    // texts in CreateStatusBar.
    statusPanels_.at(static_cast<std::size_t>(field))->setText(text);
}

THraciPlocha& TMainForm::Board() const
{
    return session_->Board();
}

BoardView& TMainForm::View() const
{
    return session_->View();
}

TVysledkyHry& TMainForm::History() const
{
    return session_->History();
}

GameRecords& TMainForm::Records() const
{
    return session_->Records();
}

void TMainForm::FormCreate()
{
    // The session knows this window only through this interface.
    GameSessionView& view = *this;
    session_ = std::make_unique<GameSession>(platform_, setupStore_, *panel_, view);
    // Set before a table can be opened, so that closing one, from whatever cause, also cleans up
    // this window.
    session_->OnTableClosed = [this] { TableClosed(); };
    // The installed sets first, then the player's own.
    ScanSetFolders(QStringList{platform_.paths.GameFile(QStringLiteral("sets/")),
                               platform_.paths.UserSetsFolder()},
                   setFolders_);
}

void TMainForm::FormDestroy()
{
    // Users go before what they use: the guest's board refers to the guest, and the door's
    // callback holds a reference to the host that the session gave out.
    guestBoard_.reset();
    guest_.reset();
    tableDoor_.reset();
    session_.reset();
    setFolders_.Clear();
}

// The commands for a running game of this machine change together. At a table elsewhere only the
// hint is switched on, by the handler JoinTable sets for a new deal.
void TMainForm::EnableGameMenus(bool enabled)
{
    Action("mmNastaveni")->setEnabled(enabled);
    Action("mmNahodnaNapoveda")->setEnabled(enabled);
    Action("mmPrerusitHru")->setEnabled(enabled);
    Action("mmPauza")->setEnabled(enabled);
}

void TMainForm::ApplyKeptSetup()
{
    const KeptSetup setup = setupStore_.Read();
    session_->ApplyKeptGame(setup.game);
    // Held back until the options dialog is first made, which takes them over; the window's place
    // below waits for PlaceOnScreen in the same way.
    keptPictureSet_ = setup.game.pictureSet;
    keptWays_ = setup.game;
    keptWindow_ = setup.window;
    session_->SetSoundsEnabled(setup.sounds);
    Action("mmZvuky")->setChecked(setup.sounds);
    session_->SetComputerWaitsForSpeech(setup.computerWaitsForSpeech);
    ShowComputerWaits();
}

void TMainForm::PlaceOnScreen()
{
    if (const std::optional<KeptWindow>& kept = keptWindow_) {
        if (const QScreen* display = ScreenShowing(kept->geometry)) {
            // The position is kept and only the size is limited: 2000 x 1200 on a screen with 1920
            // x 1040 available becomes 1920 x 1040.
            setGeometry(QRect(kept->geometry.topLeft(),
                              kept->geometry.size().boundedTo(display->availableSize())));
            // Comes after the geometry, so that the window has its kept size to return to when it
            // is no longer maximized.
            if (kept->maximized)
                setWindowState(windowState() | Qt::WindowMaximized);
            return;
        }
    }
    // Without a kept window, or with one that no screen shows well enough, the present size is
    // centred.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Asked before anything is changed, so a refusal leaves the table and the window as they were.
    if (!ConfirmLeavingTable(LeaveTableQuestion())) {
        event->ignore();
        return;
    }
    LeaveTable();
    // A maximized or full-screen window stores the geometry it would return to, not the one that
    // fills the screen. Full screen itself is not stored, only whether the window is maximized.
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    setupStore_.WriteWindow({normal ? geometry() : normalGeometry(), isMaximized()});
    QMainWindow::closeEvent(event);
}

void TMainForm::changeEvent(QEvent* event)
{
    // Change events come already while the constructor runs, for instance for the window's title,
    // when the menu and this action do not exist yet. setChecked does not send triggered, so the
    // full-screen command is not run again from here.
    QMainWindow::changeEvent(event);
    // Also when the window manager leaves full screen by itself.
    if (QAction* fullScreen = Action("mmCelaObrazovka");
        fullScreen && event->type() == QEvent::WindowStateChange)
        fullScreen->setChecked(isFullScreen());
}

bool TMainForm::PlayAgain(const QString& duration, const QStringList& rankingLines)
{
    TKonecHry& end = KonecHry();
    // The same dialog may have hidden the button after a game at a table elsewhere.
    end.SetPlayAgainOffered(true);
    end.SetDuration(duration);
    end.SetRanking(rankingLines);
    // Any other result, from OK or the close box, means no further game.
    return platform_.dialogs.ShowModal(end) == ModalResult::Retry;
}

void TMainForm::ShowPictureProgress(int loaded, int total)
{
    // The first call of a load makes the bar and fixes its range; later calls only move it, until
    // HidePictureProgress removes it.
    if (!pictureProgress_) {
        pictureProgress_ = new QProgressBar(panel_);
        pictureProgress_->setObjectName(QStringLiteral("pbLoadingPictures"));
        pictureProgress_->setRange(0, total);
        pictureProgress_->setFormat(tr("Načítání obrázků: %v z %m"));
        const QSize size(std::min(panel_->width(), 360), pictureProgress_->sizeHint().height());
        // Centred in the panel: in one of 600 x 500, whose centre is 299, 249, a bar of 360 x 20
        // starts at 119, 239.
        pictureProgress_->setGeometry(
            QRect(panel_->rect().center() - QPoint(size.width(), size.height()) / 2, size));
        pictureProgress_->show();
        pictureProgress_->setValue(loaded);
        // Paints at once, as no event loop runs during the load; a mere request to update would
        // wait until it is over. The first time the whole window is painted, later only the bar.
        repaint();
        return;
    }
    pictureProgress_->setValue(loaded);
    pictureProgress_->repaint();
}

void TMainForm::HidePictureProgress()
{
    // The pointer is cleared along with the bar, so the next load makes a new one. Without a bar
    // this does nothing, as after a load too short to show one.
    delete std::exchange(pictureProgress_, nullptr);
}

void TMainForm::mmNovaHraClick()
{
    // Asks only about a game at a table elsewhere; a running game of this machine has its own
    // question below.
    if (!ConfirmLeavingTable(NewGameQuestion()))
        return;
    LeaveTable();
    if (session_->GameRunning()) {
        if (!platform_.dialogs.Question(this, NewGameQuestion(), QStringLiteral("Kartix")))
            return;
        // The game is given up before the options open, not when they are accepted.
        session_->AbandonGame();
    }
    THraciPlocha& board = session_->Board();
    TNastaveni& options = Nastaveni();
    options.SetBoard(&board);
    options.SetGameInProgress(false);
    options.SetHosting(session_->Host() != nullptr);
    // Read before the count is raised below, so the dialog opens with the real number of players.
    options.SetPlayerCountIndex(board.PlayerCount() - 1);
    options.SetBoardSizeIndex(board.BoardSize());
    const int previousCount = board.PlayerCount();
    // The board has four players for as long as the dialog is open. A board of 2 opens the dialog
    // at index 1, goes to 4 here, and is set back to 2 if the dialog is cancelled.
    board.SetPlayerCount(4);
    if (platform_.dialogs.ShowModal(options) != ModalResult::OK) {
        board.SetPlayerCount(previousCount);
        return;
    }
    if (const std::optional<GameOptions> chosen = ChosenOptions(options))
        session_->StartGame(*chosen);
}

QString TMainForm::NewGameQuestion()
{
    return tr("Právě probíhá hra. Pokud chcete zahájit novou hru, musíte tuto "
              "přerušit.\n\nOpravdu zahájit novou hru?");
}

QString TMainForm::LeaveTableQuestion()
{
    return tr("Právě probíhá hra u stolu jinde. Pokud od stolu odejdete, hra se na tomto "
              "počítači nezapíše.\n\nOpravdu odejít od stolu?");
}

bool TMainForm::ConfirmLeavingTable(const QString& question)
{
    // No question is needed without a guest, between games, or once the link has ended. The caller
    // gives the question, as it names what the player is about to do.
    if (!guest_ || !guest_->GameRunning() || guest_->IsEnded())
        return true;
    return platform_.dialogs.Question(this, question, QStringLiteral("Kartix"));
}

void TMainForm::mmHratPoSitiClick()
{
    // Only the permission is asked here. The table is left in HostTable or JoinTable, so
    // cancelling the dialog keeps the player seated.
    if (!ConfirmLeavingTable(LeaveTableQuestion()))
        return;
    TSitovaHra& dialog = SitovaHra();
    // A new code for every table, so that one told for an earlier table lets nobody in,
    // unless the player keeps one of their own.
    const QString kept = TableCode::FromEnvironment();
    dialog.SetCode(kept.isEmpty() ? TableCode::Generate() : kept);
    dialog.SetFinder(platform_.links.Browse());
    if (platform_.dialogs.ShowModal(dialog) != ModalResult::OK)
        return;
    if (dialog.Hosting()) {
        // The host's code is the one the dialog displays, while a guest's below is the one entered
        // for the other table.
        HostTable(dialog.lbKod()->text(), dialog.Port());
        return;
    }
    JoinTable(platform_.links.Connect(dialog.Address(), dialog.Port(), dialog.Code()),
              dialog.PlayerName());
}

void TMainForm::HostTable(const QString& code, quint16 port)
{
    LeaveTable();
    // One table at a time: the new one takes the port.
    session_->CloseTable();
    QString error;
    // On failure the result is null and error holds the reason for the message. The earlier table
    // is closed by then and stays closed.
    std::unique_ptr<TableDoor> door = platform_.links.Open(port, code, platform_.timers, error);
    if (!door) {
        platform_.dialogs.Error(
            this, tr("Stůl se nepodařilo založit na portu %1: %2").arg(port).arg(error),
            QStringLiteral("Kartix"));
        return;
    }
    TableHost& host = session_->HostTable();
    // The callback keeps a reference to the session's host, so the door must not outlive it;
    // TableClosed and FormDestroy free the door.
    door->OnGuest = [&host](std::unique_ptr<Connection> link) { host.Accept(std::move(link)); };
    tableDoor_ = std::move(door);
    // Shows the port that the door reports, not the one asked for.
    setWindowTitle(tr("Kartix – stůl %1, port %2").arg(code).arg(tableDoor_->Port()));
    session_->SetTableDoor(code, tableDoor_->Port());
    Action("mmUkoncitStul")->setVisible(true);
    // Returns only when the options dialog is closed. The door already has its callback, so a
    // guest can be taken in while the player is still choosing.
    mmNovaHraClick();
    // A table is opened for a game: without one chosen, nobody is waited for.
    if (!session_->TableWaiting())
        session_->CloseTable();
}

void TMainForm::mmUkoncitStulClick()
{
    // Without a running game the table closes unasked.
    if (session_->GameRunning() &&
        !platform_.dialogs.Question(
            this,
            tr("Právě probíhá hra. Pokud stůl ukončíte, hra skončí a hosté odejdou.\n\n"
               "Opravdu ukončit stůl?"),
            QStringLiteral("Kartix")))
        return;
    session_->CloseTable();
}

void TMainForm::TableClosed()
{
    // Takes back what HostTable set up: the door, the title and the menu entry.
    tableDoor_.reset();
    setWindowTitle(QStringLiteral("Kartix"));
    Action("mmUkoncitStul")->setVisible(false);
    // The hint is for an empty panel; cards of a game still lying there keep their place.
    if (session_->Board().Cards().Count() == 0)
        ShowFirstGameHint();
}

void TMainForm::JoinTable(std::unique_ptr<Connection> link, const QString& name)
{
    // Whatever held the panel or a table goes first: an earlier table elsewhere, this machine's
    // own table, then its running game.
    LeaveTable();
    session_->CloseTable();
    if (session_->GameRunning())
        session_->StopSession();
    // The cards of this machine's last game go from the panel the table's cards take.
    session_->Board().Cards().Clear();
    panel_->SetHint({});
    // The guest is made before its board, which keeps a reference to it; LeaveTable frees them in
    // the opposite order. One name in the list means one player from this machine.
    guest_ = std::make_unique<TableGuest>(std::move(link), platform_.timers, QStringList{name});
    guestBoard_ = std::make_unique<GuestBoard>(
        *guest_, platform_.timers, *panel_, static_cast<GameSessionView&>(*this),
        platform_.announcer, platform_.sounds, platform_.formats);
    // Kept from table to table, so digests already computed and the loaded set serve the next
    // table too.
    if (!guestPictures_)
        guestPictures_ =
            std::make_unique<GuestPictures>(setFolders_, static_cast<GameSessionView&>(*this));
    guestBoard_->SetPictures(guestPictures_.get());
    guestBoard_->SetSoundsEnabled(Action("mmZvuky")->isChecked());
    guestBoard_->OnNewGame = [this] {
        // The start is taken from this machine's clock when the deal arrives, and GuestGameOver
        // counts from it.
        guestGameStart_ = platform_.clock.Now();
        Action("mmNahodnaNapoveda")->setEnabled(true);
    };
    guestBoard_->OnLatencyChanged = [this](int ms) { ShowLatency(ms); };
    guestBoard_->OnGameOver = [this](const QStringList& ranking) { GuestGameOver(ranking); };
    guestBoard_->OnEnded = [this](const QString& message) {
        // The guest is not freed inside its own notification.
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                // The table is gone before the message opens, as the modal dialog runs an event
                // loop. The message was captured by value, because the reference may no longer be
                // valid when this queued call runs.
                LeaveTable();
                platform_.dialogs.Error(this, message, QStringLiteral("Kartix"));
            },
            Qt::QueuedConnection);
    };
    // The keys for the cards work at once, without a click on the panel.
    panel_->setFocus(Qt::OtherFocusReason);
}

void TMainForm::GuestGameOver(const QStringList& ranking)
{
    // There is nothing to hint at until the host deals again, which switches it back on.
    Action("mmNahodnaNapoveda")->setEnabled(false);
    // The time played as the host counts it, without its pauses, when it tells it.
    const double end = guest_->GameClockMs() >= 0 ? guestGameStart_ + guestBoard_->TimePlayed()
                                                  : platform_.clock.Now();
    // The session stores the game and returns the news of the records, which the guest's board
    // then tells.
    guestBoard_->TellRecords(session_->RecordTableGame(guest_->BoardSize(), guest_->Players(),
                                                       guestGameStart_, end, guest_->SetName()));
    // Read now and captured by value: the guest's board may be freed before the queued call runs.
    const QString duration = guestBoard_->ElapsedTime();
    // Shown once the guest has taken in the end, not inside its notification.
    QMetaObject::invokeMethod(
        this,
        [this, duration, ranking] {
            TKonecHry& dialog = KonecHry();
            // The next game is the host's to deal.
            dialog.SetPlayAgainOffered(false);
            dialog.SetDuration(duration);
            dialog.SetRanking(ranking);
            platform_.dialogs.ShowModal(dialog);
        },
        Qt::QueuedConnection);
}

void TMainForm::LeaveTable()
{
    // Lets callers use this without asking first whether there is a table.
    if (!guest_)
        return;
    // The host is told only while the link lasts; after its end there is nobody to tell.
    if (!guest_->IsEnded())
        guest_->Leave();
    // Before the guest, to which the board keeps a reference.
    guestBoard_.reset();
    guest_.reset();
    // There is no such panel if the host never measured a round trip.
    delete std::exchange(latencyPanel_, nullptr);
    // The hint follows this machine's own session again.
    Action("mmNahodnaNapoveda")->setEnabled(session_->GameRunning());
    // The panel's resizing lays the session's cards out again, as before the table.
    panel_->OnResize = [view = &session_->View()] { view->Relayout(); };
}

void TMainForm::ShowLatency(int ms)
{
    // Made at the first measurement, so the panel appears only at a table that tells its response
    // time. The window may widen for it here, but LeaveTable does not narrow it again.
    if (!latencyPanel_) {
        latencyPanel_ = new StatusPanel(GuestBoard::LatencyText(ms), statusBar());
        latencyPanel_->setObjectName(QStringLiteral("sbOdezva"));
        latencyPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        latencyPanel_->setAccessibleDescription(tr("Doba odezvy stolu"));
        statusBar()->addPermanentWidget(latencyPanel_);
        latencyPanel_->show();
        // The window widens for the new panel as it is made wide enough for the others.
        if (const int needed = statusBar()->sizeHint().width(); needed > width())
            resize(needed, height());
    }
    latencyPanel_->setText(GuestBoard::LatencyText(ms));
}

void TMainForm::mmPrerusitHruClick()
{
    if (platform_.dialogs.Question(this, tr("Opravdu přerušit aktuální hru?"),
                                   QStringLiteral("Kartix")))
        session_->StopSession();
}

void TMainForm::mmNastaveniClick()
{
    TNastaveni& options = Nastaveni();
    // The same dialog as for a new game, told that one is running. Here only the edited players
    // are taken over; the other choices are not read until a game is started.
    options.SetGameInProgress(true);
    options.SetHosting(session_->Host() != nullptr);
    if (platform_.dialogs.ShowModal(options) == ModalResult::OK)
        session_->PlayersEdited();
}

void TMainForm::mmNahodnaNapovedaClick()
{
    // At a table elsewhere the hint has to come from the guest's board, as this machine's session
    // has no cards in play.
    if (guestBoard_) {
        guestBoard_->RandomHint();
        return;
    }
    session_->RandomHint();
}

void TMainForm::mmPauzaClick()
{
    // Acts on this machine's session only. At a table elsewhere the pause is the host's, and the
    // guest's board merely follows it.
    if (session_->Paused())
        session_->Resume();
    else
        session_->Pause();
}

void TMainForm::mmVysledkyHryClick()
{
    TVysledky& history = Vysledky();
    // Given before each showing; the dialog gets a pointer, and the history stays the session's.
    history.SetHistory(&session_->History());
    platform_.dialogs.ShowModal(history);
}

void TMainForm::mmStatistikyClick()
{
    TStatistiky& statistics = Statistiky();
    // Clearing goes through the session, which owns the records, and its result is returned to the
    // dialog.
    statistics.SetData(&session_->Records(), &session_->History(),
                       [this] { return session_->ClearRecords(); });
    platform_.dialogs.ShowModal(statistics);
}

void TMainForm::mmZvukyClick()
{
    // A checkable action has already changed when it is triggered, so this is the new state.
    const bool on = Action("mmZvuky")->isChecked();
    // Set also while a guest's board is up, so that the choice still holds after the table is
    // left.
    session_->SetSoundsEnabled(on);
    if (guestBoard_)
        guestBoard_->SetSoundsEnabled(on);
    setupStore_.WriteSounds(on);
}

// The board lays itself out again as on any other resize.
void TMainForm::mmCelaObrazovkaClick()
{
    // Changes only the full-screen flag: a maximized window stays marked as maximized and returns
    // to that.
    setWindowState(Action("mmCelaObrazovka")->isChecked() ? windowState() | Qt::WindowFullScreen
                                                          : windowState() & ~Qt::WindowFullScreen);
}

void TMainForm::mmKonecClick()
{
    // Goes through closeEvent, so the question about leaving a table and the storing of the window
    // apply here too.
    close();
}

void TMainForm::mmNapovedaClick()
{
    platform_.help.ShowHelp(LocalizedFile(platform_.paths.GameFile(QStringLiteral("kartix.chm"))));
}

// The list is read anew each time, so that it is the one of the interface's language.
void TMainForm::mmCoJeNovehoClick()
{
    const QString path = LocalizedFile(platform_.paths.GameFile(QStringLiteral("whatsnew.txt")));
    QFile file(path);
    // Text mode turns Windows line ends into single ones; a failure names the path and the
    // system's reason, and no dialog with the list opens.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        platform_.dialogs.Error(this,
                                tr("Seznam změn „%1“ se nepodařilo přečíst: %2")
                                    .arg(QDir::toNativeSeparators(path), file.errorString()),
                                QStringLiteral("Kartix"));
        return;
    }
    CoJeNoveho().ShowText(QString::fromUtf8(file.readAll()));
}

void TMainForm::mmOAplikaciClick()
{
    platform_.dialogs.ShowModal(About());
}
