// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"
#include "players/Hraci.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>
#include <utility>

// One player as the options dialog last left them.
struct KeptPlayer {
    QString name;
    PlayerRole role = PlayerRole::User;
    int level = 0;
};

// The game the player confirmed last: what the next "Nová hra..." offers.
struct KeptGame {
    QList<KeptPlayer> players{KeptPlayer{}}; // one to four
    int boardSize = 0;
    // The folder name of the picture set; empty for the first set offered.
    QString pictureSet;
    // What the two cards of a pair show, as the options dialog numbers it: the same picture.
    int pairing = 0;
    // The faces drawn from all of the set's, and how long a user's miss is shown (0 two
    // seconds, 1 four, 2 until the next click or key).
    bool facesFromWholeSet = false;
    int missLook = 0;
};

// The main window's place and size when it was last closed.
struct KeptWindow {
    QRect geometry;
    bool maximized = false;
};

struct KeptSetup {
    KeptGame game;
    bool sounds = true;
    // Whether a computer waits until the screen reader has spoken its last card; nothing until
    // the player chose, and then it waits whenever a screen reader listens.
    std::optional<bool> computerWaitsForSpeech;
    std::optional<KeptWindow> window;
};

// Keeps the setup between runs in an INI file of its own. Whatever the file holds that is
// missing, of the wrong type or out of range gives the default for just that value; the rest
// is kept. Each change is written at once. A store without a file keeps nothing.
//
// Only a regular file is read, never waiting on what lies there instead (a pipe, a device, a
// folder), which gives the defaults and is left as it is. A change replaces the file as a
// whole, through a temporary file in its folder, and only a regular file: a link is followed
// only to a regular file of the user's own.
class SetupStore {
public:
    static constexpr int MaxPlayers = 4;
    static constexpr int MaxLevel = 4;
    static constexpr int LargestBoardSize = 2;
    // Same pictures, picture and word, two pictures the set pairs.
    static constexpr int LargestPairing = 2;
    static constexpr int LargestMissLook = 2;

    explicit SetupStore(QString file) : file_(std::move(file)) {}

    KeptSetup Read() const;
    void WriteGame(const KeptGame& game) const;
    void WriteSounds(bool on) const;
    void WriteComputerWaitsForSpeech(bool on) const;
    void WriteWindow(const KeptWindow& window) const;

    // Raised with a message for the player whenever the file cannot be read or a change cannot
    // be written: why, and what it means for the game.
    EventSlot<const QString&> OnProblem;

private:
    template <typename Write> void Change(Write write) const;
    void WriteFlag(const QString& key, bool on) const;

    QString file_;
};
