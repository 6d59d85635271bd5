// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kartix"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kartix"));
    window.resize(602, 629);
    window.show();
    return QApplication::exec();
}
