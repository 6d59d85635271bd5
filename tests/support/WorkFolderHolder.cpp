// SPDX-License-Identifier: MIT
// Holds a set maker's work folder as a running set maker does, for the tests of what a killed
// run leaves behind: makes one in the folder given, writes a picture into it, prints its path
// and keeps it until standard input ends.
#include "WorkFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const WorkFolder folder(QString::fromLocal8Bit(argv[1]));
    QFile picture(folder.FilePath(QStringLiteral("1.bmp")));
    if (!picture.open(QIODevice::WriteOnly) || picture.write("BM") != 2)
        return 1;
    picture.close();
    std::printf("%s\n", QFile::encodeName(folder.Path()).constData());
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
