// SPDX-License-Identifier: MIT
// Building the records from the history at the first start, loading and saving them as the
// number of games grows, and the first opening of the statistics window.
#include "StatistikyU.h"
#include "core/DateTime.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"
#include "records/GameRecords.h"
#include "records/RecordsFile.h"

#include "support/Fakes.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr qint64 Start = 1798804800;
const std::array<const char*, 4> Names{"Ema", "Petr", "Babička", "Počítač"};

RecordedGame Game(int g)
{
    RecordedGame game;
    game.end = Start + g * 3600;
    game.seconds = 60 + g % 600;
    game.boardSize = g % 3;
    for (int j = 0; j < 1 + g % 4; ++j)
        game.players.append({QString::fromUtf8(Names[j]), (g + j) % 18,
                             j == 3 ? PlayerRole::Computer : PlayerRole::User, j == 3 ? 2 : 0});
    return game;
}

GameRecords Records(int games)
{
    GameRecords records;
    for (int g = 0; g < games; ++g)
        records.Add(Game(g));
    return records;
}

// The first start of this version: the records built from a full history and saved.
void RecordsFromHistory(benchmark::State& state)
{
    const RegionalFormats formats(QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S"));
    TVysledkyHry history(formats);
    THraci players;
    for (const char* name : Names)
        players.Add()->SetName(QString::fromUtf8(name));
    for (int g = 0; g < 50; ++g) {
        players.Items(g % 4)->SetScore(g % 18);
        history.AddGame(g % 3, players, 46000 + g, 46000.01 + g, QStringLiteral("Zvířátka"));
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rekordy.txt"));
    for (auto _ : state) {
        QFile::remove(path);
        GameRecords records;
        RecordsFile file;
        file.Load(path, records);
        for (int i = 0; i < history.Count(); ++i)
            records.Add(RecordedGame::FromHistory(*history.Items(i)));
        file.Save(path, records, 0ms);
        benchmark::DoNotOptimize(records.Count());
    }
}
BENCHMARK(RecordsFromHistory)->Unit(benchmark::kMillisecond);

// A start that loads the records file, and the end of a game that adds one and saves them all.
void RecordsLoadAndSave(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rekordy.txt"));
    GameRecords all = Records(static_cast<int>(state.range(0)));
    RecordsFile().Save(path, all, 0ms);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    int g = static_cast<int>(state.range(0));
    for (auto _ : state) {
        GameRecords records;
        RecordsFile file;
        file.Load(path, records);
        records.AddPlayed(Game(g++));
        file.Save(path, records, 0ms);
        benchmark::DoNotOptimize(records.Players().size());
    }
}
BENCHMARK(RecordsLoadAndSave)->Arg(50)->Arg(10000)->Unit(benchmark::kMillisecond);

// The start's part: the file read and the records added up for the window.
void RecordsLoad(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rekordy.txt"));
    GameRecords all = Records(static_cast<int>(state.range(0)));
    RecordsFile().Save(path, all, 0ms);
    for (auto _ : state) {
        GameRecords records;
        RecordsFile().Load(path, records);
        benchmark::DoNotOptimize(records.Count());
    }
}
BENCHMARK(RecordsLoad)->Arg(50)->Arg(10000)->Unit(benchmark::kMillisecond);

// The window made, filled and shown for the first time, as the menu opens it.
void StatisticsFirstOpening(benchmark::State& state)
{
    const RegionalFormats formats(QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S"));
    TVysledkyHry history(formats);
    THraci players;
    for (const char* name : Names)
        players.Add()->SetName(QString::fromUtf8(name));
    for (int g = 0; g < 50; ++g)
        history.AddGame(g % 3, players, 46000 + g, 46000.01 + g, QStringLiteral("Zvířátka"));
    const GameRecords records = Records(static_cast<int>(state.range(0)));
    ScriptedDialogs dialogs;
    for (auto _ : state) {
        TStatistiky window(formats, dialogs);
        window.SetData(&records, &history, nullptr);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(StatisticsFirstOpening)->Arg(50)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
