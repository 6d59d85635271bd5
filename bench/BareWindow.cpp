// SPDX-License-Identifier: MIT
// A bare Qt main window of the game's size with a menu and a status bar: the toolkit's floor
// that the start of the game is measured against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&Quit"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(602, 650);
    window.show();
    return QApplication::exec();
}
