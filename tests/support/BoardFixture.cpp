// SPDX-License-Identifier: MIT
#include "BoardFixture.h"
#include "SetIni.h"

#include <QColor>
#include <QDir>
#include <QImage>

// Builds the files and the board that tests play on. SetUp joins panel, board, view, accessibility
// and pictures; a test then sets up a game with Deal or DealUsers and acts through Click. Board
// events reach the accessibility only after Listen, but both ways of dealing announce the new game
// to it themselves.
void WriteGameFilesWithOneSet(const QString& folder, const QString& name)
{
    const QString set = folder + QStringLiteral("/sets/zvirata");
    QDir().mkpath(set);
    WriteTestPictureSet(set);
    WriteSetIni(set, SetIni(name));
}

QString WriteTestPictureSet(const QString& folder)
{
    for (int n = 0; n <= 32; ++n) {
        QImage image(8, 8, QImage::Format_RGB32);
        // Hues 10 degrees apart keep the pictures distinct: the last, 32, gets 320, still below
        // the limit of 360.
        image.fill(QColor::fromHsv(n * 10, 200, 200));
        image.save(folder + u'/' + QString::number(n) + QStringLiteral(".bmp"), "BMP");
    }
    return folder;
}

void BoardFixture::SetUp()
{
    panel.resize(602, 610);
    board = std::make_unique<THraciPlocha>(env.timers, env.random);
    view = BoardView::CreateOn(*board, panel);
    // Before the panel is shown, which fixes its accessible interface.
    access = new BoardAccess(*board, *view, env.announcer);
    panel.show();
    pictures.LoadFromFolder(WriteTestPictureSet(folder.path()));
    view->SetPictureSet(&pictures);
}

void BoardFixture::TearDown()
{
    // Left to the panel, it would outlive the board and the view, which are declared after the
    // panel and so destroyed before it.
    delete access;
    access = nullptr;
    for (const auto& message : env.dialogs.messages)
        ADD_FAILURE() << "unexpected message box: " << message.text.toStdString();
}

void BoardFixture::Deal(int boardSize, std::initializer_list<std::pair<PlayerRole, int>> players)
{
    // The count comes first, since the loop below indexes that many players.
    board->SetPlayerCount(static_cast<int>(players.size()));
    int i = 0;
    for (const auto& [role, level] : players) {
        THrac* player = board->Players().Items(i++);
        player->SetRole(role);
        player->SetLevel(level);
    }
    board->SetBoardSize(boardSize);
    board->NewGame();
    access->GameStarted();
}

void BoardFixture::DealUsers(int playerCount, int boardSize)
{
    // Roles and levels are left as they stand, unlike in Deal.
    board->SetPlayerCount(playerCount);
    board->SetBoardSize(boardSize);
    board->NewGame();
    access->GameStarted();
}

void BoardFixture::Listen()
{
    // The handlers read access when they run, so the board must raise none of these events after
    // TearDown has deleted it.
    board->OnCardRevealed = [this](TKarta& card) { access->CardRevealed(card); };
    board->OnPairFound = [this](TKarta& first, TKarta& second) {
        access->PairFound(first, second);
    };
    board->OnPairMissed = [this](TKarta&, TKarta&) { access->PairMissed(); };
    board->OnPlayerChange = [this](THrac& player) { access->PlayerChanged(player); };
}

int BoardFixture::Partner(int index)
{
    return PartnerOf(board->Cards(), index);
}

int BoardFixture::NonPartner(int index)
{
    return NonPartnerOf(board->Cards(), index);
}

void BoardFixture::Click(int index)
{
    ClickCard(Card(index));
}
