// SPDX-License-Identifier: MIT
#include "AppIcon.h"

#include <QApplication>
#include <QDirIterator>

QIcon KartixIcon()
{
    // Picked by name without a name filter: Qt matches those with a regular expression, whose
    // library the start would otherwise load and compile for this alone.
    QIcon builtIn;
    QDirIterator sizes(QStringLiteral(":/icons"));
    while (sizes.hasNext()) {
        const QString file = sizes.next();
        const QString name = sizes.fileName();
        if (name.startsWith(QStringLiteral("kartix-"), Qt::CaseInsensitive) &&
            name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
            builtIn.addFile(file);
    }
    return QIcon::fromTheme(QStringLiteral("kartix"), builtIn);
}

void UseKartixIcon()
{
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(KartixIcon());
}
