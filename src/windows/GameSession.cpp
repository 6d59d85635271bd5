// SPDX-License-Identifier: MIT
#include "GameSession.h"

#include "GameSessionView.h"
#include "Platform.h"
#include "Translations.h"
#include "board/BoardAccess.h"
#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "core/DateTime.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"
#include "services/Announcer.h"
#include "services/AppPaths.h"
#include "services/Dialogs.h"
#include "services/Timer.h"
#include "sets/PictureSet.h"
#include "settings/SetupStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <utility>

// The main window's status bar and message boxes show the session's texts, which keep the
// window's translation context.

namespace {

constexpr int HistoryCapacity = 50;
// The end of a game never waits for another running game's save: its games then go to a
// pending file beside the history, and the end-of-game dialog opens at once.
constexpr std::chrono::milliseconds GameOverLockWait{0};

using StatusField = GameSessionView::StatusField;

} // namespace

GameSession::GameSession(Platform& platform, const SetupStore& setupStore, TPanel& panel,
                         GameSessionView& view)
    : platform_(platform), setupStore_(setupStore), panel_(panel), view_(view),
      cues_(platform.sounds), gameTimer_(platform.timers.createTimer())
{
    gameTimer_->setEnabled(false);
    gameTimer_->setInterval(GameTimerInterval);
    gameTimer_->setHandler([this] { trGameTimerTimer(); });

    CreateBoard();
    board_->SetPlayerCount(1);
    board_->SetBoardSize(0);
    pictures_ = std::make_unique<TPictureSet>();
    view_.EnableGameMenus(false);
    history_ = std::make_unique<TVysledkyHry>(platform_.formats);
    history_->SetMaxCount(HistoryCapacity);
    history_->LoadFromFile(platform_.paths.HistoryFile());
    ReportUnusableHistory();
    ReportMovedHistory();
    UpdateStatus();
}

void GameSession::CreateBoard()
{
    board_ = std::make_unique<THraciPlocha>(platform_.timers, platform_.random);
    boardView_ = BoardView::CreateOn(*board_, panel_);
    access_ = new BoardAccess(*board_, *boardView_, platform_.announcer);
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
}

GameSession::~GameSession()
{
    // What changed since the last game ended, such as a cleared history.
    SaveHistory(TVysledkyHry::LockWait);
    delete access_;
    access_ = nullptr;
    boardView_.reset();
    board_.reset();
    pictures_.reset();
    history_.reset();
}

bool GameSession::ComputerWaitsForSpeech() const
{
    return computerWaitsForSpeech_.value_or(platform_.announcer.Listening());
}

bool GameSession::GameRunning() const
{
    return board_->GameRunning();
}

void GameSession::SaveHistory(std::chrono::milliseconds lockWait)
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
            platform_.dialogs.Warning(
                view_.MessageParent(),
                QCoreApplication::translate("TMainForm",
                                            "Nepodařilo se uložit výsledky odehranýh her."),
                QCoreApplication::translate("TMainForm", "Chyba"));
    }
}

void GameSession::ReportMovedHistory()
{
    if (!history_->MovedAside().isEmpty()) {
        const QString movedAside = QDir::toNativeSeparators(history_->MovedAside());
        QString text = QCoreApplication::translate(
                           "TMainForm", "Soubor s výsledky odehraných her nelze přečíst. Aby se "
                                        "neztratil, byl přejmenován na „%1“.")
                           .arg(movedAside);
        if (history_->ReplacedCopy())
            text += QStringLiteral("\n\n") +
                    QCoreApplication::translate(
                        "TMainForm",
                        "Všech %1 jmen pro kopie už bylo obsazeno, a tak tato kopie nahradila "
                        "nejstarší z nich, dřívější soubor „%2“.")
                        .arg(QString::number(HistoryFile::MaxCopyNumber + 1), movedAside);
        platform_.dialogs.Warning(view_.MessageParent(), text, QStringLiteral("Kartix"));
    }
    if (const QStringList& pending = history_->PendingMovedAside(); !pending.isEmpty())
        platform_.dialogs.Warning(
            view_.MessageParent(),
            QCoreApplication::translate(
                "TMainForm",
                "Soubory s odloženými výsledky her nelze přečíst (celkem %1). Aby se neztratily a "
                "nečetly se při každém spuštění, byly přejmenovány, například na „%2“.")
                .arg(QString::number(pending.size()), QDir::toNativeSeparators(pending.front())),
            QStringLiteral("Kartix"));
}

void GameSession::ReportUnusableHistory()
{
    if (history_->NotAFile())
        platform_.dialogs.Warning(
            view_.MessageParent(),
            QCoreApplication::translate(
                "TMainForm",
                "Na místě souboru s výsledky odehraných her „%1“ je něco jiného než soubor. Hra "
                "ho nechá, jak je, a začne bez výsledků.")
                .arg(QDir::toNativeSeparators(platform_.paths.HistoryFile())),
            QStringLiteral("Kartix"));
}

void GameSession::StartGame(const GameOptions& options)
{
    options_ = options;
    if (!pictures_->HoldsSet(options_.pictureSet.folder)) {
        // The cards of the last game hold its pictures: they go first, so that the old and the
        // new pictures are never in memory together.
        board_->Cards().Clear();
        LoadPictureSet(options_.pictureSet.folder);
    }
    boardView_->SetPictureSet(pictures_.get());
    board_->SetPlayerCount(options_.playerCount);
    board_->SetBoardSize(options_.boardSize);
    gameStartTime_ = platform_.clock.Now();
    board_->NewGame();
    panel_.SetHint({});
    gameTimer_->setEnabled(true);
    view_.EnableGameMenus(true);
    UpdateStatus();
    panel_.setFocus(Qt::OtherFocusReason);
    access_->GameStarted();
    KeepGame();
}

void GameSession::LoadPictureSet(const QString& folder)
{
    // No event loop may run while the set is half loaded, so a long load shows its progress
    // once it has taken long enough to look hung.
    QElapsedTimer clock;
    clock.start();
    const auto hide = qScopeGuard([this] { view_.HidePictureProgress(); });
    pictures_->SetNamesLanguage(CurrentLanguage());
    pictures_->LoadFromFolder(folder, [&](int loaded) {
        if (clock.elapsed() >= SilentLoadTime)
            view_.ShowPictureProgress(loaded, TPictureSet::PictureCount);
    });
}

void GameSession::ApplyKeptGame(const KeptGame& game)
{
    board_->SetPlayerCount(static_cast<int>(game.players.size()));
    for (int i = 0; i < board_->PlayerCount(); ++i) {
        const KeptPlayer& kept = game.players[i];
        THrac* player = board_->Players().Items(i);
        player->SetName(kept.name);
        player->SetRole(kept.role);
        player->SetLevel(kept.level);
    }
    board_->SetBoardSize(game.boardSize);
}

void GameSession::KeepGame()
{
    KeptGame game;
    game.players.clear();
    for (int i = 0; i < board_->PlayerCount(); ++i) {
        const THrac& player = *board_->Players().Items(i);
        game.players.append({player.Name(), player.Role(), player.Level()});
    }
    game.boardSize = board_->BoardSize();
    game.pictureSet = QDir(options_.pictureSet.folder).dirName();
    setupStore_.WriteGame(game);
}

void GameSession::StopSession()
{
    board_->StopGame();
    view_.EnableGameMenus(false);
    UpdateStatus();
    gameTimer_->setEnabled(false);
}

void GameSession::AbandonGame()
{
    gameTimer_->setEnabled(false);
    board_->StopGame();
    view_.EnableGameMenus(false);
}

void GameSession::PlayersEdited()
{
    KeepGame();
    if (board_->CurrentPlayer().Role() == PlayerRole::Computer)
        board_->ScheduleComputerMove();
}

void GameSession::RandomHint()
{
    board_->RandomHint();
    if (!board_->HintActive())
        access_->HintRefused();
}

void GameSession::SpeakStatus()
{
    access_->SpeakStatus(ElapsedTime());
}

void GameSession::RepeatLastTurn()
{
    access_->RepeatLastTurn();
}

QString GameSession::GameTimeText(const QString& time)
{
    return QCoreApplication::translate("TMainForm", "Čas hry: %1").arg(time);
}

QString GameSession::CardsLeftText(const QString& count)
{
    return QCoreApplication::translate("TMainForm", "Zbývá karet: %1").arg(count);
}

QString GameSession::ScoresText(const QString& scores)
{
    return QCoreApplication::translate("TMainForm", "Skóre hráčů: [%1]").arg(scores);
}

QString GameSession::ActivePlayerText(const QString& number, const QString& name,
                                      const QString& role)
{
    return QCoreApplication::translate("TMainForm", "Aktivní hráč: %1 - %2 (%3)")
        .arg(number, name, role);
}

QString GameSession::RoleText(bool computer)
{
    return computer ? QCoreApplication::translate("TMainForm", "Počítač")
                    : QCoreApplication::translate("TMainForm", "Uživatel");
}

void GameSession::UpdateStatus()
{
    if (!board_->GameRunning()) {
        view_.ShowStatus(StatusField::CardsLeft, CardsLeftText(QStringLiteral("--")));
        view_.ShowStatus(StatusField::ActivePlayer,
                         QCoreApplication::translate("TMainForm", "Aktivní hráč: --"));
        return;
    }
    view_.ShowStatus(StatusField::CardsLeft,
                     CardsLeftText(QString::number(board_->Cards().FaceDownCount())));
    QStringList scores;
    for (int i = 0; i < board_->PlayerCount(); ++i)
        scores << QString::number(board_->Players().Items(i)->Score());
    view_.ShowStatus(StatusField::Scores, ScoresText(scores.join(QStringLiteral(" : "))));
    const THrac& player = board_->CurrentPlayer();
    view_.ShowStatus(StatusField::ActivePlayer,
                     ActivePlayerText(QString::number(board_->CurrentPlayerIndex() + 1),
                                      player.Name(),
                                      RoleText(player.Role() == PlayerRole::Computer)));
}

QString GameSession::ElapsedTime() const
{
    return platform_.formats.DurationToText(platform_.clock.Now() - gameStartTime_);
}

void GameSession::trGameTimerTimer()
{
    view_.ShowStatus(StatusField::GameTime, GameTimeText(ElapsedTime()));
}

void GameSession::BoardPairFound(TKarta& first, TKarta& second)
{
    cues_.PairFound(*board_);
    UpdateStatus();
    access_->PairFound(first, second);
}

void GameSession::BoardPlayerChange(THrac& player)
{
    cues_.PlayerChange(*board_);
    UpdateStatus();
    access_->PlayerChanged(player);
}

void GameSession::BoardGameOver()
{
    StopSession();
    cues_.GameOver(*board_);
    const QString duration = ElapsedTime();
    access_->GameOver(duration);
    const QStringList ranking = board_->Players().RankingLines();
    history_->AddGame(board_->BoardSize(), board_->Players(), gameStartTime_, platform_.clock.Now(),
                      options_.pictureSet.name);
    // A finished game must not hang on a clean exit: the display may go away first.
    SaveHistory(GameOverLockWait);
    if (view_.PlayAgain(duration, ranking))
        StartGame(options_);
}
