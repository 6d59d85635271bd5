// SPDX-License-Identifier: MIT
#include "BoardFixture.h"

#include <QColor>
#include <QImage>
#include <QTest>

QString WriteTestPictureSet(const QString& folder)
{
    for (int n = 0; n <= 32; ++n) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(n * 10, 200, 200));
        image.save(folder + u'/' + QString::number(n) + QStringLiteral(".bmp"), "BMP");
    }
    return folder;
}

void BoardFixture::SetUp()
{
    panel.resize(602, 610);
    panel.show();
    board = std::make_unique<THraciPlocha>(&panel, env.timers, env.random);
    board->SetPanel(&panel);
    pictures.LoadFromFolder(WriteTestPictureSet(folder.path()));
    board->SetPictureSet(&pictures);
}

void BoardFixture::TearDown()
{
    for (const auto& message : env.dialogs.messages)
        ADD_FAILURE() << "unexpected message box: " << message.text.toStdString();
}

void BoardFixture::Deal(int boardSize, std::initializer_list<std::pair<PlayerRole, int>> players)
{
    board->SetPlayerCount(static_cast<int>(players.size()));
    int i = 0;
    for (const auto& [role, level] : players) {
        THrac* player = board->Players().Items(i++);
        player->SetRole(role);
        player->SetLevel(level);
    }
    board->SetBoardSize(boardSize);
    board->NewGame();
}

void BoardFixture::DealUsers(int playerCount, int boardSize)
{
    board->SetPlayerCount(playerCount);
    board->SetBoardSize(boardSize);
    board->NewGame();
}

int BoardFixture::Partner(int index)
{
    for (int i = 0; i < board->Cards().Count(); ++i) {
        if (i != index && Card(i).PairId() == Card(index).PairId())
            return i;
    }
    return -1;
}

int BoardFixture::NonPartner(int index)
{
    for (int i = 0; i < board->Cards().Count(); ++i) {
        if (Card(i).PairId() != Card(index).PairId() && Card(i).Side() == CardSide::FaceDown)
            return i;
    }
    return -1;
}

void BoardFixture::Click(int index)
{
    ASSERT_TRUE(Card(index).Image()->isVisible());
    QTest::mouseClick(Card(index).Image(), Qt::LeftButton);
}
