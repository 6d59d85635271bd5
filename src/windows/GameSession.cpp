// SPDX-License-Identifier: MIT
#include "GameSession.h"

#include "GameSessionView.h"
#include "Platform.h"
#include "TableSeats.h"
#include "Translations.h"
#include "board/BoardAccess.h"
#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/PauseCover.h"
#include "board/TPanel.h"
#include "core/BoardSize.h"
#include "core/DateTime.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"
#include "links/NetworkLinks.h"
#include "records/GameRecords.h"
#include "records/RecordsFile.h"
#include "services/Announcer.h"
#include "services/AppPaths.h"
#include "services/Dialogs.h"
#include "services/Timer.h"
#include "session/TableHost.h"
#include "sets/PictureSet.h"
#include "sets/SetDigest.h"
#include "settings/SetupStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <cmath>
#include <utility>

// The main window's status bar and message boxes show the session's texts, which keep the
// window's translation context.

namespace {

constexpr double SecondsPerDay = 24 * 60 * 60;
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
    history_->SetMaxCount(TVysledkyHry::Capacity);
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
    board_->SetClickRefusal(
        [this] { return host_ && host_->RemoteSeats().contains(board_->CurrentPlayerIndex()); });
    BindEvents(*board_);
}

template <typename Events> void GameSession::BindEvents(Events& events)
{
    events.OnPlayerChange = [this](THrac& player) { BoardPlayerChange(player); };
    events.OnPairFound = [this](TKarta& a, TKarta& b) { BoardPairFound(a, b); };
    events.OnCardRevealed = [this](TKarta& card) {
        cues_.CardRevealed(*board_);
        access_->CardRevealed(card);
    };
    events.OnPairMissed = [this](TKarta&, TKarta&) {
        cues_.PairMissed();
        access_->PairMissed();
    };
    events.OnGameOver = [this](THraciPlocha&) { BoardGameOver(); };
}

TableHost& GameSession::HostTable()
{
    if (!host_) {
        host_ = std::make_unique<TableHost>(*board_, platform_.timers);
        BindEvents(*host_);
        host_->OnSeatChanged = [this](int seat) { TableSeatChanged(seat); };
        seats_ = new TableSeats(panel_, *board_, *host_, platform_.announcer);
        host_->OnLatencyChanged = [this](int seat) { seats_->LatencyChanged(seat); };
        seats_->OnStart = [this] { BeginTableGame(); };
        seats_->OnEnd = [this] { CloseTable(); };
    }
    return *host_;
}

void GameSession::SetTableDoor(const QString& code, quint16 port)
{
    tablePort_ = port;
    if (seats_)
        seats_->SetDoor(code, port);
}

void GameSession::AnnounceTable()
{
    const int free = host_->FreeSeats();
    if (announcement_) {
        announcement_->Update(free, board_->PlayerCount());
        return;
    }
    // The table goes by the name of who sits at it here.
    const THraci& players = board_->Players();
    QString name = players.Items(0)->Name();
    for (int seat = 0; seat < players.Count(); ++seat)
        if (!options_.remoteSeats.contains(seat) &&
            players.Items(seat)->Role() == PlayerRole::User) {
            name = players.Items(seat)->Name();
            break;
        }
    announcement_ = platform_.links.Announce(name, tablePort_, free, board_->PlayerCount());
}

void GameSession::TableSeatChanged(int seat)
{
    seats_->SeatChanged(seat);
    if (announcement_)
        AnnounceTable();
    // A guest's name is the player's.
    if (board_->GameRunning())
        UpdateStatus();
}

void GameSession::WaitForGuests()
{
    // While the board still holds the players the dialog edited, so that a guest whose seat
    // goes hears it of the seat it had.
    host_->SetRemoteSeats(options_.remoteSeats);
    board_->SetPairing(options_.pairing);
    board_->SetPlayerCount(options_.playerCount);
    board_->SetBoardSize(options_.boardSize);
    // The last game's cards are no part of the table the guests see before the deal.
    board_->Cards().Clear();
    panel_.SetHint({});
    UpdateStatus();
    host_->SendTable();
    tableWaiting_ = true;
    seats_->Open();
    AnnounceTable();
}

bool GameSession::BeginTableGame()
{
    if (!tableWaiting_ || host_->FreeSeats() > 0)
        return false;
    tableWaiting_ = false;
    seats_->Close();
    Deal();
    return true;
}

void GameSession::CloseTable()
{
    if (!host_)
        return;
    // The guests all leave now: that is no news of each, and they hear the host leave rather
    // than the game stop.
    host_->OnSeatChanged = nullptr;
    announcement_.reset();
    host_->Close();
    if (board_->GameRunning())
        StopSession();
    tableWaiting_ = false;
    seats_->Close();
    // The button that ends the table may be what runs this.
    seats_->deleteLater();
    seats_ = nullptr;
    host_.reset();
    BindEvents(*board_);
    options_.remoteSeats.clear();
    UpdateStatus();
    OnTableClosed();
}

GameSession::~GameSession()
{
    // What changed since the last game ended, such as a cleared history.
    SaveHistory(TVysledkyHry::LockWait);
    if (records_)
        SaveRecords(RecordsFile::LockWait, false);
    delete cover_;
    cover_ = nullptr;
    delete seats_;
    seats_ = nullptr;
    host_.reset();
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

GameRecords& GameSession::Records()
{
    if (!records_)
        LoadRecords();
    return *records_;
}

void GameSession::LoadRecords()
{
    records_ = std::make_unique<GameRecords>();
    recordsFile_ = std::make_unique<RecordsFile>();
    const QString fileName = platform_.paths.RecordsFile();
    const RecordsFile::Contents contents = recordsFile_->Load(fileName, *records_);
    // Games that an earlier version or a failed save left only in the history join here, and
    // a first start builds the records from it.
    bool joined = false;
    for (int i = 0; i < history_->Count(); ++i)
        joined = records_->Add(RecordedGame::FromHistory(*history_->Items(i))) || joined;
    if (contents == RecordsFile::Contents::Unreadable) {
        const QString moved = recordsFile_->MovedAside();
        platform_.dialogs.Warning(
            view_.MessageParent(),
            moved.isEmpty()
                ? QCoreApplication::translate(
                      "TMainForm",
                      "Soubor s rekordy „%1“ nelze přečíst. Rekordy byly sestaveny znovu z "
                      "výsledků odehraných her.")
                      .arg(QDir::toNativeSeparators(fileName))
                : QCoreApplication::translate(
                      "TMainForm",
                      "Soubor s rekordy nelze přečíst. Aby se neztratil, byl přejmenován na "
                      "„%1“, a rekordy byly sestaveny znovu z výsledků odehraných her.")
                      .arg(QDir::toNativeSeparators(moved)),
            QStringLiteral("Kartix"));
    }
    if (joined || contents == RecordsFile::Contents::Unreadable)
        SaveRecords(GameOverLockWait, true);
}

bool GameSession::SaveRecords(std::chrono::milliseconds lockWait, bool quiet)
{
    try {
        QDir().mkpath(platform_.paths.KartixDataFolder());
        recordsFile_->Save(platform_.paths.RecordsFile(), *records_, lockWait);
        recordsSaveFailed_ = false;
        return true;
    } catch (const std::exception&) {
        // What is not saved now is in memory, and the history holds its newest games, which
        // the next start joins again. A user told that the history failed is not told again.
        if (!quiet && !historySaveFailed_ && !std::exchange(recordsSaveFailed_, true))
            platform_.dialogs.Warning(
                view_.MessageParent(),
                QCoreApplication::translate("TMainForm", "Nepodařilo se uložit rekordy."),
                QCoreApplication::translate("TMainForm", "Chyba"));
        return false;
    }
}

bool GameSession::ClearRecords()
{
    Records().Clear(RecordedGame::UtcSeconds(platform_.clock.Now()).value_or(0));
    return SaveRecords(RecordsFile::LockWait, false);
}

QStringList GameSession::RecordGame(const THraci& players)
{
    const QList<GameRecords::NewRecord> set =
        Records().AddPlayed(RecordedGame::FromHistory(*history_->Items(0), &players));
    SaveRecords(GameOverLockWait, true);
    QStringList news;
    for (const GameRecords::NewRecord& record : set) {
        // The board's best time, when its winner had one of their own, bettered that too.
        if (!record.name.isEmpty() && set.front().name.isEmpty())
            continue;
        const QString board = QStringLiteral("%1 x %1").arg(
            BoardDimension(static_cast<BoardSizeCode>(record.boardSize)));
        news << (record.name.isEmpty()
                     ? QCoreApplication::translate("GameRecords", "Nejlepší čas na %1!").arg(board)
                     : QCoreApplication::translate("GameRecords", "Nejlepší čas hráče %1 na %2!")
                           .arg(record.name, board));
    }
    return news;
}

QStringList GameSession::RecordTableGame(int boardSize, const THraci& players, double start,
                                         double end, const QString& setName)
{
    // Before the game pushes the oldest out of the history, which the records join.
    Records();
    history_->AddGame(boardSize, players, start, end, setName);
    const QStringList news = RecordGame(players);
    SaveHistory(GameOverLockWait);
    return news;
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
    if (host_)
        WaitForGuests();
    else
        Deal();
}

void GameSession::Deal()
{
    // Drawn anew for every game, and only those faces are read.
    QList<int> faces;
    if (options_.facesFromWholeSet) {
        board_->SetBoardSize(options_.boardSize);
        // Only the first 32 faces have partners.
        const int present = SetFolder(options_.pictureSet.folder).FacesPresent();
        faces = board_->DrawFaces(options_.pairing == Pairing::PartnerPictures
                                      ? std::min(present, SetFolder::FaceCount)
                                      : present);
    }
    if (faces.isEmpty() ? !pictures_->HoldsSet(options_.pictureSet.folder)
                        : !pictures_->HoldsFaces(options_.pictureSet.folder, faces)) {
        // The cards of the last game hold its pictures: they go first, so that the old and the
        // new pictures are never in memory together.
        board_->Cards().Clear();
        LoadPictureSet(options_.pictureSet.folder, faces);
    }
    if (options_.pairing == Pairing::PartnerPictures &&
        !pictures_->HoldsPartners(options_.pictureSet.folder))
        pictures_->LoadPartners(options_.pictureSet.folder);
    boardView_->SetPictureSet(pictures_.get());
    board_->SetPairing(options_.pairing);
    board_->SetPlayerCount(options_.playerCount);
    board_->SetBoardSize(options_.boardSize);
    board_->SetFaces(faces);
    board_->SetMissLook(options_.missLook);
    gameStartTime_ = platform_.clock.Now();
    pausedTime_ = 0;
    if (host_) {
        // A guest's seat is a person's, whatever the options said of it, unless the computer
        // plays for a guest who is away.
        for (int seat : std::as_const(options_.remoteSeats)) {
            if (!host_->HandedToComputer(seat))
                board_->Players().Items(seat)->SetRole(PlayerRole::User);
        }
        host_->SetRemoteSeats(options_.remoteSeats);
        // Read once a set, as its files do not change while the game runs.
        const QString& folder = options_.pictureSet.folder;
        if (!setDigests_.contains(folder))
            setDigests_.insert(folder, SetDigest(folder));
        host_->SetPictureSet(QDir(folder).dirName(), options_.pictureSet.name,
                             setDigests_.value(folder));
        host_->NewGame();
    } else {
        board_->NewGame();
    }
    panel_.SetHint({});
    gameTimer_->setEnabled(true);
    view_.EnableGameMenus(true);
    UpdateStatus();
    panel_.setFocus(Qt::OtherFocusReason);
    access_->GameStarted();
    KeepGame();
}

void GameSession::LoadPictureSet(const QString& folder, const QList<int>& faces)
{
    // No event loop may run while the set is half loaded, so a long load shows its progress
    // once it has taken long enough to look hung.
    QElapsedTimer clock;
    clock.start();
    const auto hide = qScopeGuard([this] { view_.HidePictureProgress(); });
    pictures_->SetNamesLanguage(CurrentLanguage());
    const int total = faces.isEmpty() ? TPictureSet::PictureCount : 1 + faces.size();
    const TPictureSet::Progress progress = [&](int loaded) {
        if (clock.elapsed() >= SilentLoadTime)
            view_.ShowPictureProgress(loaded, total);
    };
    if (faces.isEmpty())
        pictures_->LoadFromFolder(folder, progress);
    else
        pictures_->LoadFaces(folder, faces, progress);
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
    game.pairing = static_cast<int>(options_.pairing);
    game.facesFromWholeSet = options_.facesFromWholeSet;
    game.missLook = static_cast<int>(options_.missLook);
    setupStore_.WriteGame(game);
}

void GameSession::Pause()
{
    if (!board_->GameRunning() || board_->Paused())
        return;
    pauseStart_ = platform_.clock.Now();
    // Made at the first pause: until a game is dealt the panel holds nothing.
    if (!cover_) {
        cover_ = new PauseCover(panel_);
        cover_->OnResume = [this] { Resume(); };
    }
    board_->Pause();
    gameTimer_->setPaused(true);
    cover_->Cover(*boardView_);
    access_->Paused(true);
    if (host_)
        host_->PauseChanged();
}

void GameSession::Resume()
{
    if (!board_->Paused())
        return;
    EndPause();
    access_->Paused(false);
}

void GameSession::EndPause()
{
    if (!board_->Paused())
        return;
    pausedTime_ += platform_.clock.Now() - pauseStart_;
    board_->Resume();
    gameTimer_->setPaused(false);
    cover_->Uncover(*boardView_);
    if (host_)
        host_->PauseChanged();
}

bool GameSession::Paused() const
{
    return board_->Paused();
}

void GameSession::StopSession()
{
    const bool stopped = board_->GameRunning();
    EndPause();
    board_->StopGame();
    if (host_ && stopped)
        host_->GameStopped();
    view_.EnableGameMenus(false);
    UpdateStatus();
    gameTimer_->setEnabled(false);
}

void GameSession::AbandonGame()
{
    const bool stopped = board_->GameRunning();
    EndPause();
    gameTimer_->setEnabled(false);
    board_->StopGame();
    if (host_ && stopped)
        host_->GameStopped();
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
    // A key during a pause goes on with the game, this one too.
    if (board_->Paused()) {
        Resume();
        return;
    }
    board_->RandomHint();
    if (!board_->HintActive())
        access_->HintRefused();
}

void GameSession::SpeakStatus()
{
    if (board_->Paused()) {
        Resume();
        return;
    }
    access_->SpeakStatus(ElapsedTime());
}

// During a pause the last turn would name the hidden pictures: the key goes on with the game.
void GameSession::RepeatLastTurn()
{
    if (board_->Paused()) {
        Resume();
        return;
    }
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

double GameSession::TimePlayed() const
{
    const double now = board_->Paused() ? pauseStart_ : platform_.clock.Now();
    return now - gameStartTime_ - pausedTime_;
}

QString GameSession::ElapsedTime() const
{
    return platform_.formats.DurationToText(TimePlayed());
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
    const QStringList ranking = board_->Players().RankingLines();
    // Before the new game pushes the oldest out of the history, which the records join.
    Records();
    // The end is the start and the time played, so that the record's duration is the one
    // shown; how long the game was paused is kept beside it.
    TVysledekHry* record =
        history_->AddGame(board_->BoardSize(), board_->Players(), gameStartTime_,
                          gameStartTime_ + TimePlayed(), options_.pictureSet.name);
    record->Pairing = static_cast<int>(options_.pairing);
    record->FacesFromWholeSet = options_.facesFromWholeSet;
    record->MissLook = static_cast<MissLookCode>(static_cast<int>(options_.missLook));
    record->PausedSeconds = static_cast<int>(std::lround(pausedTime_ * SecondsPerDay));
    access_->GameOver(duration, RecordGame(board_->Players()));
    // A finished game must not hang on a clean exit: the display may go away first.
    SaveHistory(GameOverLockWait);
    if (!view_.PlayAgain(duration, ranking))
        return;
    // The same table and seats: it waits again only for a guest who has left.
    if (host_ && host_->FreeSeats() > 0)
        WaitForGuests();
    else
        Deal();
}
