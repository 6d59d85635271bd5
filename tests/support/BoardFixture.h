// SPDX-License-Identifier: MIT
#pragma once

#include "CardClick.h"
#include "TestPlatform.h"
#include "board/BoardAccess.h"
#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "cards/CardView.h"
#include "sets/PictureSet.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A folder of 33 small, distinct bitmaps: a complete picture set.
QString WriteTestPictureSet(const QString& folder);
// The game's own files with one complete set, named `name`, in sets/zvirata.
void WriteGameFilesWithOneSet(const QString& folder, const QString& name);

// A board on a shown 602 x 610 panel with a complete picture set, on the manual clock.
class BoardFixture : public ::testing::Test {
protected:
    static constexpr int FlipTime = 13 * TKarta::AnimationInterval;

    void SetUp() override;
    // No error may have reached the error box unnoticed.
    void TearDown() override;
    // Hands every event of the board to its accessibility, as the main window does.
    void Listen();
    // Sets players (role, level) and size, then deals, and tells the accessibility.
    void Deal(int boardSize, std::initializer_list<std::pair<PlayerRole, int>> players);
    void DealUsers(int playerCount, int boardSize = 0);
    TKarta& Card(int index) { return *board->Cards().Items(index); }
    CardView& View(int index) { return *view->CardAt(index); }
    int Partner(int index);
    // A card that does not match the given one and is face down.
    int NonPartner(int index);
    // Clicks the card's image as a user would.
    void Click(int index);
    void Finish() { env.timers.advance(FlipTime); }

    TestPlatform env;
    TPanel panel;
    QTemporaryDir folder;
    TPictureSet pictures;
    std::unique_ptr<THraciPlocha> board;
    std::unique_ptr<BoardView> view;
    // A child of the panel, freed before the board.
    BoardAccess* access = nullptr;
};
