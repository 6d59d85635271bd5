// SPDX-License-Identifier: MIT
#include "AppIcon.h"

#include <QApplication>
#include <QDirIterator>

QIcon KartixIcon()
{
    QIcon builtIn;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("kartix-*.png")});
    while (sizes.hasNext())
        builtIn.addFile(sizes.next());
    return QIcon::fromTheme(QStringLiteral("kartix"), builtIn);
}

void UseKartixIcon()
{
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(KartixIcon());
}
