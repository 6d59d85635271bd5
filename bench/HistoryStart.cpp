// SPDX-License-Identifier: MIT
// The start's reading of a history beside its pending files, for /usr/bin/time -v:
//   kartix_history_start make FOLDER BYTES   writes a history of valid games of about BYTES
//   kartix_history_start load FOLDER         loads FOLDER/vysledky.ini as the game does
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: kartix_history_start make FOLDER BYTES | load FOLDER\n", stderr);
        return 2;
    }
    const RegionalFormats formats(QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S"));
    const QString path = QDir(arguments[2]).filePath(QStringLiteral("vysledky.ini"));
    if (arguments[1] == QStringLiteral("make") && arguments.size() == 4) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        const qint64 bytes = arguments[3].toLongLong();
        for (int g = 0; file.size() < bytes; ++g) {
            file.write(QStringLiteral("[Game%1]\r\nGameStart=01.02.2026 10:20:30\r\n"
                                      "GameEnd=01.02.2026 10:25:00\r\nPictureSet=Zvířátka\r\n"
                                      "BoardSize=1\r\nPlayer0Name=Eva\r\nPlayer0Skore=%2\r\n"
                                      "Player1Name=Počítač\r\nPlayer1Skore=3\r\n")
                           .arg(g)
                           .arg(g % 18)
                           .toUtf8());
        }
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    TVysledkyHry history(formats);
    history.SetMaxCount(50);
    history.LoadFromFile(path);
    std::printf("%d games in %lld ms\n", history.Count(), static_cast<long long>(clock.elapsed()));
    return 0;
}
