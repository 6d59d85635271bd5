// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

class Announcer;
class THrac;
class THraciPlocha;
class TKarta;

// What the board's events mean in words, told through the announcer while someone listens:
// the start of a game, each card turned, pairs and misses, whose turn it is, the end, why a
// card or the hint is refused, and on request the state of the game and the last turn again.
// It also names each card by where it lies and what it shows, and by who found its pair; a
// face-down card says nothing of its picture.
class BoardNews {
    // The texts were the board access's before they had a unit of their own.
    Q_DECLARE_TR_FUNCTIONS(BoardAccess)
public:
    BoardNews(THraciPlocha& board, Announcer& announcer);

    QString CardName(int index) const;
    // What the board tells about itself: what it is and the keys it takes.
    static QString Description();
    // The same once it has been told: the keys that are not the usual ones.
    static QString ShortDescription();
    // Whether the keys were told, with the start of the first game of the run.
    bool Introduced() const { return introduced_; }

    // A ranked player as a row of the ranking says it: "1. Eva, 5 bodů".
    static QString RankNews(const QString& rankingLine);
    // Who won, the ranking with the scores and the duration.
    static QString ResultNews(const QStringList& rankingLines, const QString& duration);

    // Forgets the last game. Returns whether the start of the new one waits to be told.
    bool GameStarted();
    // Says the start of the game, if it still waits.
    void TellStart();
    void CardRevealed(const TKarta& card);
    void PairFound(const TKarta& first, const TKarta& second);
    void PairMissed();
    void PlayerChanged(const THrac& player);
    void GameOver(const QString& duration, const QStringList& records = {});
    void HintRefused();
    // "Pauza", or "Hra pokračuje" when the game goes on.
    void Paused(bool paused);
    // What a look at the status bar tells: whose turn, the scores, cards left and the time.
    void SpeakStatus(const QString& time);
    // The cards of the last turn again.
    void RepeatLastTurn();
    // Says why the card cannot be turned now; false when it can, or when nobody listens.
    bool Refuse(int index);
    // An arrow against the edge: where the mark stays.
    void Edge(int index);

private:
    int Dimension() const;
    bool IsFound(int index) const;
    bool IsMissed(int index) const;
    QString Refusal(int index) const;
    QString CardNews(const TKarta& card) const;
    QString PlayerNews(const THrac& player) const;
    // News of the game, and an answer to the key just pressed.
    void Say(const QString& message);
    void Answer(const QString& message);

    THraciPlocha& board_;
    Announcer& announcer_;
    // Who found each pair, by pair id, to be named on its cards.
    QHash<int, QString> finders_;
    // The cards of the turn in progress or the last one, with who turned them and the outcome.
    QString turnPlayer_;
    QStringList turnCards_;
    QString turnOutcome_;
    // The start of a game, told once the board has the focus and its first card is told.
    QString startNews_;
    bool introduced_ = false;
};
