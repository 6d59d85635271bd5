// SPDX-License-Identifier: MIT
// A bare Qt main window of the game's size: what the start of the game is measured against.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(602, 650);
    window.show();
    return QApplication::exec();
}
