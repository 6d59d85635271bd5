// SPDX-License-Identifier: MIT
#include "MainFormU.h"

#include "AboutU.h"
#include "KartixApplication.h"
#include "KonecHryU.h"
#include "NastaveniU.h"
#include "Platform.h"
#include "StatusPanel.h"
#include "Translations.h"
#include "VysledkyU.h"
#include "board/BoardAccess.h"
#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "core/DateTime.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"
#include "picturesets/PictureSet.h"
#include "services/Announcer.h"
#include "services/AppPaths.h"
#include "services/Desktop.h"
#include "services/Dialogs.h"
#include "services/Timer.h"

#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

constexpr int HistoryCapacity = 50;
// The end of a game never waits for another running game's save: its games then go to a
// pending file beside the history, and the end-of-game dialog opens at once.
constexpr std::chrono::milliseconds GameOverLockWait{0};
constexpr std::array<int, 4> StatusPanelWidths{105, 100, 155, 200};
// How much of a kept window must lie on a screen for the player to catch it there.
constexpr QSize ReachablePart(100, 50);

// The screen on which enough of the window lies to grab it, if any.
const QScreen* ScreenShowing(const QRect& window)
{
    for (const QScreen* display : QGuiApplication::screens()) {
        const QRect visible = window.intersected(display->availableGeometry());
        if (visible.width() >= std::min(ReachablePart.width(), window.width()) &&
            visible.height() >= std::min(ReachablePart.height(), window.height()))
            return display;
    }
    return nullptr;
}

} // namespace

TMainForm::TMainForm(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), setupStore_(platform.paths.SetupFile()),
      cues_(platform.sounds), panel_(new TPanel(this)), gameTimer_(platform.timers.createTimer())
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kartix"));
    setMinimumSize(300, 300);

    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setLineWidth(2);
    panel_->setAutoFillBackground(true);
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    panel_->setPalette(palette);
    setCentralWidget(panel_);
    CreateMenu();
    CreateStatusBar();
    CreateSpeechKeys();

    gameTimer_->setEnabled(false);
    gameTimer_->setInterval(GameTimerInterval);
    gameTimer_->setHandler([this] { trGameTimerTimer(); });

    FormCreate();
    nastaveni_ = new TNastaveni(setFolders_, platform_.dialogs, platform_.announcer, this);
    konecHry_ = new TKonecHry(this);
    about_ = new TAbout(platform_.desktop, this);
    vysledky_ = new TVysledky(platform_.formats, platform_.dialogs, this);
    ApplyKeptSetup();

    resize(std::max(602, statusBar()->sizeHint().width()), menuBar()->sizeHint().height() + 629);
}

TMainForm::~TMainForm()
{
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
    game->addSeparator()->setObjectName(QStringLiteral("N4"));
    AddAction(game, "mmNastaveni", tr("&Možnosti hry..."), {}, &TMainForm::mmNastaveniClick);
    AddAction(game, "mmNahodnaNapoveda", tr("Ná&hodná nápověda"), QKeySequence(Qt::Key_F5),
              &TMainForm::mmNahodnaNapovedaClick);
    game->addSeparator()->setObjectName(QStringLiteral("N2"));
    AddAction(game, "mmVysledkyHry", tr("Přehled &odehraných her..."), {},
              &TMainForm::mmVysledkyHryClick);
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
    connect(waits, &QAction::triggered, this,
            [this](bool on) { setupStore_.WriteComputerWaitsForSpeech(on); });
    game->addSeparator()->setObjectName(QStringLiteral("N1"));
    AddAction(game, "mmKonec", tr("&Konec"), QKeySequence(Qt::ALT | Qt::Key_F4),
              &TMainForm::mmKonecClick);

    QMenu* help = menuBar()->addMenu(tr("&Nápověda"));
    help->setObjectName(QStringLiteral("Npovda1"));
    AddAction(help, "mmNapoveda", tr("&Nápověda"), QKeySequence(Qt::Key_F1),
              &TMainForm::mmNapovedaClick);
    AddAction(help, "mmCoJeNoveho", tr("&Co je nového?"), {}, &TMainForm::mmCoJeNovehoClick);
    help->addSeparator()->setObjectName(QStringLiteral("N3"));
    AddAction(help, "mmOAplikaci", tr("&O aplikaci..."), {}, &TMainForm::mmOAplikaciClick);
}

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
    const auto add = [this](const char* name, const QKeySequence& key, auto handler) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        addAction(action);
        connect(action, &QAction::triggered, this,
                [handler] { KartixApplication::Guard(handler); });
    };
    add("actMenuBar", QKeySequence(Qt::Key_F10), [this] { OpenMenuBar(); });
    add("actStavHry", QKeySequence(Qt::Key_S), [this] { access_->SpeakStatus(ElapsedTime()); });
    add("actPosledniTah", QKeySequence(Qt::Key_T), [this] { access_->RepeatLastTurn(); });
}

void TMainForm::OpenMenuBar()
{
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty())
        menuBar()->setActiveAction(menus.first());
}

QAction* TMainForm::Action(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

bool TMainForm::ComputerWaitsForSpeech() const
{
    return Action("mmPocitacCeka")->isChecked();
}

void TMainForm::SetComputerWaitsForSpeech(bool waits)
{
    Action("mmPocitacCeka")->setChecked(waits);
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
        GameTimeText(platform_.formats.TimeToText(0.5)), CardsLeftText(QStringLiteral("64")),
        ScoresText(QStringLiteral("32 : 32 : 32 : 32")),
        ActivePlayerText(QStringLiteral("4"), TNastaveni::tr("Hráč č.%1").arg(4), tr("Uživatel"))};
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        auto* label = new StatusPanel(texts[i], bar);
        label->setObjectName(QStringLiteral("sbPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        const int needed = label->fontMetrics().horizontalAdvance(widest[i]) +
                           2 * label->frameWidth() + 2 * label->margin() + 8;
        label->setMinimumWidth(std::max(StatusPanelWidths[i], needed));
        bar->addWidget(label, i + 1 == statusPanels_.size() ? 1 : 0);
        statusPanels_[i] = label;
    }
}

QString TMainForm::GameTimeText(const QString& time)
{
    return tr("Čas hry: %1").arg(time);
}

QString TMainForm::CardsLeftText(const QString& count)
{
    return tr("Zbývá karet: %1").arg(count);
}

QString TMainForm::ScoresText(const QString& scores)
{
    return tr("Skóre hráčů: [%1]").arg(scores);
}

QString TMainForm::ActivePlayerText(const QString& number, const QString& name, const QString& role)
{
    return tr("Aktivní hráč: %1 - %2 (%3)").arg(number, name, role);
}

QString TMainForm::StatusText(int panel) const
{
    return statusPanels_.at(panel)->text();
}

void TMainForm::FormCreate()
{
    board_ = std::make_unique<THraciPlocha>(platform_.timers, platform_.random);
    view_ = BoardView::CreateOn(*board_, *panel_);
    access_ = new BoardAccess(*board_, *view_, platform_.announcer);
    board_->SetComputerHold(
        [this] { return ComputerWaitsForSpeech() && platform_.announcer.Speaking(); });
    board_->OnPlayerChange = [this](THrac& player) { BoardPlayerChange(player); };
    board_->OnPairFound = [this](TKarta& a, TKarta& b) { BoardPairFound(a, b); };
    board_->OnCardRevealed = [this](TKarta& card) {
        cues_.CardRevealed(*board_);
        access_->CardRevealed(card);
    };
    board_->OnPairMissed = [this](TKarta&, TKarta&) {
        cues_.PairMissed();
        access_->PairMissed();
    };
    board_->OnGameOver = [this](THraciPlocha&) { BoardGameOver(); };
    board_->SetPlayerCount(1);
    board_->SetBoardSize(0);
    pictures_ = std::make_unique<TPictureSet>();
    EnableGameMenus(false);
    history_ = std::make_unique<TVysledkyHry>(platform_.formats);
    history_->SetMaxCount(HistoryCapacity);
    history_->LoadFromFile(platform_.paths.HistoryFile());
    ReportMovedHistory();
    // The installed sets first, then the player's own.
    ScanSetFolders(QStringList{platform_.paths.GameFile(QStringLiteral("sets/")),
                               platform_.paths.UserSetsFolder()},
                   setFolders_);
    UpdateStatus();
}

void TMainForm::FormDestroy()
{
    // What changed since the last game ended, such as a cleared history.
    SaveHistory(TVysledkyHry::LockWait);
    delete access_;
    access_ = nullptr;
    view_.reset();
    board_.reset();
    pictures_.reset();
    history_.reset();
    setFolders_.Clear();
}

void TMainForm::SaveHistory(std::chrono::milliseconds lockWait)
{
    try {
        // A new account may lack the parents as well.
        QDir().mkpath(platform_.paths.KartixDataFolder());
        history_->SaveToFile(platform_.paths.HistoryFile(), lockWait);
        historySaveFailed_ = false;
        ReportMovedHistory();
    } catch (const std::exception&) {
        // Said once for as long as the saves keep failing.
        if (!std::exchange(historySaveFailed_, true))
            platform_.dialogs.Warning(this, tr("Nepodařilo se uložit výsledky odehranýh her."),
                                      tr("Chyba"));
    }
}

void TMainForm::ReportMovedHistory()
{
    if (history_->MovedAside().isEmpty())
        return;
    platform_.dialogs.Warning(
        this,
        tr("Soubor s výsledky odehraných her nelze přečíst. Aby se neztratil, byl přejmenován "
           "na „%1“.")
            .arg(QDir::toNativeSeparators(history_->MovedAside())),
        QStringLiteral("Kartix"));
}

void TMainForm::EnableGameMenus(bool enabled)
{
    Action("mmNastaveni")->setEnabled(enabled);
    Action("mmNahodnaNapoveda")->setEnabled(enabled);
    Action("mmPrerusitHru")->setEnabled(enabled);
}

void TMainForm::StartGame()
{
    const std::optional<PictureSetEntry> chosen = nastaveni_->SelectedPictureSet();
    if (!chosen)
        return;
    if (!pictures_->HoldsSet(chosen->folder)) {
        // The cards of the last game hold its pictures: they go first, so that the old and the
        // new pictures are never in memory together.
        board_->Cards().Clear();
        LoadPictureSet(chosen->folder);
    }
    view_->SetPictureSet(pictures_.get());
    board_->SetPlayerCount(nastaveni_->PlayerCountIndex() + 1);
    board_->SetBoardSize(nastaveni_->BoardSizeIndex());
    gameStartTime_ = platform_.clock.Now();
    board_->NewGame();
    gameTimer_->setEnabled(true);
    EnableGameMenus(true);
    UpdateStatus();
    panel_->setFocus(Qt::OtherFocusReason);
    access_->GameStarted();
    KeepGame();
}

void TMainForm::ApplyKeptSetup()
{
    const KeptSetup setup = setupStore_.Read();
    board_->SetPlayerCount(static_cast<int>(setup.game.players.size()));
    for (int i = 0; i < board_->PlayerCount(); ++i) {
        const KeptPlayer& kept = setup.game.players[i];
        THrac* player = board_->Players().Items(i);
        player->SetName(kept.name);
        player->SetRole(kept.role);
        player->SetLevel(kept.level);
    }
    board_->SetBoardSize(setup.game.boardSize);
    if (!setup.game.pictureSet.isEmpty())
        nastaveni_->SelectPictureSet(setup.game.pictureSet);
    cues_.SetEnabled(setup.sounds);
    Action("mmZvuky")->setChecked(setup.sounds);
    SetComputerWaitsForSpeech(setup.computerWaitsForSpeech);
}

void TMainForm::KeepGame()
{
    KeptGame game;
    game.players.clear();
    for (int i = 0; i < board_->PlayerCount(); ++i) {
        const THrac& player = *board_->Players().Items(i);
        game.players.append({player.Name(), player.Role(), player.Level()});
    }
    game.boardSize = board_->BoardSize();
    if (const std::optional<PictureSetEntry> chosen = nastaveni_->SelectedPictureSet())
        game.pictureSet = QDir(chosen->folder).dirName();
    setupStore_.WriteGame(game);
}

void TMainForm::PlaceOnScreen()
{
    if (const std::optional<KeptWindow> kept = setupStore_.Read().window) {
        if (const QScreen* display = ScreenShowing(kept->geometry)) {
            setGeometry(QRect(kept->geometry.topLeft(),
                              kept->geometry.size().boundedTo(display->availableSize())));
            if (kept->maximized)
                setWindowState(windowState() | Qt::WindowMaximized);
            return;
        }
    }
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    setupStore_.WriteWindow({normal ? geometry() : normalGeometry(), isMaximized()});
    QMainWindow::closeEvent(event);
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Also when the window manager leaves full screen by itself.
    if (QAction* fullScreen = Action("mmCelaObrazovka");
        fullScreen && event->type() == QEvent::WindowStateChange)
        fullScreen->setChecked(isFullScreen());
}

void TMainForm::LoadPictureSet(const QString& folder)
{
    // No event loop may run while the set is half loaded, so a long load paints its progress
    // by itself once it has taken long enough to look hung.
    QElapsedTimer clock;
    clock.start();
    QProgressBar* progress = nullptr;
    const auto hide = qScopeGuard([&progress] { delete progress; });
    pictures_->LoadFromFolder(folder, [&](int loaded) {
        if (clock.elapsed() < SilentLoadTime)
            return;
        if (!progress) {
            progress = new QProgressBar(panel_);
            progress->setObjectName(QStringLiteral("pbLoadingPictures"));
            progress->setRange(0, TPictureSet::PictureCount);
            progress->setFormat(tr("Načítání obrázků: %v z %m"));
            const QSize size(std::min(panel_->width(), 360), progress->sizeHint().height());
            progress->setGeometry(
                QRect(panel_->rect().center() - QPoint(size.width(), size.height()) / 2, size));
            progress->show();
            progress->setValue(loaded);
            repaint();
            return;
        }
        progress->setValue(loaded);
        progress->repaint();
    });
}

void TMainForm::StopSession()
{
    board_->StopGame();
    EnableGameMenus(false);
    UpdateStatus();
    gameTimer_->setEnabled(false);
}

void TMainForm::UpdateStatus()
{
    if (!board_->GameRunning()) {
        statusPanels_[1]->setText(CardsLeftText(QStringLiteral("--")));
        statusPanels_[3]->setText(tr("Aktivní hráč: --"));
        return;
    }
    statusPanels_[1]->setText(CardsLeftText(QString::number(board_->Cards().FaceDownCount())));
    QStringList scores;
    for (int i = 0; i < board_->PlayerCount(); ++i)
        scores << QString::number(board_->Players().Items(i)->Score());
    statusPanels_[2]->setText(ScoresText(scores.join(QStringLiteral(" : "))));
    const THrac& player = board_->CurrentPlayer();
    statusPanels_[3]->setText(
        ActivePlayerText(QString::number(board_->CurrentPlayerIndex() + 1), player.Name(),
                         player.Role() == PlayerRole::Computer ? tr("Počítač") : tr("Uživatel")));
}

QString TMainForm::ElapsedTime() const
{
    return platform_.formats.TimeToText(platform_.clock.Now() - gameStartTime_);
}

void TMainForm::trGameTimerTimer()
{
    statusPanels_[0]->setText(GameTimeText(ElapsedTime()));
}

void TMainForm::BoardPairFound(TKarta& first, TKarta& second)
{
    cues_.PairFound(*board_);
    UpdateStatus();
    access_->PairFound(first, second);
}

void TMainForm::BoardPlayerChange(THrac& player)
{
    cues_.PlayerChange(*board_);
    UpdateStatus();
    access_->PlayerChanged(player);
}

void TMainForm::BoardGameOver()
{
    StopSession();
    cues_.GameOver(*board_);
    access_->GameOver(ElapsedTime());
    konecHry_->lbCasHry()->setText(ElapsedTime());
    konecHry_->SetRanking(board_->Players().RankingLines());
    const std::optional<PictureSetEntry> chosen = nastaveni_->SelectedPictureSet();
    history_->AddGame(board_->BoardSize(), board_->Players(), gameStartTime_, platform_.clock.Now(),
                      chosen ? chosen->name : QString());
    // A finished game must not hang on a clean exit: the display may go away first.
    SaveHistory(GameOverLockWait);
    if (platform_.dialogs.ShowModal(*konecHry_) == ModalResult::Retry)
        StartGame();
}

void TMainForm::mmNovaHraClick()
{
    if (board_->GameRunning()) {
        if (!platform_.dialogs.Question(
                this,
                tr("Právě probíhá hra. Pokud chcete zahájit novou hru, musíte tuto "
                   "přerušit.\n\nOpravdu zahájit novou hru?"),
                QStringLiteral("Kartix")))
            return;
        gameTimer_->setEnabled(false);
        board_->StopGame();
        EnableGameMenus(false);
    }
    nastaveni_->SetBoard(board_.get());
    nastaveni_->SetGameInProgress(false);
    nastaveni_->SetPlayerCountIndex(board_->PlayerCount() - 1);
    nastaveni_->SetBoardSizeIndex(board_->BoardSize());
    const int previousCount = board_->PlayerCount();
    board_->SetPlayerCount(4);
    if (platform_.dialogs.ShowModal(*nastaveni_) == ModalResult::OK)
        StartGame();
    else
        board_->SetPlayerCount(previousCount);
}

void TMainForm::mmPrerusitHruClick()
{
    if (platform_.dialogs.Question(this, tr("Opravdu přerušit aktuální hru?"),
                                   QStringLiteral("Kartix")))
        StopSession();
}

void TMainForm::mmNastaveniClick()
{
    nastaveni_->SetGameInProgress(true);
    if (platform_.dialogs.ShowModal(*nastaveni_) != ModalResult::OK)
        return;
    KeepGame();
    if (board_->CurrentPlayer().Role() == PlayerRole::Computer)
        board_->ScheduleComputerMove();
}

void TMainForm::mmNahodnaNapovedaClick()
{
    board_->RandomHint();
    if (!board_->HintActive())
        access_->HintRefused();
}

void TMainForm::mmVysledkyHryClick()
{
    vysledky_->SetHistory(history_.get());
    platform_.dialogs.ShowModal(*vysledky_);
}

void TMainForm::mmZvukyClick()
{
    const bool on = Action("mmZvuky")->isChecked();
    cues_.SetEnabled(on);
    setupStore_.WriteSounds(on);
}

// The board lays itself out again as on any other resize.
void TMainForm::mmCelaObrazovkaClick()
{
    setWindowState(Action("mmCelaObrazovka")->isChecked() ? windowState() | Qt::WindowFullScreen
                                                          : windowState() & ~Qt::WindowFullScreen);
}

void TMainForm::mmKonecClick()
{
    close();
}

void TMainForm::mmNapovedaClick()
{
    platform_.desktop.ShowHelp(
        LocalizedFile(platform_.paths.GameFile(QStringLiteral("kartix.chm"))));
}

void TMainForm::mmCoJeNovehoClick()
{
    platform_.desktop.OpenFile(
        LocalizedFile(platform_.paths.GameFile(QStringLiteral("whatsnew.txt"))));
}

void TMainForm::mmOAplikaciClick()
{
    platform_.dialogs.ShowModal(*about_);
}
