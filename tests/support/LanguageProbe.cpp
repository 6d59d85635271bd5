// SPDX-License-Identifier: MIT
// Prints the language the game would speak in this process's environment, for the tests of
// the language choice: Qt reads the locale variables once per process.
#include "Translations.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    QTextStream(stdout) << UserLanguage(QCoreApplication::arguments().value(1)) << '\n';
    return 0;
}
